#pragma once
// Small helpers for the tests of the text routines: code page 932 texts from UTF-8,
// and the drawing calls a routine made, read back from the recording host.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/recording_host.h"

namespace text_tests {

using testing_support::DrawCall;
using testing_support::RecordingHost;

inline eng::Str Sj(const std::string& utf8) { return eng::ToCp932(utf8); }

// Draws `utf8` with DrawMathText at (x, y) and gives back the X it leaves.
inline eng::Num DrawMath(const std::string& utf8, eng::Num x = 100, eng::Num y = 200) {
  eng::X = x;
  eng::Y = y;
  eng::AA_S = Sj(utf8);
  eng::DrawMathText();
  return eng::X;
}

// The text calls whose text is not empty (an empty cell carries no ink).
inline std::vector<DrawCall> Inked(const RecordingHost& host) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : host.calls)
    if (c.kind != DrawCall::kText || !c.text.empty()) out.push_back(c);
  return out;
}

// The calls of one kind that reached the host, all of them in view: measuring
// draws nothing.
inline std::vector<DrawCall> InView(const RecordingHost& host, DrawCall::Kind kind) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : host.Of(kind)) {
    EXPECT_LT(c.points[0].y, 720) << "a call drawn out of view";
    out.push_back(c);
  }
  return out;
}

// Nothing reached the host: what a measuring alone leaves.
inline bool NothingDrawn(const RecordingHost& host) { return host.calls.empty(); }

}  // namespace text_tests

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

// The calls of one kind drawn in view (measuring draws at y 1800).
inline std::vector<DrawCall> InView(const RecordingHost& host, DrawCall::Kind kind) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : host.Of(kind))
    if (c.points[0].y < 1000) out.push_back(c);
  return out;
}

// Every point of every call made so far lies out of view (y beyond the window).
inline bool AllOutOfView(const RecordingHost& host) {
  for (const DrawCall& c : host.calls)
    for (const platform::Pt& p : c.points)
      if (p.y < 1000) return false;
  return true;
}

}  // namespace text_tests

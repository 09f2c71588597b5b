#pragma once
// For the tests of the moving-point topic and the chapter problems: what a step-menu
// entry led to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lessons/applications/corrimel_trace.h"

namespace chapter_test {

using corrimel_test::kMenuHeading;
using corrimel_test::Keys;
using corrimel_test::RunCorrimel;
using corrimel_test::SnapshotDir;
using testing_support::ReplayOptions;
using testing_support::ReplayResult;
using testing_support::Segment;
using testing_support::Segments;
using testing_support::TraceEvent;

inline ReplayOptions Corrimel(const std::string& keys, const std::string& time = "10:20:30") {
  ReplayOptions options;
  options.program = "corrimel";
  options.keys = keys;
  options.time = time;
  return options;
}

inline const std::string kChapterAHeading = "P90 章の問題A";
inline const std::string kChapterBHeading = "P91 章の問題B";

// What an entry read in a step menu led to, told by the segment after it: "step k",
// "main menu", or "redraw" (nothing drawn above the prompt bar before the next read).
// A step is known by its first text (topic 4) or by its page number (chapter pages).
inline std::string Outcome(const std::vector<Segment>& seg, std::size_t at) {
  if (at >= seg.size()) return "no entry read";
  const Segment& s = seg[at];
  if (s.error) return "error screen";
  if (s.FirstText() == kMenuHeading) return "main menu";
  if (s.FirstText() == kChapterAHeading || s.FirstText() == kChapterBHeading) return "page " + s.SecondText();
  if (s.FirstText() == "<問3 解答>") return "step 2";
  if (s.FirstText() == "A") return "step 1";  // the square's first vertex label
  if (s.texts.empty() && at + 1 < seg.size()) return "redraw";
  return "unknown: " + s.FirstText();
}

}  // namespace chapter_test

#pragma once
// For the tests of the moving-point topic and the chapter problems: Corrimel's trace
// cut at every number read, with the animations' key waits, and what a step-menu entry
// led to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lessons/applications/corrimel_trace.h"
#include "tests/support/replay.h"

namespace chapter_test {

using corrimel_test::kMenuHeading;
using corrimel_test::Keys;
using corrimel_test::RunCorrimel;
using corrimel_test::SnapshotDir;
using testing_support::ReplayOptions;
using testing_support::ReplayResult;
using testing_support::TraceEvent;

inline ReplayOptions Corrimel(const std::string& keys, const std::string& time = "10:20:30") {
  ReplayOptions options;
  options.program = "corrimel";
  options.keys = keys;
  options.time = time;
  return options;
}

// What the program did after one number read (segment 0: before the first one), with
// the key waits of the animations counted apart.
struct Segment {
  std::vector<TraceEvent> texts;  // texts above the prompt bar, in order
  int any_key_waits = 0;          // WaitForAnyKey
  int animation_waits = 0;        // ShowMessageAndWaitKey
  bool ended = false;
  bool error = false;

  std::string FirstText() const { return texts.empty() ? std::string() : texts.front().Get("text"); }
  std::string SecondText() const { return texts.size() < 2 ? std::string() : texts[1].Get("text"); }
  std::vector<const TraceEvent*> All(const std::string& text) const {
    std::vector<const TraceEvent*> out;
    for (const TraceEvent& t : texts)
      if (t.Get("text") == text) out.push_back(&t);
    return out;
  }
  bool Has(const std::string& text) const { return !All(text).empty(); }
};

inline std::vector<Segment> Segments(const ReplayResult& result) {
  std::vector<Segment> out(1);
  for (const TraceEvent& e : result.events) {
    if (e.type == "number") {
      out.emplace_back();
    } else if (e.type == "text") {
      if (e.Num("y") < corrimel_test::kPromptBarTop && !e.Get("text").empty()) out.back().texts.push_back(e);
    } else if (e.type == "keywait" && e.Get("routine") == "WaitForAnyKey") {
      ++out.back().any_key_waits;
    } else if (e.type == "keywait" && e.Get("routine") == "ShowMessageAndWaitKey") {
      ++out.back().animation_waits;
    } else if (e.type == "end") {
      out.back().ended = true;
    } else if (e.type == "error") {
      out.back().error = true;
    }
  }
  return out;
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

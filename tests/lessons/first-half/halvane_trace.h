#pragma once
// What the tests of Halvane share: a run of it, and what tells its menus and steps
// apart in the trace (read with the common reader, tests/support/trace.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/trace.h"

namespace halvane_test {

using testing_support::Keys;
using testing_support::kPromptBarTop;
using testing_support::ReplayResult;
using testing_support::Segment;
using testing_support::Segments;
using testing_support::SnapshotDir;
using testing_support::TraceEvent;

inline ReplayResult RunHalvane(const std::string& keys, std::vector<float> random = {},
                               const std::string& time = "10:20:30", const std::string& png = "",
                               const std::string& snapshots_dir = "") {
  testing_support::ReplayOptions options;
  options.program = "halvane";
  options.keys = keys;
  options.time = time;
  options.random = std::move(random);
  options.png_path = png;
  options.snapshots_dir = snapshots_dir;
  return testing_support::Replay(options);
}

// The title is drawn in display glyphs, so its "a" and "l" are not formula letters.
inline const std::string kMenuHeading = "＜Ｈａｌｖａｎｅ　メニュー＞";
inline const std::string kTopic1Goal = "2次方程式とその解の意味を理解しよう。";
inline const std::string kTopic2Goal = "平方根の考えを使って、２次方程式を解こう。";

// The first piece of each step: what tells which step a number opened.
inline const std::vector<std::string> kTopic1FirstTexts = {
    "P70Q",
    "課1 次の式のうち方程式はどれですか。",
    "課2 次の方程式のうち二次方程式はどれですか。",
    "問1 解答",
    " <2次方程式の一般の形> ",
    "問2 解答",
    "復習 3x+8=7x の解は、0,1,2 のどれですか。",
    "課2 x^2+2=3x の解は、0,1,2のどれですか。",
    "問3 解答   x^2-x-2=0",
    " <2次方程式、解> ",
};
inline const std::vector<std::string> kTopic2FirstTexts = {
    "課1 次の方程式を解きなさい。",
    "課2 次の方程式を解きなさい。",
    "課3 次の方程式を解きなさい。",
    "問1 解答",
};

// Key waits of each step, as the steps are written.
inline const std::vector<int> kTopic1KeyWaits = {32, 11, 10, 8, 5, 4, 17, 18, 11, 3};

// What a step-menu entry led to, read from the segment after it and the one after
// that: "step k" (its first piece), "main menu" (the menu heading), or "redraw" (nothing
// drawn above the prompt bar before the next number read).
inline std::string StepMenuOutcome(const std::vector<Segment>& seg, std::size_t at,
                                   const std::vector<std::string>& first_texts) {
  if (at >= seg.size()) return "no entry read";
  const Segment& s = seg[at];
  if (s.error) return "error screen";
  if (s.FirstText() == kMenuHeading) return "main menu";
  for (std::size_t k = 0; k < first_texts.size(); ++k)
    if (s.FirstText() == first_texts[k]) return "step " + std::to_string(k + 1);
  if (s.texts.empty() && at + 1 < seg.size()) return "redraw";
  return "unknown: " + s.FirstText();
}

struct StepMenuCase {
  const char* typed;
  std::string outcome;
};

// Opens topic `topic` from the main menu and checks where each case's entry at its step
// menu led. The entries that lead back to the step menu ("redraw") are typed one after
// another in one run, which then leaves by the last item; every other entry opens a
// step or the main menu, and runs alone, followed by the last item.
inline void CheckStepMenu(int topic, int items, const std::vector<std::string>& first_texts,
                          const std::vector<StepMenuCase>& cases) {
  const std::string open = std::to_string(topic) + "\\r";
  const std::string last = std::to_string(items) + "\\r";
  std::vector<std::string> redraws;
  for (const StepMenuCase& c : cases) {
    if (c.outcome == "redraw") {
      redraws.push_back(c.typed);
      continue;
    }
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    ReplayResult r = RunHalvane(open + c.typed + "\\r" + last);
    EXPECT_FALSE(r.ReachedErrorScreen());
    EXPECT_EQ(StepMenuOutcome(Segments(r), 2, first_texts), c.outcome);
  }
  ReplayResult r = RunHalvane(open + testing_support::Typed(redraws) + last);
  EXPECT_FALSE(r.ReachedErrorScreen());
  std::vector<Segment> seg = Segments(r);
  auto outcome = [&](const std::vector<Segment>& s, std::size_t at) { return StepMenuOutcome(s, at, first_texts); };
  testing_support::ExpectEachEntryLedTo(seg, 2, redraws, outcome, "redraw");
  EXPECT_EQ(outcome(seg, 2 + redraws.size()), "main menu");
}

}  // namespace halvane_test

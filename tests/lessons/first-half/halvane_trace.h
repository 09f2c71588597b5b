#pragma once
// Runs Halvane through lesson-replay and cuts its trace into what the program did
// after each number it read, which is how a walk through menus and drills is checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/replay.h"

namespace halvane_test {

using testing_support::ReplayResult;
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

// What the program did after one number read (segment 0: before the first one): the
// texts it drew above the prompt bar and the key waits, up to the next number read.
struct Segment {
  std::vector<TraceEvent> texts;
  int key_waits = 0;  // WaitForAnyKey's (the number entry's own waits are not counted)
  bool ended = false;  // the program ended in this segment
  bool error = false;  // the error screen came up in this segment

  std::string FirstText() const { return texts.empty() ? std::string() : texts.front().Get("text"); }
  bool Has(const std::string& text) const {
    for (const TraceEvent& t : texts)
      if (t.Get("text") == text) return true;
    return false;
  }
  const TraceEvent* Find(const std::string& text) const {
    for (const TraceEvent& t : texts)
      if (t.Get("text") == text) return &t;
    return nullptr;
  }
};

inline constexpr double kPromptBarTop = 639;

inline std::vector<Segment> Segments(const ReplayResult& result) {
  std::vector<Segment> out(1);
  for (const TraceEvent& e : result.events) {
    if (e.type == "number") {
      out.emplace_back();
    } else if (e.type == "text") {
      if (e.Num("y") < kPromptBarTop && !e.Get("text").empty()) out.back().texts.push_back(e);
    } else if (e.type == "keywait" && e.Get("routine") == "WaitForAnyKey") {
      ++out.back().key_waits;
    } else if (e.type == "end") {
      out.back().ended = true;
    } else if (e.type == "error") {
      out.back().error = true;
    }
  }
  return out;
}

// The folder under the build tree where the tests leave the screens to look at.
inline std::filesystem::path SnapshotDir(const std::string& name) {
  std::filesystem::path dir = std::filesystem::current_path() / "snapshots" / name;
  std::filesystem::create_directories(dir);
  return dir;
}

// A key wait answered: a space, which a following number field ignores.
inline std::string Keys(int waits) { return std::string(static_cast<std::size_t>(waits), ' '); }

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

// Opens topic `topic` from the main menu, types each case's entry at its step menu,
// and then the topic's last item; checks where the entry led.
inline void CheckStepMenu(int topic, int items, const std::vector<std::string>& first_texts,
                          const std::vector<StepMenuCase>& cases) {
  const std::string last = std::to_string(items);
  for (const StepMenuCase& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    ReplayResult r = RunHalvane(std::to_string(topic) + "\\r" + c.typed + "\\r" + last + "\\r");
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    EXPECT_EQ(StepMenuOutcome(seg, 2, first_texts), c.outcome);
    if (c.outcome == "redraw") {
      EXPECT_EQ(StepMenuOutcome(seg, 3, first_texts), "main menu");
    }
  }
}

}  // namespace halvane_test

// Topic 5 from the main menu, as a learner walks it: every step of the step menu with
// its key count, and what the step menu does with each kind of typed value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lessons/first-half/topic5_test_helpers.h"

namespace {

using testing_support::ReplayResult;
using testing_support::TraceEvent;
using topic5_test::RunHalvane;
using topic5_test::MathTexts;
using topic5_test::Keys;
using testing_support::Segments;

const std::string kMenuMark = "①公式作";

bool ShowsStepMenu(const std::vector<TraceEvent>& segment) {
  for (const auto& e : segment)
    if (e.type == "text" && e.Get("text").find(kMenuMark) != std::string::npos) return true;
  return false;
}

struct StepRun {
  const char* item;
  std::vector<int> key_waits;  // the key waits of each screen or problem, in order
  bool drill;                  // each problem ends at the next-step prompt, answered with 1
};

// Runs the items from the main menu, answering every key wait with a Space, and checks
// the key waits after each number typed and that every step ends at the step menu.
void Walk(const std::vector<StepRun>& steps, const std::string& snapshots) {
  std::string keys = "5\r";
  for (const auto& s : steps) {
    keys += std::string(s.item) + "\r";
    for (int n : s.key_waits) keys += Keys(n) + (s.drill ? "1\r" : "");
  }
  keys += "12\r7\r";
  ReplayResult r = RunHalvane(keys, {}, "10:20:30", "", snapshots);
  EXPECT_EQ(r.status, 0) << r.stderr_text;
  EXPECT_FALSE(r.ReachedErrorScreen());

  auto segments = Segments(r);
  std::size_t p = 2;  // segment 1 is the goal screen and the first step menu
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string("item ") + s.item);
    for (int want : s.key_waits) {
      ASSERT_LT(p, segments.size());
      int got = segments[p].key_waits;
      // Step ⑤ takes a key more when the root of its problem simplifies.
      if (std::string(s.item) == "5") {
        EXPECT_TRUE(got == want || got == want - 1) << got;
      } else {
        EXPECT_EQ(got, want);
      }
      ++p;
    }
    // A page returns after its last key; a drill after the 1 typed at its last prompt.
    if (s.drill) ++p;
    ASSERT_LE(p, segments.size());
    EXPECT_TRUE(ShowsStepMenu(segments[p - 1].events)) << "back at the step menu";
  }
}

// The steps in five walks, so that they run side by side.
TEST(QuadraticFormulaWalk, StepsOneAndTwo) {
  Walk({{"1", {46}, false}, {"2", {5}, false}}, topic5_test::SnapshotDir("walk-1-2"));
}

TEST(QuadraticFormulaWalk, StepsThreeToFive) {
  Walk({{"3", {3, 8}, true}, {"4", {5}, true}, {"5", {14}, true}}, topic5_test::SnapshotDir("walk-3-5"));
}

TEST(QuadraticFormulaWalk, StepsSixToEight) {
  Walk({{"6", {3}, false}, {"7", {18}, false}, {"8", {16}, true}}, topic5_test::SnapshotDir("walk-6-8"));
}

TEST(QuadraticFormulaWalk, StepsNineAndTen) {
  Walk({{"9", {14}, false}, {"10", {17}, true}}, topic5_test::SnapshotDir("walk-9-10"));
}

TEST(QuadraticFormulaWalk, StepEleven) {
  Walk({{"11", {30}, false}}, topic5_test::SnapshotDir("walk-11"));
}

TEST(QuadraticFormulaWalk, EnteringShowsTheGoalAndTheMenuWithoutAKeyWait) {
  ReplayResult r = RunHalvane("5\r", {}, "10:20:30");
  EXPECT_EQ(r.status, 2);
  auto segments = Segments(r);
  ASSERT_GE(segments.size(), 2u);
  auto texts = MathTexts(segments[1].events);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].Get("text"), "<めあて>");
  EXPECT_EQ(texts[0].Num("x"), 44);
  EXPECT_EQ(texts[0].Num("y"), 240);
  EXPECT_EQ(texts[1].Get("text"), "解の公式を使って、2次方程式を解こう。");
  EXPECT_EQ(texts[1].Num("x"), 76);
  EXPECT_EQ(texts[1].Num("y"), 305);
  EXPECT_EQ(segments[1].key_waits, 0);
  EXPECT_TRUE(ShowsStepMenu(segments[1].events));
}

// What the step menu does with a typed value: redraw itself, open a step, or go back
// to the main menu. The range is checked before rounding, as in every topic, so 12.4
// is refused like 0.9. Values the number reader cannot divide redraw it too.
TEST(QuadraticFormulaStepMenu, TypedValues) {
  enum Effect { kRedraw, kStepOne, kStepThree, kMainMenu };
  struct Case {
    const char* typed;
    Effect effect;
  };
  const Case cases[] = {
      {"0", kRedraw},       {"13", kRedraw},      {"-1", kRedraw},      {"", kRedraw},
      {"1/2", kRedraw},     {"0.9", kRedraw},     {"12.6", kRedraw},    {"4/0", kRedraw},
      {"0/0", kRedraw},     {"5/", kRedraw},      {"/", kRedraw},       {"1.2", kStepOne},
      {"12.4", kRedraw},  {"12", kMainMenu},    {"2.5", kStepThree},  {"5/2", kStepThree},
  };
  // The entries that redraw the menu are typed one after another in one run.
  std::vector<std::string> redraws;
  for (const Case& c : cases) {
    if (c.effect == kRedraw) {
      redraws.push_back(c.typed);
      continue;
    }
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    ReplayResult r = RunHalvane(std::string("5\r") + c.typed + "\r", {}, "10:20:30");
    EXPECT_EQ(r.status, 2) << r.stderr_text;
    EXPECT_FALSE(r.ReachedErrorScreen());
    auto segments = Segments(r);
    ASSERT_EQ(segments.size(), 3u);
    const auto& after = segments[2];
    auto texts = MathTexts(after.events);
    switch (c.effect) {
      case kRedraw:
        break;
      case kStepOne:
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].Get("text"), "3x^2+5x+1=0");
        break;
      case kStepThree:
        // Halves go away from zero: 2.5 is item ③.
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].Get("text"), "＜解の公式＞");
        EXPECT_EQ(texts[0].Num("x"), 836);
        break;
      case kMainMenu:
        EXPECT_FALSE(ShowsStepMenu(after.events));
        EXPECT_EQ(after.key_waits, 0);
        break;
    }
  }
  ReplayResult r = RunHalvane("5\r" + testing_support::Typed(redraws), {}, "10:20:30");
  EXPECT_EQ(r.status, 2) << r.stderr_text;
  EXPECT_FALSE(r.ReachedErrorScreen());
  auto segments = Segments(r);
  EXPECT_EQ(segments.size(), 2 + redraws.size());
  // Redrawn: nothing drawn above the menu line, which is drawn again.
  auto outcome = [](const std::vector<testing_support::Segment>& seg, std::size_t at) {
    auto texts = MathTexts(seg[at].events);
    if (!texts.empty()) return "drew " + texts.front().Get("text");
    return std::string(ShowsStepMenu(seg[at].events) ? "redraw" : "no menu line");
  };
  testing_support::ExpectEachEntryLedTo(segments, 2, redraws, outcome, "redraw");
}

// A value the number reader cannot divide, typed at a drill's next-step prompt, draws
// a new problem rather than the error screen: at every drill of the topic.
TEST(QuadraticFormulaDrills, UndividableEntriesDrawANewProblem) {
  struct Case {
    const char* item;
    int keys_per_problem;  // step ④ takes 4 in its layout 2: the spare Space is ignored
    double equation_y;
    std::string after;  // what the step needs after its loop to return
  };
  const Case cases[] = {
      {"3", 3, 105, Keys(8) + "1\r"},  // question (1)'s prompt; then question (2)
      {"4", 5, 100, ""},
      {"5", 14, 100, ""},
      {"8", 16, 100, ""},
      {"10", 17, 100, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("item ") + c.item);
    std::string keys = std::string("5\r") + c.item + "\r";
    for (const char* typed : {"4/0", "0/0", "5/", "/"}) keys += Keys(c.keys_per_problem) + typed + "\r";
    keys += Keys(c.keys_per_problem) + "1\r" + c.after + "12\r7\r";
    ReplayResult r = RunHalvane(keys, {}, "10:20:30");
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_FALSE(r.ReachedErrorScreen());
    // Five problems: the equation line is drawn five times.
    int equations = 0;
    for (const auto& t : MathTexts(r.events)) equations += t.Num("y") == c.equation_y && t.Num("colour") == 3;
    EXPECT_EQ(equations, 5);
  }
}

}  // namespace

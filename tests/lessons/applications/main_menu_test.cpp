// Corrimel's main menu and the step menus of its topics: what every kind of typed entry
// does, the end item, and the jump that reads the number the typed text begins with.
#include <gtest/gtest.h>

#include <string>

#include "tests/lessons/applications/corrimel_trace.h"

namespace {

using corrimel_test::kMenuHeading;
using corrimel_test::RunCorrimel;
using corrimel_test::Segments;

TEST(CorrimelMainMenu, DrawsTheHeadingAndEightItemsOnItsPanel) {
  auto r = RunCorrimel("8\\r");
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  const auto s = Segments(r);
  ASSERT_EQ(s[0].texts.size(), 9u);
  EXPECT_EQ(s[0].texts[0].Get("text"), kMenuHeading);
  EXPECT_EQ(s[0].texts[0].Num("colour"), 15);
  const char* items[] = {"1　通路の問題",     "2　数に関する問題", "3　直方体の容積の問題", "4　動点に関する問題",
                         "5　P90(章の問題A)", "6　P91(章の問題B)", "7　",                   "8　終了"};
  for (int i = 0; i < 8; ++i) {
    const auto& t = s[0].texts[static_cast<std::size_t>(i) + 1];
    EXPECT_EQ(t.Get("text"), items[i]);
    EXPECT_EQ(t.Num("x"), 44);
    EXPECT_EQ(t.Num("y"), 120 + 60 * i);
    EXPECT_EQ(t.Num("colour"), i % 2 == 0 ? 13 : 15) << items[i];
  }
  EXPECT_TRUE(s[1].program_ended);
}

enum class Outcome { kEnds, kRedraws, kTopic1, kTopic2, kTopic3 };

struct MenuCase {
  const char* typed;
  Outcome outcome;
};

// The test of the range reads the entry's value, the jump the number its text begins
// with, rounded halves away from zero.
const MenuCase kMenuCases[] = {
    {"8", Outcome::kEnds},       {"8.0", Outcome::kEnds},     {"16/2", Outcome::kEnds},
    {"", Outcome::kRedraws},     {"0", Outcome::kRedraws},    {"-1", Outcome::kRedraws},
    {"-8", Outcome::kRedraws},   {"9", Outcome::kRedraws},    {"8.5", Outcome::kRedraws},
    {"7", Outcome::kRedraws},    {"7.6", Outcome::kRedraws},  {"6.6", Outcome::kRedraws},
    {"0.5", Outcome::kRedraws},  {"8/4", Outcome::kRedraws},  {"9/3", Outcome::kRedraws},
    {"4/0", Outcome::kRedraws},  {"0/0", Outcome::kRedraws},  {"5/", Outcome::kRedraws},
    {"/", Outcome::kRedraws},    {"999999999", Outcome::kRedraws}, {"-", Outcome::kRedraws},
    {"1", Outcome::kTopic1},     {"1.4", Outcome::kTopic1},   {"2", Outcome::kTopic2},
    {"1.5", Outcome::kTopic2},   {"2/2", Outcome::kTopic2},   {"3", Outcome::kTopic3},
    {"2.5", Outcome::kTopic3},   {"3/3", Outcome::kTopic3},
};

const char* GoalLine(Outcome o) {
  switch (o) {
    case Outcome::kTopic1: return "2次方程式を利用して、畑の通路の幅を求めよう。";
    case Outcome::kTopic2: return "数に関する問題を2次方程式を利用して解こう。";
    default: return "直方体の容積に関する問題を2次方程式を利用して解こう。";
  }
}

// The entries that end the program run alone; all others follow one another in one
// run, each topic left by its end item, and the program ended with 8.
TEST(CorrimelMainMenu, EveryKindOfEntry) {
  std::string keys;
  for (const MenuCase& c : kMenuCases) {
    if (c.outcome == Outcome::kEnds) {
      SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
      auto r = RunCorrimel(std::string(c.typed) + "\\r");
      ASSERT_EQ(r.status, 0) << r.stderr_text;
      const auto s = Segments(r);
      ASSERT_EQ(s.size(), 2u);
      EXPECT_EQ(s[1].typed, c.typed);
      EXPECT_TRUE(s[1].program_ended);
      EXPECT_TRUE(s[1].texts.empty());
      continue;
    }
    keys += std::string(c.typed) + "\\r";
    if (c.outcome >= Outcome::kTopic1) keys += "3\\r";  // the topic's end item
  }
  auto r = RunCorrimel(keys + "8\\r");
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  const auto s = Segments(r);
  std::size_t at = 1;
  for (const MenuCase& c : kMenuCases) {
    if (c.outcome == Outcome::kEnds) continue;
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    ASSERT_LT(at + 1, s.size());
    EXPECT_EQ(s[at].typed, c.typed);
    if (c.outcome == Outcome::kRedraws) {
      EXPECT_EQ(s[at].FirstText(), kMenuHeading);
    } else {
      ASSERT_EQ(s[at].texts.size(), 2u);
      EXPECT_EQ(s[at].texts[0].Get("text"), "<めあて>");
      EXPECT_EQ(s[at].texts[1].Get("text"), GoalLine(c.outcome));
      EXPECT_EQ(s[at].texts[1].Num("x"), 76);
      EXPECT_EQ(s[at].texts[1].Num("y"), 305);
      EXPECT_EQ(s[++at].FirstText(), kMenuHeading);  // the step menu's end item
    }
    ++at;
  }
  ASSERT_EQ(s.size(), at + 1);
  EXPECT_TRUE(s[at].program_ended);
}

// Topics 1 to 3 each have two steps and "③終了". Entries outside 1..3 show the line again
// and draw nothing above it; the range is tested before rounding.
enum class StepOutcome { kLineAgain, kMainMenu, kStep2 };

struct StepCase {
  const char* typed;
  StepOutcome outcome;
};

const StepCase kStepCases[] = {
    {"", StepOutcome::kLineAgain},    {"0", StepOutcome::kLineAgain},   {"0.4", StepOutcome::kLineAgain},
    {"-1", StepOutcome::kLineAgain},  {"4", StepOutcome::kLineAgain},   {"3.5", StepOutcome::kLineAgain},
    {"4/0", StepOutcome::kLineAgain}, {"0/0", StepOutcome::kLineAgain}, {"5/", StepOutcome::kLineAgain},
    {"/", StepOutcome::kLineAgain},   {"99999", StepOutcome::kLineAgain},
    {"3", StepOutcome::kMainMenu},    {"2.6", StepOutcome::kMainMenu},  {"2.5", StepOutcome::kMainMenu},
    {"3.4", StepOutcome::kLineAgain}, {"6/2", StepOutcome::kMainMenu},
    {"2", StepOutcome::kStep2},       {"1.5", StepOutcome::kStep2},     {"2.4", StepOutcome::kStep2},
    {"4/2", StepOutcome::kStep2},
};

// The first text of each topic's step 2 and its key waits.
struct TopicSteps {
  const char* menu_number;
  const char* step2_first;
  int step2_waits;
};

const TopicSteps kTopics[] = {
    {"1", "<方程式を利用した問題の解き方>", 8},
    {"2", "<問1 解答>", 13},
    {"3", "<教科書P88 問2解答>", 19},
};

// Each topic's entries in one run: an entry that shows the line again is followed by
// the next; a step is answered to its end, back at the step menu; the main menu is
// answered with the topic's number, which opens it again.
TEST(CorrimelStepMenus, EveryKindOfEntry) {
  for (const TopicSteps& topic : kTopics) {
    SCOPED_TRACE(std::string("topic ") + topic.menu_number);
    const std::string open = std::string(topic.menu_number) + "\\r";
    std::string keys = open;
    for (const StepCase& c : kStepCases) {
      keys += std::string(c.typed) + "\\r";
      if (c.outcome == StepOutcome::kStep2) keys += corrimel_test::Keys(topic.step2_waits);
      if (c.outcome == StepOutcome::kMainMenu) keys += open;
    }
    auto r = RunCorrimel(keys + "3\\r8\\r");
    ASSERT_EQ(r.status, 0) << r.stderr_text;
    const auto s = Segments(r);
    std::size_t at = 2;
    for (const StepCase& c : kStepCases) {
      SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
      ASSERT_LT(at + 1, s.size());
      EXPECT_EQ(s[at].typed, c.typed);
      switch (c.outcome) {
        case StepOutcome::kLineAgain:
          EXPECT_TRUE(s[at].texts.empty());
          EXPECT_EQ(s[at].key_waits, 0);
          break;
        case StepOutcome::kMainMenu:
          EXPECT_EQ(s[at].FirstText(), kMenuHeading);
          EXPECT_TRUE(s[++at].Has("<めあて>"));  // the topic opened again
          break;
        case StepOutcome::kStep2:
          EXPECT_EQ(s[at].FirstText(), topic.step2_first);
          EXPECT_EQ(s[at].key_waits, topic.step2_waits);
          break;
      }
      ++at;
    }
    ASSERT_EQ(s.size(), at + 2);
    EXPECT_EQ(s[at].FirstText(), kMenuHeading);  // the step menu's end item
    EXPECT_TRUE(s[at + 1].program_ended);
  }
}

// The goal screen comes with each entry from the main menu, not on the way back from a
// step; the drawing of a step stays above the step-menu line until the next step erases it.
TEST(CorrimelStepMenus, GoalScreenOnEntryOnlyAndTheStepStays) {
  auto r = RunCorrimel("2\\r2\\r" + corrimel_test::Keys(13) + "0\\r3\\r2\\r3\\r8\\r");
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  const auto s = Segments(r);
  ASSERT_EQ(s.size(), 8u);
  EXPECT_TRUE(s[1].Has("<めあて>"));
  EXPECT_FALSE(s[2].Has("<めあて>"));
  EXPECT_TRUE(s[3].texts.empty());  // "0" shows the line again over the finished step
  EXPECT_EQ(s[4].FirstText(), kMenuHeading);
  EXPECT_TRUE(s[5].Has("<めあて>"));
}

}  // namespace

// Halvane's main menu: what each typed entry leads to, what the menu shows, and a walk
// through every step of topics 1 and 2 that ends with the end item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lessons/first-half/halvane_trace.h"

namespace halvane_test {
namespace {

enum class Outcome { kTopic1, kTopic2, kTopic3, kTopic4, kTopic5, kRedraw, kEnd, kSomethingElse };

const char* Name(Outcome o) {
  switch (o) {
    case Outcome::kTopic1: return "topic 1";
    case Outcome::kTopic2: return "topic 2";
    case Outcome::kTopic3: return "topic 3";
    case Outcome::kTopic4: return "topic 4";
    case Outcome::kTopic5: return "topic 5";
    case Outcome::kRedraw: return "redraw";
    case Outcome::kEnd: return "end";
    case Outcome::kSomethingElse: return "something else";
  }
  return "?";
}

struct MenuCase {
  const char* typed;
  Outcome outcome;
};

const MenuCase kMenuCases[] = {
    {"1", Outcome::kTopic1},
    {"2", Outcome::kTopic2},
    {"3", Outcome::kTopic3},
    {"4", Outcome::kTopic4},
    {"5", Outcome::kTopic5},
    {"6", Outcome::kRedraw},
    {"7", Outcome::kEnd},
    // Not whole: rounded only once inside the range; only exactly 7 ends.
    {"1.6", Outcome::kTopic2},
    {"5/3", Outcome::kTopic2},
    {"14/2", Outcome::kEnd},
    {"6.8", Outcome::kRedraw},
    {"7.5", Outcome::kRedraw},
    {"1.4", Outcome::kTopic1},
    {"2.4", Outcome::kTopic2},
    // Halves go away from zero.
    {"1.5", Outcome::kTopic2},
    {"0.5", Outcome::kRedraw},
    {"6.5", Outcome::kRedraw},
    {"6.9999", Outcome::kRedraw},
    // Outside the list, or nothing.
    {"0", Outcome::kRedraw},
    {"8", Outcome::kRedraw},
    {"-1", Outcome::kRedraw},
    {"-7", Outcome::kRedraw},
    {"", Outcome::kRedraw},
    // What a learner can type that is no number of the list.
    {"4/0", Outcome::kRedraw},
    {"0/0", Outcome::kRedraw},
    {"5/", Outcome::kRedraw},
    {"/", Outcome::kRedraw},
    {"-", Outcome::kRedraw},
    {".", Outcome::kRedraw},
    {"--1", Outcome::kRedraw},
    {"999999999", Outcome::kRedraw},
    // Ten keys fill the field; the Enter after them clears it instead of ending the
    // entry, so the 7 typed next is the number read, and it ends the program.
    {"1234567890", Outcome::kEnd},
};

Outcome Classify(const Segment& s) {
  if (s.program_ended) return Outcome::kEnd;
  if (s.Has(kTopic1Goal)) return Outcome::kTopic1;
  if (s.Has(kTopic2Goal)) return Outcome::kTopic2;
  if (s.Has("(x+△)^2=○　の形をした2次方程式を解こう。")) return Outcome::kTopic3;
  if (s.Has("(x+△)^2=○　に変形して解こう。")) return Outcome::kTopic4;
  if (s.Has("解の公式を使って、2次方程式を解こう。")) return Outcome::kTopic5;
  if (s.FirstText() == kMenuHeading) return Outcome::kRedraw;
  return Outcome::kSomethingElse;
}

TEST(MainMenu, EachEntryLeadsWhereTheMenuSays) {
  // The entries that redraw the menu follow one another in one run, ended with 7; each
  // of the others runs alone, followed by 7.
  std::vector<std::string> redraws;
  for (const MenuCase& c : kMenuCases) {
    if (c.outcome == Outcome::kRedraw) {
      redraws.push_back(c.typed);
      continue;
    }
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\", expected " + Name(c.outcome));
    ReplayResult r = RunHalvane(std::string(c.typed) + "\\r7\\r");
    ASSERT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> s = Segments(r);
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(Name(Classify(s[1])), std::string(Name(c.outcome)));
    if (c.outcome == Outcome::kEnd) {
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(s.size(), 2u) << "the program read a number after its end";
    }
  }
  ReplayResult r = RunHalvane(testing_support::Typed(redraws) + "7\\r");
  ASSERT_FALSE(r.ReachedErrorScreen());
  EXPECT_EQ(r.status, 0);
  std::vector<Segment> s = Segments(r);
  ASSERT_EQ(s.size(), redraws.size() + 2);
  testing_support::ExpectEachEntryLedTo(
      s, 1, redraws, [](const std::vector<Segment>& seg, std::size_t at) { return std::string(Name(Classify(seg[at]))); },
      Name(Outcome::kRedraw));
  EXPECT_TRUE(s.back().program_ended);
}

TEST(MainMenu, ShowsTheTitleAndTheSevenItemsOnItsPanel) {
  struct Item {
    std::string text;
    double y;
    int colour;
  };
  const Item kItems[] = {
      {"1　2次方程式と解", 120, 13}, {"2　平方根を用いた解法", 180, 15}, {"3　(x+m)^2=nの解法", 240, 13},
      {"4　x^2+px+q=0", 300, 15},    {"5　解の公式", 360, 13},           {"6　", 420, 15},
      {"7　終了", 480, 13},
  };
  ReplayResult r = RunHalvane("");
  EXPECT_EQ(r.status, 2);
  Segment menu = Segments(r)[0];
  const TraceEvent* heading = menu.Find(kMenuHeading);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->Num("x"), 264);
  EXPECT_EQ(heading->Num("y"), 30);
  EXPECT_EQ(heading->Num("colour"), 15);
  for (const Item& item : kItems) {
    const TraceEvent* t = menu.Find(item.text);
    ASSERT_NE(t, nullptr) << item.text;
    EXPECT_EQ(t->Num("x"), 44) << item.text;
    EXPECT_EQ(t->Num("y"), item.y) << item.text;
    EXPECT_EQ(t->Num("colour"), item.colour) << item.text;
  }
}

// One step of the walk: the keys that run it from its step menu, and how many key
// waits and number reads it takes.
struct WalkStep {
  std::string name;
  std::string keys;
  int key_waits;
  int numbers;  // the step-menu number and the drill prompts
};

// A drill step: each kind's one key wait answered and left with 1, then the rest.
WalkStep Drill(const std::string& name, const std::string& item, int kinds, int closing_waits) {
  std::string keys = item + "\\r";
  for (int k = 0; k < kinds; ++k) keys += " 1\\r";
  keys += Keys(closing_waits);
  return {name, keys, kinds + closing_waits, 1 + kinds};
}

std::vector<WalkStep> Topic1Walk() {
  std::vector<WalkStep> steps;
  for (int k = 1; k <= 10; ++k)
    steps.push_back({"topic 1 step " + std::to_string(k), std::to_string(k) + "\\r" + Keys(kTopic1KeyWaits[k - 1]),
                     kTopic1KeyWaits[k - 1], 1});
  return steps;
}

std::vector<WalkStep> Topic2Walk() {
  return {Drill("topic 2 step 1", "1", 5, 3), Drill("topic 2 step 2", "2", 3, 4), Drill("topic 2 step 3", "3", 2, 1),
          {"topic 2 step 4", "4\\r" + Keys(16), 16, 1}};
}

class HalvaneWalk : public testing::TestWithParam<const char*> {};

TEST_P(HalvaneWalk, EveryStepOfTopics1And2ThenTheEndItem) {
  std::string keys = "1\\r";
  std::vector<WalkStep> steps = Topic1Walk();
  for (const WalkStep& s : steps) keys += s.keys;
  keys += "11\\r2\\r";
  std::vector<WalkStep> topic2 = Topic2Walk();
  for (const WalkStep& s : topic2) keys += s.keys;
  keys += "5\\r7\\r";

  ReplayResult r = RunHalvane(keys, {}, GetParam());
  EXPECT_EQ(r.status, 0) << r.stderr_text;
  EXPECT_FALSE(r.ReachedErrorScreen());
  std::vector<Segment> seg = Segments(r);
  // 1 (main menu), topic 1's steps, 11, 2, topic 2's steps, 5, 7.
  std::size_t at = 1;
  ASSERT_TRUE(seg.size() > at && seg[at].Has(kTopic1Goal));
  ++at;
  auto check = [&](const std::vector<WalkStep>& walk, const std::vector<std::string>& first_texts) {
    for (std::size_t i = 0; i < walk.size(); ++i) {
      SCOPED_TRACE(walk[i].name);
      ASSERT_LT(at + walk[i].numbers, seg.size());
      EXPECT_EQ(seg[at].FirstText(), first_texts[i]);
      int waits = 0;
      for (int n = 0; n < walk[i].numbers; ++n) waits += seg[at + n].key_waits;
      EXPECT_EQ(waits, walk[i].key_waits);
      at += walk[i].numbers;
    }
  };
  check(steps, kTopic1FirstTexts);
  ASSERT_LT(at + 1, seg.size());
  EXPECT_EQ(seg[at].FirstText(), kMenuHeading);  // 11: back to the main menu
  EXPECT_TRUE(seg[at + 1].Has(kTopic2Goal));
  at += 2;
  check(topic2, kTopic2FirstTexts);
  ASSERT_LT(at + 1, seg.size());
  EXPECT_EQ(seg[at].FirstText(), kMenuHeading);  // 5: back to the main menu
  EXPECT_TRUE(seg[at + 1].program_ended);
  EXPECT_EQ(seg.size(), at + 2);
}

INSTANTIATE_TEST_SUITE_P(Clocks, HalvaneWalk, testing::Values("00:00:00", "09:41:17", "13:05:59", "23:59:59"));

}  // namespace
}  // namespace halvane_test

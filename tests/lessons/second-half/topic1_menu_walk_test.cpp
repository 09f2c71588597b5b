// The factoring topic's goal screen, its step menu's entries, and a walk through every
// step from the main menu with the key waits each step takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/lessons/second-half/tessaro_trace.h"

namespace tessaro_test {
namespace {

TEST(FactoringTopic, OpensOnItsGoalWithNoKeyWait) {
  std::vector<Segment> seg = Segments(RunTessaro("1\\r"));
  ASSERT_EQ(seg.size(), 2u);
  const Segment& goal = seg[1];
  ASSERT_EQ(goal.texts.size(), 2u);
  EXPECT_EQ(goal.texts[0].Get("text"), "<めあて>");
  EXPECT_EQ(goal.texts[0].Num("x"), 44);
  EXPECT_EQ(goal.texts[0].Num("y"), 240);
  EXPECT_EQ(goal.texts[0].Num("colour"), 3);
  EXPECT_EQ(goal.texts[1].Get("text"), kFactoringGoal);
  EXPECT_EQ(goal.texts[1].Num("x"), 76);
  EXPECT_EQ(goal.texts[1].Num("y"), 305);
  EXPECT_EQ(goal.texts[1].Num("colour"), 0);
  EXPECT_EQ(goal.key_waits, 0);
  EXPECT_TRUE(goal.BarHas(kStepMenuLine));
}

std::string StepOutcome(const Segment& s) {
  if (s.error) return "error screen";
  if (s.FirstText() == kMenuHeading) return "main menu";
  for (std::size_t k = 0; k < kStepFirstTexts.size(); ++k)
    if (s.FirstText() == kStepFirstTexts[k]) return "step " + std::to_string(k + 1);
  if (s.texts.empty() && s.BarHas(kStepMenuLine)) return "menu line again";
  return "unknown: " + s.FirstText();
}

TEST(FactoringStepMenu, EachEntryOpensItsStepOrDrawsTheLineAgain) {
  struct Case {
    const char* typed;
    std::string outcome;
  };
  const Case cases[] = {
      {"1", "step 1"},          {"2", "step 2"},           {"3", "step 3"},          {"4", "step 4"},
      {"5", "step 5"},          {"6", "step 6"},           {"7", "step 7"},          {"8", "main menu"},
      {"0", "menu line again"}, {"9", "menu line again"},  {"", "menu line again"},  {"-1", "menu line again"},
      {"1.4", "step 1"},        {"7.6", "main menu"},      {"7.5", "main menu"},     {"2.5", "step 3"},
      {"0.6", "menu line again"},  // refused as typed, before any rounding
      {"8.4", "menu line again"},  {"3/2", "step 2"},     {"1/2", "menu line again"}, {"16/2", "main menu"},
      {"4/0", "menu line again"},  {"0/0", "menu line again"}, {"5/", "menu line again"}, {"/", "menu line again"},
      {"123456789", "menu line again"},
  };
  // The refused entries follow one another in one run; each is the next number read,
  // so none of them reads another, and the goal stays: only the prompt bar is redrawn.
  std::vector<std::string> again;
  for (const Case& c : cases) {
    if (c.outcome == "menu line again") {
      again.push_back(c.typed);
      continue;
    }
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    ReplayResult r = RunTessaro("1\\r" + std::string(c.typed) + "\\r");
    std::vector<Segment> seg = Segments(r);
    ASSERT_GE(seg.size(), 3u);
    EXPECT_EQ(StepOutcome(seg[2]), c.outcome);
    EXPECT_FALSE(r.ReachedErrorScreen());
  }
  ReplayResult r = RunTessaro("1\\r" + testing_support::Typed(again));
  EXPECT_FALSE(r.ReachedErrorScreen());
  EXPECT_EQ(r.status, 2);
  std::vector<Segment> seg = Segments(r);
  EXPECT_EQ(seg.size(), 2 + again.size());
  testing_support::ExpectEachEntryLedTo(
      seg, 2, again, [](const std::vector<Segment>& s, std::size_t at) { return StepOutcome(s[at]); },
      "menu line again");
}

// One visit of every step from the main menu: what is typed, and the key waits the step
// takes before the next number is read.
struct Visit {
  std::string typed;
  int key_waits;
};

const std::vector<Visit> kWalk = {
    {"1", 0},                                 // the topic: goal and step menu
    {"1", 1}, {"7", 1}, {"", 1}, {"1", 15},   // ①: three problems, then the explanation
    {"2", 3}, {"0", 3}, {"1", 0},             // ②: two problems, then the textbook line
    {"3", 9},                                 // ③
    {"4", 3}, {"2", 3}, {"3", 3}, {"4", 3}, {"5", 3}, {"6", 3}, {"7", 3}, {"1", 1},  // ④: 7 problems
    {"5", 23},                                // ⑤
    {"6", 6},                                 // ⑥
    {"7", 5},                                 // ⑦
    {"8", 0},                                 // back to the main menu
    {"6", 0},                                 // the end
};

std::string WalkKeys() {
  std::string keys;
  for (const Visit& v : kWalk) keys += v.typed + "\\r" + Keys(v.key_waits);
  return keys;
}

TEST(FactoringTopicWalk, VisitsEveryStepWithItsKeyWaitsAndEnds) {
  for (const char* time : {"00:00:00", "08:45:13", "13:07:59", "23:59:59"}) {
    SCOPED_TRACE(time);
    ReplayResult r = RunTessaro(WalkKeys(), {}, time);
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    ASSERT_EQ(seg.size(), kWalk.size() + 1);
    for (std::size_t i = 0; i < kWalk.size(); ++i) {
      EXPECT_EQ(seg[i + 1].key_waits, kWalk[i].key_waits) << "after entry " << i << " \"" << kWalk[i].typed << "\"";
      for (const TraceEvent& t : seg[i + 1].texts) EXPECT_LT(t.Num("y"), kPromptBarTop);
    }
    EXPECT_TRUE(seg.back().program_ended);
  }
}

TEST(FactoringTopicWalk, StepsReturnToTheMenuWithTheirPageLeftAndNoGoal) {
  std::vector<Segment> seg = Segments(RunTessaro(WalkKeys()));
  for (std::size_t i = 1; i < seg.size(); ++i) EXPECT_EQ(seg[i].Has(kFactoringGoal), i == 1) << i;
  // The closing lines of the drills stand under their last problem.
  EXPECT_TRUE(seg[8].Has("教科書P81 問1 をしなさい。"));
  EXPECT_TRUE(seg[17].Has("教科書P82 問2,3,4　をしなさい。"));
  EXPECT_TRUE(seg[19].Has("教科書P82 問5　をしなさい。"));
}

// The screens a learner sees at the end of each step, left under the build tree to be
// looked at (snapshots/tessaro-topic1/steps-K-L/NNNN.png, one per wait): steps ① to ③,
// ④, and ⑤ to ⑦ as three walks from the main menu, so that they run side by side.
struct WalkPart {
  const char* steps;         // names the test and the folder
  std::size_t from, to;      // visits of kWalk, past the topic's own entry
};

void PrintTo(const WalkPart& part, std::ostream* out) { *out << part.steps; }

class FactoringTopicWalkPart : public testing::TestWithParam<WalkPart> {};

TEST_P(FactoringTopicWalkPart, LeavesAScreenOfEveryWait) {
  const WalkPart& part = GetParam();
  std::string keys = "1\\r";
  for (std::size_t i = part.from; i < part.to; ++i) keys += kWalk[i].typed + "\\r" + Keys(kWalk[i].key_waits);
  const std::filesystem::path dir = SnapshotDir(std::string("tessaro-topic1/steps-") + part.steps);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ReplayResult r = RunTessaro(keys + "8\\r6\\r", {}, "10:00:00", dir.string());
  EXPECT_EQ(r.status, 0);
  std::size_t pngs = 0, waits = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) pngs += entry.path().extension() == ".png";
  for (const TraceEvent& e : r.events) waits += e.type == "keywait";
  EXPECT_EQ(pngs, waits);
  EXPECT_GE(pngs, 20u);
}

INSTANTIATE_TEST_SUITE_P(Steps, FactoringTopicWalkPart,
                         testing::Values(WalkPart{"1to3", 1, 9}, WalkPart{"4", 9, 17}, WalkPart{"5to7", 17, 20}),
                         [](const testing::TestParamInfo<WalkPart>& info) { return std::string(info.param.steps); });

}  // namespace
}  // namespace tessaro_test

// The step menus of topics 2 and 4 and the problem menu of topic 3: what every kind of
// typed entry leads to. The range is checked on the number as typed, and only a number
// that passes is rounded (halves away from zero) to pick the item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lessons/second-half/topic2_trace.h"

namespace tessaro_test {
namespace {

// "item k" (the step's first text, and its mark where steps share a first text),
// "main menu", or "redraw" (nothing drawn above the prompt bar before the next read).
std::string Outcome(const std::vector<Segment>& seg, std::size_t at, const std::vector<StepInfo>& steps) {
  if (at >= seg.size()) return "no entry read";
  const Segment& s = seg[at];
  if (s.error) return "error screen";
  if (s.FirstText() == kMenuHeading) return "main menu";
  if (s.texts.empty()) return at + 1 < seg.size() ? "redraw" : "nothing";
  for (const StepInfo& step : steps) {
    if (s.FirstText() != step.first_text) continue;
    if (!step.mark.empty() && s.Find(step.mark) == nullptr) continue;
    return "item " + std::to_string(step.item);
  }
  return "unknown: " + s.FirstText();
}

struct MenuCase {
  const char* typed;
  std::string outcome;
};

// An entry that opens a step or the main menu runs alone, followed by the last item;
// the entries that draw the line again follow one another in one run, which then leaves
// by the last item: each is the next number read, and the menu still leads out after them.
void CheckMenu(int topic, int last, const std::vector<StepInfo>& steps, const std::vector<MenuCase>& cases) {
  const std::string open = std::to_string(topic) + "\\r", leave = std::to_string(last) + "\\r";
  std::vector<std::string> redraws;
  for (const MenuCase& c : cases) {
    if (c.outcome == "redraw") {
      redraws.push_back(c.typed);
      continue;
    }
    SCOPED_TRACE(std::string("topic ") + std::to_string(topic) + ", typed \"" + c.typed + "\"");
    ReplayResult r = RunTessaro(open + c.typed + "\\r" + leave);
    EXPECT_FALSE(r.ReachedErrorScreen());
    EXPECT_EQ(Outcome(Segments(r), 2, steps), c.outcome);
  }
  SCOPED_TRACE(std::string("topic ") + std::to_string(topic));
  ReplayResult r = RunTessaro(open + testing_support::Typed(redraws) + leave);
  EXPECT_FALSE(r.ReachedErrorScreen());
  std::vector<Segment> seg = Segments(r);
  auto outcome = [&](const std::vector<Segment>& s, std::size_t at) { return Outcome(s, at, steps); };
  testing_support::ExpectEachEntryLedTo(seg, 2, redraws, outcome, "redraw");
  EXPECT_EQ(outcome(seg, 2 + redraws.size()), "main menu");
}

// Entries that no menu takes, whatever its size.
const std::vector<MenuCase> kRefusedEverywhere = {
    {"", "redraw"},    {"0", "redraw"},   {"-3", "redraw"},  {"0.6", "redraw"},       {"-0.5", "redraw"},
    {"4/0", "redraw"}, {"0/0", "redraw"}, {"5/", "redraw"},  {"/", "redraw"},         {"99999999", "redraw"},
    {"-", "redraw"},   {".", "redraw"},   {"1/0", "redraw"},
};

std::vector<MenuCase> With(std::vector<MenuCase> cases) {
  cases.insert(cases.end(), kRefusedEverywhere.begin(), kRefusedEverywhere.end());
  return cases;
}

TEST(MethodChoiceStepMenu, EntriesAndWhereTheyLead) {
  CheckMenu(2, 9, kTopic2Steps,
            With({{"1", "item 1"},     {"1.4", "item 1"},    {"3/2", "item 2"},    {"2.5", "item 3"},
                  {"5/2", "item 3"},   {"4", "item 4"},      {"5", "item 5"},      {"6", "item 6"},
                  {"7", "item 7"},     {"8", "item 8"},      {"8.49", "item 8"},   {"8.5", "main menu"},
                  {"8.7", "main menu"}, {"9", "main menu"},   {"9.3", "redraw"},    {"10", "redraw"},
                  {"17/2", "main menu"}}));
}

TEST(BasicProblemsStepMenu, EntriesAndWhereTheyLead) {
  CheckMenu(3, 5, kTopic3Steps,
            With({{"1", "item 1"},      {"1.5", "item 2"},     {"2", "item 2"},   {"3", "item 3"},
                  {"4", "item 4"},      {"4.4", "item 4"},     {"4.5", "main menu"}, {"4.6", "main menu"},
                  {"5", "main menu"},   {"5.2", "redraw"},     {"6", "redraw"}}));
}

TEST(CoefficientsFromRootsStepMenu, EntriesAndWhereTheyLead) {
  CheckMenu(4, 3, kTopic4Steps,
            With({{"1", "item 1"},     {"1.4", "item 1"},  {"1.5", "item 2"},  {"1.6", "item 2"},
                  {"2", "item 2"},     {"2.6", "main menu"}, {"3", "main menu"}, {"3.4", "redraw"},
                  {"4", "redraw"},     {"3.1", "redraw"}}));
}

// The goal is drawn on entry only: a step's return, and a refused entry, do not bring
// it back; leaving by the last item and entering again does.
TEST(MethodChoiceStepMenu, GoalOnlyOnEntry) {
  ReplayResult r = RunTessaro("2\\r0\\r8\\r" + Keys(9) + "9\\r2\\r9\\r6\\r");
  ASSERT_EQ(r.status, 0);
  std::vector<Segment> seg = Segments(r);
  ASSERT_EQ(seg.size(), 8u);
  EXPECT_EQ(seg[1].FirstText(), "<めあて>");
  EXPECT_TRUE(seg[2].texts.empty());  // 0 refused
  EXPECT_EQ(seg[3].FirstText(), "問2 解答");
  EXPECT_EQ(seg[4].FirstText(), kMenuHeading);
  EXPECT_EQ(seg[5].FirstText(), "<めあて>");
  EXPECT_EQ(seg[6].FirstText(), kMenuHeading);
}

// Topic 3 has no goal screen: its menu comes up on the blank page.
TEST(BasicProblemsStepMenu, NoGoalScreen) {
  ReplayResult r = RunTessaro("3\\r5\\r6\\r");
  ASSERT_EQ(r.status, 0);
  std::vector<Segment> seg = Segments(r);
  ASSERT_GE(seg.size(), 3u);
  EXPECT_TRUE(seg[1].texts.empty());
  EXPECT_EQ(seg[1].key_waits, 0);
  EXPECT_EQ(seg[2].FirstText(), kMenuHeading);
}

}  // namespace
}  // namespace tessaro_test

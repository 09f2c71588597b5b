// Topic 4 as a learner walks it: both steps from the main menu, the two animations
// stopped at every position, what the braces of the task show at each, and the step
// menu's answer to every sort of typed number.
#include <gtest/gtest.h>

#include "tests/lessons/applications/chapter_trace.h"

namespace {

using namespace chapter_test;

// Step ①: the animation's keys, then the task's 22 key waits.
std::string Step1(const std::string& animation) { return "1\r" + animation + Keys(22); }
// Step ②: the figure's four and one more, the animation, then 18.
std::string Step2(const std::string& animation) { return "2\r" + Keys(5) + animation + Keys(18); }

TEST(Topic4Walk, BothStepsAndBackToTheMainMenu) {
  for (const char* time : {"00:00:00", "08:15:42", "23:59:59"}) {
    SCOPED_TRACE(time);
    ReplayResult r = RunCorrimel("4\r" + Step1("  1") + Step2("x\r1") + "3\r8\r", time);
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    ASSERT_EQ(seg.size(), 6u);
    EXPECT_TRUE(seg[1].Has("図形の動点に関する問題を2次方程式を利用して解こう。"));
    EXPECT_EQ(Outcome(seg, 2), "step 1");
    EXPECT_EQ(seg[2].key_waits, 22);
    EXPECT_EQ(seg[2].message_waits, 3);
    EXPECT_TRUE(seg[2].Has("答 (3+!3ﾝ)cm,(3-!3ﾝ)cm"));
    EXPECT_EQ(Outcome(seg, 3), "step 2");
    EXPECT_EQ(seg[3].key_waits, 23);
    EXPECT_EQ(seg[3].message_waits, 3);
    EXPECT_TRUE(seg[3].Has("答 (4+!2ﾝ)cm,(4-!2ﾝ)cm"));
    EXPECT_EQ(Outcome(seg, 4), "main menu");
    EXPECT_TRUE(seg[5].program_ended);
  }
}

// P and Q move one cell per key, seven positions in a cycle; "1" stops them where they
// are, and the task's braces measure that frame. A side of length 0 gets no brace.
TEST(Topic4SquarePoints, EveryStopPositionAndItsBraces) {
  for (int moves : {0, 1, 2, 3, 5, 6, 7, 9, 13, 14}) {
    SCOPED_TRACE("keys before 1: " + std::to_string(moves));
    ReplayResult r = RunCorrimel("4\r" + Step1(std::string(static_cast<std::size_t>(moves), 'k') + "1"));
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    ASSERT_GE(seg.size(), 3u);
    const Segment& s = seg[2];
    EXPECT_EQ(s.message_waits, moves + 1);
    const int k = moves % 7;
    // Every frame's P and Q labels, in order: the positions cycle 0..6.
    std::vector<const TraceEvent*> p = s.All("P"), q = s.All("Q");
    ASSERT_EQ(p.size(), static_cast<std::size_t>(moves + 1));
    ASSERT_EQ(q.size(), p.size());
    // P's letter left of AB under its dot, inside the square on A and on B; Q's inside
    // under its dot, right of it but on D.
    for (int f = 0; f <= moves; ++f) {
      const int at = f % 7;
      const bool corner = at == 0 || at == 6;
      EXPECT_EQ(p[f]->Num("x"), corner ? 846 : 794);
      EXPECT_EQ(p[f]->Num("y"), at == 0 ? 126 : at == 6 ? 430 : 112 + 60 * at);
      EXPECT_EQ(q[f]->Num("x"), at == 0 ? 1164 : 1206 - 60 * at);
      EXPECT_EQ(q[f]->Num("y"), 128);
    }
    // The braces: AP and QD are k cells ("x" each), AQ is 6-k ("6-x").
    const std::size_t x_braces = k == 0 ? 0 : 2;
    EXPECT_EQ(s.All("x").size(), x_braces);
    EXPECT_EQ(s.All("6-x").size(), k == 6 ? 0u : 1u);
    EXPECT_TRUE(s.Has("6cm"));
    EXPECT_TRUE(s.Has("△APQ=3cm^2"));
    EXPECT_TRUE(s.Has("答 (3+!3ﾝ)cm,(3-!3ﾝ)cm"));
  }
}

// P runs from A to B in nine positions and back to A; whatever the stop, the figure
// comes back with P 3 cells from A, where the braces "x" and "8-x" meet.
TEST(Topic4SegmentPoint, PMovesAlongABAndComesBackToThreeCells) {
  for (int moves : {0, 1, 4, 8, 9, 12}) {
    SCOPED_TRACE("keys before 1: " + std::to_string(moves));
    ReplayResult r = RunCorrimel("4\r" + Step2(std::string(static_cast<std::size_t>(moves), ' ') + "1"));
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    ASSERT_GE(seg.size(), 3u);
    const Segment& s = seg[2];
    EXPECT_EQ(s.message_waits, moves + 1);
    std::vector<const TraceEvent*> p = s.All("P");
    // The figure draws P twice (before and over the squares), then one per frame, then
    // the closing picture.
    ASSERT_EQ(p.size(), static_cast<std::size_t>(2 + moves + 1 + 1));
    for (int f = 0; f <= moves; ++f) EXPECT_EQ(p[2 + f]->Num("x"), 778 + 50 * (f % 9));
    EXPECT_EQ(p.back()->Num("x"), 928);
    EXPECT_EQ(p.back()->Num("y"), 460);
    EXPECT_TRUE(s.Has("x"));
    EXPECT_TRUE(s.Has("8-x"));
    EXPECT_TRUE(s.Has("答 (4+!2ﾝ)cm,(4-!2ﾝ)cm"));
  }
}

struct MenuCase {
  const char* typed;
  const char* outcome;
};

// The step menu checks the range before it rounds (halves away from zero); an entry
// with a zero divisor reads as 0, out of range.
TEST(Topic4StepMenu, TypedValues) {
  const MenuCase cases[] = {
      {"1", "step 1"},       {"1.4", "step 1"}, {"2", "step 2"},    {"1.5", "step 2"}, {"2/1", "step 2"},
      {"2.5", "main menu"},  {"3", "main menu"}, {"3.4", "redraw"}, {"4", "redraw"},   {"0", "redraw"},
      {"0.6", "redraw"},     {"-1", "redraw"},  {"", "redraw"},     {"4/0", "redraw"}, {"0/0", "redraw"},
      {"5/", "redraw"},      {"/", "redraw"},   {"999999999", "redraw"},
  };
  // The entries that draw the line again follow one another in one run, left by 3.
  std::vector<std::string> redraws;
  for (const MenuCase& c : cases) {
    if (std::string(c.outcome) == "redraw") {
      redraws.push_back(c.typed);
      continue;
    }
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    // Enough keys for either step; what is left over lands in the next number read.
    ReplayResult r = RunCorrimel(std::string("4\r") + c.typed + "\r1" + Keys(40) + "3\r");
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    EXPECT_EQ(Outcome(seg, 2), c.outcome);
  }
  ReplayResult r = RunCorrimel("4\r" + testing_support::Typed(redraws) + "3\r");
  EXPECT_FALSE(r.ReachedErrorScreen());
  std::vector<Segment> seg = Segments(r);
  testing_support::ExpectEachEntryLedTo(seg, 2, redraws, Outcome, "redraw");
  EXPECT_EQ(Outcome(seg, 2 + redraws.size()), "main menu");
}

}  // namespace

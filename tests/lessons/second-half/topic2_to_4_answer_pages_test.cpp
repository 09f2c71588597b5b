// The fixed answer pages of topics 2 to 4: each shown solution is on its page, and
// solves its equation, checked here by computation; no solution is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/lessons/second-half/topic2_trace.h"

namespace tessaro_test {
namespace {

const double kRoot3 = std::sqrt(3.0), kRoot6 = std::sqrt(6.0), kRoot7 = std::sqrt(7.0);
const double kRoot10 = std::sqrt(10.0), kRoot13 = std::sqrt(13.0), kRoot5 = std::sqrt(5.0);

struct AnswerCase {
  int topic, item, waits;
  const char* shown;  // the solution's text on the page
  double a, b, c;     // the equation, brought to ax^2+bx+c=0
  std::vector<double> roots;  // what the shown text means
};

const std::vector<AnswerCase> kAnswers = {
    // Topic 2: x^2-10x-75=0 three ways; exercise 1 (3) and (4); exercise 2.
    {2, 1, 10, "x=-5,x=15", 1, -10, -75, {-5, 15}},
    {2, 1, 10, "x=15,x=-5", 1, -10, -75, {15, -5}},
    {2, 2, 10, " x=15,x=-5", 1, -10, -75, {15, -5}},
    {2, 4, 14, "x=-6@!6ﾝ", 1, 12, 30, {-6 + kRoot6, -6 - kRoot6}},
    {2, 4, 14, "    x=@5", 1, 0, -25, {5, -5}},
    {2, 8, 9, "x=4,x=-2", 3, -6, -24, {4, -2}},
    {2, 8, 9, "x=11,x=1", 1, -12, 11, {11, 1}},
    // Topic 3, problem 1: of ア, イ, ウ only ウ (x^2-9=0) has the solution 3.
    {3, 1, 1, "3が解であるもの…ウ", 1, 0, -9, {3, -3}},
    // Problem 2, by square roots.
    {3, 2, 0, "x=@!5ﾝ", 1, 0, -5, {kRoot5, -kRoot5}},
    {3, 2, 0, "x=@2", 7, 0, -28, {2, -2}},
    {3, 2, 0, "x=2,8", 1, -10, 16, {2, 8}},
    {3, 2, 0, "x=1@!7ﾝ", 1, -2, -6, {1 + kRoot7, 1 - kRoot7}},
    // Problem 3, by the formula, each named by a, b, c.
    {3, 3, 2, " =ﾀ-1@!13ﾝ/6ﾀ", 3, 1, -1, {(-1 + kRoot13) / 6, (-1 - kRoot13) / 6}},
    {3, 3, 2, " =3@!10ﾝ", 1, -6, -1, {3 + kRoot10, 3 - kRoot10}},
    {3, 3, 2, "=ﾀ3@!3ﾝ/3ﾀ", 3, -6, 2, {(3 + kRoot3) / 3, (3 - kRoot3) / 3}},
    {3, 3, 2, "=4@2!3ﾝ", 1, -8, 4, {4 + 2 * kRoot3, 4 - 2 * kRoot3}},
    {3, 3, 2, "=ﾀ4/5ﾀ,-1", 5, 1, -4, {0.8, -1}},
    {3, 3, 2, " =ﾀ5/3ﾀ", 9, -30, 25, {5.0 / 3}},
    // Problem 4, by factoring.
    {3, 4, 0, "x=-7,x=2", 1, 5, -14, {-7, 2}},
    {3, 4, 0, "x=-6,x=4", 1, 2, -24, {-6, 4}},
    {3, 4, 0, "x=-2,x=-1", 1, 3, 2, {-2, -1}},
    {3, 4, 0, "x=0,x=-8", 1, 8, 0, {0, -8}},
    {3, 4, 0, "x=6,x=3", 1, -9, 18, {6, 3}},
    {3, 4, 0, "x=-6", 1, 12, 36, {-6}},
};

std::string StepRun(int topic, int item, int waits) {
  const int last = topic == 2 ? 9 : topic == 3 ? 5 : 3;
  return std::to_string(topic) + "\\r" + std::to_string(item) + "\\r" + Keys(waits) + std::to_string(last) + "\\r6\\r";
}

TEST(Topics2To4AnswerPages, ShownSolutionsSolveTheirEquations) {
  // A step shows several answers: each step runs once (the runs are the same).
  std::map<std::string, ReplayResult> runs;
  for (const AnswerCase& c : kAnswers) {
    SCOPED_TRACE(std::string("topic ") + std::to_string(c.topic) + " item " + std::to_string(c.item) + ": " + c.shown);
    const std::string keys = StepRun(c.topic, c.item, c.waits);
    if (runs.count(keys) == 0) runs[keys] = RunTessaro(keys);
    const ReplayResult& r = runs[keys];
    ASSERT_EQ(r.status, 0) << r.stderr_text;
    std::vector<Segment> seg = Segments(r);
    ASSERT_GE(seg.size(), 3u);
    EXPECT_NE(seg[2].Find(c.shown), nullptr);
    for (double x : c.roots) EXPECT_NEAR(c.a * x * x + c.b * x + c.c, 0, 1e-9) << "x=" << x;
    const double discriminant = c.b * c.b - 4 * c.a * c.c;
    ASSERT_GE(discriminant, 0);
    EXPECT_EQ(c.roots.size(), discriminant == 0 ? 1u : 2u) << "a solution is missing";
  }
}

// Problem 1's second screen puts 3 into each left side; the values shown are the sums.
TEST(Topics2To4AnswerPages, Problem1LeftSidesAtThree) {
  struct LeftSide {
    const char* shown;
    double value;  // the left side at x = 3, computed here
  };
  const std::vector<LeftSide> sides = {
      {"左辺=3^2+2*3-8=9+6-8=7≠右辺", 3.0 * 3 + 2 * 3 - 8},
      {"左辺=2*3^2-1=18-1=17≠右辺", 2.0 * 3 * 3 - 1},
      {"左辺=3^2-9=9-9=0=右辺", 3.0 * 3 - 9},
  };
  ReplayResult r = RunTessaro(StepRun(3, 1, 1));
  std::vector<Segment> seg = Segments(r);
  ASSERT_GE(seg.size(), 3u);
  for (const LeftSide& side : sides) {
    EXPECT_NE(seg[2].Find(side.shown), nullptr) << side.shown;
    // The sum the line ends on, and whether it says that 3 solves the equation.
    const std::string value = std::to_string(static_cast<int>(side.value));
    const std::string ending = side.value == 0 ? "=" + value + "=右辺" : "=" + value + "≠右辺";
    const std::string text = side.shown;
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
  }
  // エ turns out linear: (x-6)(x-3)-(x^2-1) = -9x+19 for every x.
  for (double x : {-2.0, 0.0, 1.5, 7.0}) EXPECT_DOUBLE_EQ((x - 6) * (x - 3) - (x * x - 1), -9 * x + 19);
}

// Topic 4: a and b found both ways, shown as "a=-5,b=6", make 2 and 3 solutions.
TEST(Topics2To4AnswerPages, CoefficientsFromRoots) {
  const double a = -5, b = 6;
  for (double x : {2.0, 3.0}) EXPECT_EQ(x * x + a * x + b, 0);
  for (const StepInfo& step : kTopic4Steps) {
    ReplayResult r = RunTessaro(StepRun(4, step.item, step.key_waits));
    std::vector<Segment> seg = Segments(r);
    ASSERT_GE(seg.size(), 3u);
    int shown = 0;
    for (const TraceEvent& t : seg[2].texts)
      if (t.Get("text") == "a=-5,b=6") ++shown;
    EXPECT_EQ(shown, step.item == 1 ? 1 : 2) << "item " << step.item;
  }
}

// Topic 4 step ①: the brace spans the two equations beside it, and the changed signs
// and the difference are placed from the second row that the subtraction leaves.
TEST(Topics2To4AnswerPages, SubstituteRootsLayout) {
  ReplayResult r = RunTessaro(StepRun(4, 1, 14));
  std::vector<Segment> seg = Segments(r);
  ASSERT_GE(seg.size(), 3u);
  struct Placed {
    const char* text;
    double x, y, colour;
  };
  for (const Placed& p : {Placed{"3a+b=-9…②", 88, 563, 0}, Placed{"+-  -  +", 572, 177, 3},
                          Placed{"-a  =5", 638, 284, 0}, Placed{"a=-5", 660, 330, 3},
                          Placed{"2*(-5)+b=-4", 616, 440, 0}, Placed{"答 ", 572, 590, 3}}) {
    const TraceEvent* t = nullptr;
    for (const TraceEvent& e : seg[2].texts)
      if (e.Get("text") == p.text && e.Num("x") == p.x) t = &e;
    ASSERT_NE(t, nullptr) << p.text;
    EXPECT_EQ(t->Num("y"), p.y) << p.text;
    EXPECT_EQ(t->Num("colour"), p.colour) << p.text;
  }
}

}  // namespace
}  // namespace tessaro_test

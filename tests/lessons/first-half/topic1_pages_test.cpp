// Topic 1's pages as the learner sees them: where the pieces that depend on earlier
// pieces land, and the last screen of every step written out as a PNG to look at.
#include <gtest/gtest.h>

#include <string>

#include "tests/lessons/first-half/halvane_trace.h"

namespace halvane_test {
namespace {

// Runs step k of topic 1 to its end; the result's segment 2 is the step.
ReplayResult RunStep(int k, const std::string& png = "") {
  return RunHalvane("1\\r" + std::to_string(k) + "\\r" + Keys(kTopic1KeyWaits[k - 1]), {}, "10:20:30", png);
}

struct Placed {
  std::string text;
  double x, y;
  int colour;
};

void ExpectPlaced(const Segment& s, const Placed& p) {
  const TraceEvent* t = s.Find(p.text);
  ASSERT_NE(t, nullptr) << p.text;
  EXPECT_EQ(t->Num("x"), p.x) << p.text;
  EXPECT_EQ(t->Num("y"), p.y) << p.text;
  EXPECT_EQ(t->Num("colour"), p.colour) << p.text;
}

TEST(Topic1Pages, EveryStepEndsAtItsStepMenuWithItsKeyWaits) {
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE("step " + std::to_string(k));
    ReplayResult r = RunStep(k, (SnapshotDir("halvane-topic1") / ("step" + std::to_string(k) + ".png")).string());
    // The keys run out at the step menu, not inside the step.
    EXPECT_EQ(r.status, 2);
    std::vector<Segment> seg = Segments(r);
    ASSERT_EQ(seg.size(), 3u);
    EXPECT_EQ(seg[2].key_waits, kTopic1KeyWaits[k - 1]);
    EXPECT_FALSE(seg[2].error);
  }
}

TEST(Topic1Pages, IntroductionLabelsTheAreasInsideTheirRectangles) {
  Segment s = Segments(RunStep(1))[2];
  ExpectPlaced(s, {"35m^2", 880, 100, 0});
  ExpectPlaced(s, {"20m^2", 880, 330, 0});
  ExpectPlaced(s, {"32m^2", 880, 540, 0});
  ExpectPlaced(s, {"34m^2", 880, 164, 7});
  // The text column: the line after an area label goes on from the text before it.
  ExpectPlaced(s, {"P70Q", 30, 15, 7});
  ExpectPlaced(s, {"例 ", 30, 65, 3});
  ExpectPlaced(s, {"面積は?", 93, 115, 0});
  ExpectPlaced(s, {"x(12-x)=34", 30, 515, 3});
  ExpectPlaced(s, {"方程式ですか?  ", 413, 615, 3});
  const TraceEvent* area = s.Find("35m^2 ");
  const TraceEvent* question = s.Find("面積は?");
  ASSERT_NE(area, nullptr);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(area->Num("y"), 115);
  EXPECT_GT(area->Num("x"), question->Num("x"));
}

TEST(Topic1Pages, RevealsLandRightOfTheTextBeforeThem) {
  // Step 2's second screen: three rows that grow to the right.
  Segment definitions = Segments(RunStep(2))[2];
  const char* rows[3][3] = {{"③7x=2x+15", "5x-15=0", "(1次式)=0"},
                            {"④x+y=9", "x+y-9=0", "(1次式)=0"},
                            {"⑧x^2-6x=-8", "x^2-6x+8=0", "(2次式)=0"}};
  const double ys[3] = {90, 170, 250};
  for (int row = 0; row < 3; ++row) {
    double x = -1;
    for (const char* text : rows[row]) {
      const TraceEvent* t = nullptr;
      for (const TraceEvent& e : definitions.texts)
        if (e.Get("text") == text && e.Num("y") == ys[row]) t = &e;
      ASSERT_NE(t, nullptr) << text;
      EXPECT_GT(t->Num("x"), x + 44) << text;
      x = t->Num("x");
    }
  }
  // Step 4's right column starts on the line of ア's answer.
  Segment exercise1 = Segments(RunStep(4))[2];
  ExpectPlaced(exercise1, {"エ (x-3)^2-5=0", 704, 190, 0});
  ExpectPlaced(exercise1, {"x^2-6x+4=0", 792, 310, 3});
  // Step 5: the values go into the room after their labels, the labels stay colour 0.
  Segment general = Segments(RunStep(5))[2];
  for (const char* head : {"a=", ",b=", ",c="}) ExpectPlaced(general, {head, general.Find(head)->Num("x"), 320, 0});
  const TraceEvent* a = general.Find("a=  ");
  const TraceEvent* b = general.Find(",b=   ");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(general.Find("a=")->Num("x"), a->Num("x"));
  EXPECT_EQ(general.Find(",b=")->Num("x"), b->Num("x"));
  EXPECT_GT(general.Find("1 ")->Num("x"), a->Num("x"));
  EXPECT_LT(general.Find("1 ")->Num("x"), b->Num("x"));
  EXPECT_EQ(general.Find("-3")->Num("colour"), 3);
  // Step 9: the answer stands 132 right of the last evaluation, 120 above its line.
  Segment exercise3 = Segments(RunStep(9))[2];
  const TraceEvent* last = exercise3.Find("4-2-2=0=右辺");
  const TraceEvent* answer = exercise3.Find("解は -1と2");
  ASSERT_NE(last, nullptr);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(last->Num("y"), 595);
  EXPECT_EQ(answer->Num("y"), 475);
  EXPECT_GT(answer->Num("x"), last->Num("x") + 132);
  EXPECT_EQ(answer->Num("colour"), 5);
}

TEST(Topic1Pages, SubstitutionStepsFindTheirSolutions) {
  // The verdicts agree with the sides the step shows, computed here for 0, 1 and 2.
  struct Equation {
    int step;
    int (*left)(int);
    int (*right)(int);
    const char* answer;
  };
  const Equation kEquations[] = {
      {7, [](int x) { return 3 * x + 8; }, [](int x) { return 7 * x; }, "x=2 (1次方程式の解は1個)"},
      {8, [](int x) { return x * x + 2; }, [](int x) { return 3 * x; }, "x=1,2 (2次方程式の解は2個)"},
  };
  for (const Equation& eq : kEquations) {
    SCOPED_TRACE("step " + std::to_string(eq.step));
    Segment s = Segments(RunStep(eq.step))[2];
    for (int x = 0; x <= 2; ++x) {
      EXPECT_TRUE(s.Has(std::to_string(eq.left(x)))) << "left side for " << x;
      EXPECT_TRUE(s.Has(std::to_string(eq.right(x)))) << "right side for " << x;
    }
    ExpectPlaced(s, {eq.answer, 132, 150, 5});
    bool one_solves = eq.left(1) == eq.right(1);
    EXPECT_TRUE(s.Has(one_solves ? "左辺=右辺　だから1は解である。" : "左辺≠右辺　だから1は解ではない。"));
  }
}

}  // namespace
}  // namespace halvane_test

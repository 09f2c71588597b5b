// Curves, vertical lines and points on the coordinate plane.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;

class GraphsTest : public FigureTest {
 protected:
  // The lesson's plane: origin (912, 380), x -3 to 7, y -1 to 8, cells of 40.
  void LessonPlane() {
    GGX = 792, GGY = 60, AA1 = -3, AA2 = 7, BB1 = -1, BB2 = 8, SIZE = 40, CCC2 = 0;
    DrawCoordinatePlane();
    host.calls.clear();
  }
  // A frame set by hand: origin (500, 300), cells of 40, the whole page high.
  void Frame(Num x1, Num x2) {
    GX0 = 500, GY0 = 300, SIZE = 40, GY1 = 0, GY2 = 700, AA1 = x1, AA2 = x2, BB1 = -7, BB2 = 7;
    BAIX = 1, BAIY = 1;
  }
  void Graph(Num kind, Num a, Num b, Num c = 0, const Str& label = "") {
    IROIRO = kind, AA = a, BB = b, CC = c, CCC3 = 0, AAA_S = label;
    PlotGraph();
  }
};

TEST_F(GraphsTest, LessonLine) {
  LessonPlane();
  FE_S_SETDRAWWIDTH(5);
  Graph(3, 1, 2);
  auto dots = Circles();
  ASSERT_FALSE(dots.empty());
  EXPECT_AT(dots.front().points[0], 792, 420, 0.01);
  EXPECT_AT(dots.back().points[0], 1152, 60, 0.1);
  // Dots 0.002 graph units apart from x = -3 to about 6, where the line leaves the top.
  EXPECT_NEAR(dots.size(), 4501, 2);
  EXPECT_NEAR(dots[1].points[0].x - dots[0].points[0].x, 0.08, 1e-3);
  for (const auto& d : {dots.front(), dots.back()}) {
    EXPECT_EQ(d.radius, 1);
    EXPECT_TRUE(d.filled);
    EXPECT_EQ(d.colour, 0);
    EXPECT_EQ(d.width, 5);
  }
  EXPECT_AT((platform::Pt{X, Y}), dots.back().points[0].x, dots.back().points[0].y, 0);
  EXPECT_TRUE(PageTexts().empty());
  EXPECT_EQ(BAIX, 1);
  EXPECT_EQ(BAIY, 1);
  EXPECT_EQ(HABA, 5000);
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 5);
}

TEST_F(GraphsTest, CurveSpansAScaledPlane) {
  GGX = 100, GGY = 100, AA1 = -6, AA2 = 10, BB1 = -10, BB2 = 10, SIZE = 20, CCC2 = 0, BAIX = 2, BAIY = 2;
  DrawCoordinatePlane();
  host.calls.clear();
  BAIX = 2, BAIY = 2;  // the plane leaves them; the graph reads them
  Graph(3, 0, 0);
  auto dots = Circles();
  ASSERT_EQ(dots.size(), 5001u);
  EXPECT_NEAR(dots.front().points[0].x, GX1, 0.01);
  EXPECT_NEAR(dots.back().points[0].x, GX2, 0.05);
  EXPECT_EQ(BAIX, 1);
}

TEST_F(GraphsTest, CurvesOtherThanLinesStepOffZero) {
  struct Case {
    Num kind;
    float first_x;
  } cases[] = {{1, 500 + 40 * 0.002f}, {2, 500 + 40 * 0.002f}, {3, 500}};
  for (const Case& c : cases) {
    host.calls.clear();
    Frame(0, 5);
    Graph(c.kind, c.kind == 1 ? 0.001f : 1, 0);
    EXPECT_NEAR(Circles().at(0).points[0].x, c.first_x, 1e-4) << c.kind;
  }
}

TEST_F(GraphsTest, AnExactZeroIsSteppedOverExceptForLines) {
  // A width of 5000 * 2^-12 makes every sample a multiple of 2^-12: one lands on 0.
  const Num half = 2500.0f / 4096;
  for (Num kind : {1.0f, 0.0f, 5.0f, 3.0f}) {
    host.calls.clear();
    Frame(-half, half);
    Graph(kind, kind == 1 ? 0.01f : 1, 0);
    bool dot_at_zero = false;
    for (const auto& d : Circles()) dot_at_zero |= d.points[0].x == 500;
    EXPECT_EQ(dot_at_zero, kind == 3) << kind;
  }
}

TEST_F(GraphsTest, GeneralFormBecomesALine) {
  Frame(-5, 5);
  Graph(4, 1, 2, 4);
  EXPECT_EQ(IROIRO, 3);
  EXPECT_EQ(AA, -0.5f);
  EXPECT_EQ(BB, 2);
  EXPECT_EQ(Circles().size(), 5001u);
}

TEST_F(GraphsTest, GeneralFormWithoutYIsAVerticalLine) {
  Frame(-5, 5);
  FE_S_SETDRAWWIDTH(2);
  const Num w = LabelWidth("x=3");
  IROIRO = 4, AA = 2, BB = 0, CC = 6, CCC3 = 9, AAA_S = "x=3";
  PlotGraph();
  EXPECT_EQ(CC, 3);
  EXPECT_EQ(IROIRO, 4);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_AT(lines[0].points[0], 620, 300 + 280, 0);
  EXPECT_AT(lines[0].points[1], 620, 300 - 280, 0);
  EXPECT_EQ(lines[0].width, 5);
  EXPECT_EQ(lines[0].colour, 9);
  auto label = TextReading("x=3");
  EXPECT_AT(label, 630, 20, 0);
  EXPECT_EQ(label.colour, 9);
  EXPECT_EQ(X, 630 + w);
  EXPECT_EQ(CCC1, 9);
  EXPECT_EQ(AAA_S, "x=3");  // kept for the next call
  EXPECT_EQ(AA_S, "");
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 2);
}

TEST_F(GraphsTest, CompanionsCalledAloneLeaveTheirOwnState) {
  // The vertical line keeps its pen width 5 until a graph gives the caller's back.
  Frame(-5, 5);
  FE_S_SETDRAWWIDTH(2);
  CC = 3, CCC3 = 9;
  PlotVerticalLine();
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 5);
  EXPECT_EQ(X, 620 + 10);
  EXPECT_EQ(Y, 300 - 280);
  // A curve with no dot inside the plane leaves X and Y alone and its step count set.
  host.calls.clear();
  Frame(-5, 5);
  X = 10, Y = 20, HABA = 7;
  IROIRO = 3, AA = 0, BB = 100;
  PlotCurve();
  EXPECT_TRUE(Circles().empty());
  EXPECT_EQ(X, 10);
  EXPECT_EQ(Y, 20);
  EXPECT_EQ(HABA, 5000);
}

TEST_F(GraphsTest, NothingWithinThePlaneLeavesThePenWhereItWas) {
  LessonPlane();
  X = 10, Y = 20;
  KASANARIX = 30;
  Graph(3, 1, 100, 0, "y=x+100");
  EXPECT_TRUE(Circles().empty());
  EXPECT_AT(TextReading("y=x+100"), 40, 20, 0);
  EXPECT_EQ(KASANARIX, 0);
}

TEST_F(GraphsTest, LabelNudgeIsOneShot) {
  Frame(-5, 5);
  KASANARIX = 30, KASANARIY = -10;
  Graph(3, 0, 1, 0, "L");
  platform::Pt last = Circles().back().points[0];
  EXPECT_AT(TextReading("L"), last.x + 30, last.y - 10, 0);
  EXPECT_EQ(KASANARIX, 0);
  EXPECT_EQ(KASANARIY, 0);
}

TEST_F(GraphsTest, BothCoefficientsZeroIsAnError) {
  Frame(-5, 5);
  EXPECT_EQ(ErrorCodeOf([&] { Graph(4, 0, 0, 6); }), 11);
}

TEST_F(GraphsTest, PointWithItsLabel) {
  LessonPlane();
  BAIX = 0;
  XG = 2, YG = 3, R = 6, CCC3 = 5, AAA_S = "P";
  KASANARIY = 4;
  PlotPoint();
  auto dot = Circles().at(0);
  EXPECT_AT(dot.points[0], 992, 260, 0);
  EXPECT_EQ(dot.radius, 6);
  EXPECT_EQ(dot.colour, 5);
  EXPECT_EQ(GX, 992);
  EXPECT_EQ(GY, 260);
  EXPECT_AT(TextReading("P"), 972, 224, 0);
  EXPECT_EQ(BAIX, 1);
  EXPECT_EQ(KASANARIY, 0);
  EXPECT_EQ(CCC1, 5);
  EXPECT_EQ(AAA_S, "P");
}

}  // namespace

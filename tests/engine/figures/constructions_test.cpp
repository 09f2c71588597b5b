// Perpendicular feet, meeting points of lines, points on lines and on arcs.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;

// LineAB and LineCD load the end points of the two lines into AX..BY and CX..DY.
class ConstructionsTest : public FigureTest {
 protected:
  void LineAB(Num ax, Num ay, Num bx, Num by) { AX = ax, AY = ay, BX = bx, BY = by; }
  void LineCD(Num cx, Num cy, Num dx, Num dy) { CX = cx, CY = cy, DX = dx, DY = dy; }
};

// The foot of the perpendicular from C is left in EX, EY and marked by a filled dot of radius 2 in
// colour 15. For the second case, AC = (150, -50) projected on (2, 1) gives t = 250 / 5 = 50, so
// the foot is (200, 150).
TEST_F(ConstructionsTest, PerpendicularFoot) {
  struct Case {
    platform::Pt a, b, c, foot;
    bool oblique;
  } cases[] = {
      {{0, 0}, {100, 100}, {100, 0}, {50, 50}, true},
      {{100, 100}, {300, 200}, {250, 50}, {200, 150}, true},
      {{100, 0}, {100, 500}, {30, 40}, {100, 40}, false},  // vertical
      {{0, 200}, {400, 200}, {30, 40}, {30, 200}, false},  // horizontal
      {{70, 80}, {70, 80}, {30, 40}, {70, 40}, false},     // one point
      {{0, 0}, {100, 100}, {40, 40}, {40, 40}, true},      // C on the line
  };
  for (const Case& c : cases) {
    host.calls.clear();
    LineAB(c.a.x, c.a.y, c.b.x, c.b.y);
    CX = c.c.x, CY = c.c.y;
    // These values are preset to show which cases overwrite them.
    AA1 = -3, BB1 = -1, AA2 = 7, BB2 = 8;
    DrawPerpendicularFoot();
    EXPECT_NEAR(EX, c.foot.x, 0.01);
    EXPECT_NEAR(EY, c.foot.y, 0.01);
    if (!c.oblique) {
      EXPECT_EQ(AA1, -3);  // a plane's range stays when no slope is needed
      EXPECT_EQ(BB2, 8);
    } else {
      // The range is replaced by the two lines' slopes and intercepts.
      EXPECT_NEAR(AA1, (c.b.y - c.a.y) / (c.b.x - c.a.x), 1e-5);
      EXPECT_NEAR(BB1, c.a.y - AA1 * c.a.x, 1e-3);
      // The perpendicular's slope is the negative reciprocal, so the two slopes multiply to -1.
      EXPECT_NEAR(AA1 * AA2, -1, 1e-5);
      EXPECT_NEAR(BB2, c.c.y - AA2 * c.c.x, 1e-3);
    }
    auto dots = Circles();
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_AT(dots[0].points[0], EX, EY, 0);
    EXPECT_EQ(dots[0].radius, 2);
    EXPECT_EQ(dots[0].colour, 15);
    EXPECT_TRUE(dots[0].filled);
  }
}

// IntersectLines leaves HEIKOU at 0 and the meeting point in AX2, AY2. The slope-1000 line is y =
// 1000x, so at x = 100 it reaches y = 100000.
TEST_F(ConstructionsTest, MeetingPointOfTwoLines) {
  struct Case {
    const char* what;
    platform::Pt a, b, c, d, meet;
  } cases[] = {
      {"two diagonals", {0, 0}, {100, 100}, {0, 100}, {100, 0}, {50, 50}},
      {"vertical with oblique", {100, 0}, {100, 500}, {0, 50}, {200, 150}, {100, 100}},
      {"horizontal with vertical", {0, 200}, {400, 200}, {300, 0}, {300, 500}, {300, 200}},
      {"one point counts as horizontal", {70, 80}, {70, 80}, {0, 0}, {100, 100}, {80, 80}},
      // A real slope of 1000 is a slope, not a vertical line.
      {"slope 1000 with horizontal", {0, 0}, {1, 1000}, {0, 500}, {10, 500}, {0.5f, 500}},
      {"slope 1000 with vertical", {0, 0}, {1, 1000}, {100, 0}, {100, 500}, {100, 100000}},
      {"vertical with slope 1000", {100, 0}, {100, 500}, {0, 0}, {1, 1000}, {100, 100000}},
  };
  for (const Case& c : cases) {
    LineAB(c.a.x, c.a.y, c.b.x, c.b.y);
    LineCD(c.c.x, c.c.y, c.d.x, c.d.y);
    // HEIKOU is preset to -1 so that the test shows it being cleared.
    HEIKOU = -1;
    IntersectLines();
    EXPECT_EQ(HEIKOU, 0) << c.what;
    EXPECT_NEAR(AX2, c.meet.x, 0.01) << c.what;
    EXPECT_NEAR(AY2, c.meet.y, 0.01) << c.what;
  }
}

// Parallel or identical lines set HEIKOU to -1 and leave AX2, AY2 untouched.
TEST_F(ConstructionsTest, ParallelLinesSayTheyDoNotMeet) {
  struct Case {
    const char* what;
    platform::Pt a, b, c, d;
  } cases[] = {
      {"oblique", {0, 0}, {100, 100}, {0, 100}, {100, 200}},
      {"both vertical", {100, 0}, {100, 500}, {300, 0}, {300, 500}},
      {"both horizontal", {0, 100}, {10, 100}, {0, 300}, {10, 300}},
      {"the same line", {0, 0}, {100, 100}, {50, 50}, {150, 150}},
      {"slope 1000 twice", {0, 0}, {1, 1000}, {5, 0}, {6, 1000}},
  };
  for (const Case& c : cases) {
    LineAB(c.a.x, c.a.y, c.b.x, c.b.y);
    LineCD(c.c.x, c.c.y, c.d.x, c.d.y);
    AX2 = 123, AY2 = 456;
    IntersectLines();
    EXPECT_EQ(HEIKOU, -1) << c.what;
    EXPECT_EQ(AX2, 123) << c.what;
    EXPECT_EQ(AY2, 456) << c.what;
  }
}

// A -1 in CX or CY marks the coordinate to compute. On y = x / 2, CY 25 gives X1 50. When both are
// -1, CX -1 is taken as the given x and yields (-1, -0.5). A vertical line always gives x 100 and
// a horizontal one y 200, with the other coordinate copied from C.
TEST_F(ConstructionsTest, PointOnLine) {
  struct Case {
    platform::Pt a, b;
    Num cx, cy;
    platform::Pt point;
  } cases[] = {
      {{0, 0}, {100, 50}, -1, 25, {50, 25}},
      {{0, 0}, {100, 50}, 60, -1, {60, 30}},
      {{0, 0}, {100, 50}, -1, -1, {-1, -0.5f}},
      {{100, 0}, {100, 500}, -1, 70, {100, 70}},
      {{100, 0}, {100, 500}, 30, -1, {100, -1}},
      {{0, 200}, {400, 200}, 30, -1, {30, 200}},
      {{0, 200}, {400, 200}, -1, 70, {-1, 200}},
  };
  for (const Case& c : cases) {
    LineAB(c.a.x, c.a.y, c.b.x, c.b.y);
    CX = c.cx, CY = c.cy;
    PointOnLine();
    EXPECT_NEAR(X1, c.point.x, 0.001);
    EXPECT_NEAR(Y1, c.point.y, 0.001);
  }
  // When neither coordinate is -1, nothing is computed and X1, Y1 keep their old values.
  LineAB(0, 0, 100, 50);
  CX = 10, CY = 10, X1 = 7, Y1 = 8;
  PointOnLine();
  EXPECT_EQ(X1, 7);
  EXPECT_EQ(Y1, 8);
}

// The point lies on a half-ellipse with centre at the middle of OA, half-length |OA| / 2 along OA
// and half-height TAKASA across it. KAKUDO 0 gives A and 180 gives O. For (100, 100)–(300, 300),
// the 45-degree point is (200, 200) + 100(0.707, 0.707) + 100(0.707, -0.707) = (341.42, 200).
TEST_F(ConstructionsTest, PointOnArc) {
  struct Case {
    platform::Pt o, a;
    Num takasa, degrees;
    platform::Pt point;
  } cases[] = {
      {{100, 100}, {300, 100}, 50, 0, {300, 100}},
      {{100, 100}, {300, 100}, 50, 90, {200, 50}},
      {{100, 100}, {300, 100}, 50, 180, {100, 100}},
      {{100, 100}, {300, 100}, 50, 270, {200, 150}},
      {{100, 100}, {300, 100}, -50, 90, {200, 150}},
      {{100, 100}, {100, 300}, 50, 90, {150, 200}},
      {{200, 100}, {100, 100}, 50, 90, {150, 150}},
      {{100, 100}, {300, 300}, 141.421356f, 45, {341.42f, 200}},
  };
  for (const Case& c : cases) {
    ZX0 = c.o.x, ZY0 = c.o.y, ZX1 = c.a.x, ZY1 = c.a.y, TAKASA = c.takasa, KAKUDO = c.degrees;
    PointOnArc();
    EXPECT_NEAR(ZX, c.point.x, 0.01) << c.degrees;
    EXPECT_NEAR(ZY, c.point.y, 0.01) << c.degrees;
    EXPECT_EQ(TAKASA, c.takasa);
  }
  // The point is also copied to ZX1/ZY1, ZX2/ZY2 get the centre (200, 100), RR gets the
  // half-length 100 and PI is stored. Nothing is drawn.
  ZX0 = 100, ZY0 = 100, ZX1 = 300, ZY1 = 100, TAKASA = 50, KAKUDO = 90;
  PointOnArc();
  EXPECT_NEAR(ZX1, 200, 0.01);
  EXPECT_NEAR(ZY1, 50, 0.01);
  EXPECT_EQ(ZX2, 200);
  EXPECT_EQ(ZY2, 100);
  EXPECT_EQ(RR, 100);
  EXPECT_EQ(PI, 3.14159f);
  EXPECT_TRUE(host.calls.empty());
}

// When O and A coincide, the axis has no length and error 11 is raised.
TEST_F(ConstructionsTest, ArcOverAPointIsAnError) {
  ZX0 = 100, ZY0 = 100, ZX1 = 100, ZY1 = 100, TAKASA = 50, KAKUDO = 90;
  EXPECT_EQ(ErrorCodeOf(PointOnArc), 11);
}

}  // namespace

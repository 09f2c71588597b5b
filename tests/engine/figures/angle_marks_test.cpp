// Right-angle marks and angle arcs with their labels.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;

// Each test reads the figure inputs and results as shared engine variables, such as ZX0..ZY2,
// NAGASA and ITI, and reads the drawing from the recorded host calls. RightAngle places the vertex
// O in ZX0/ZY0, A in ZX1/ZY1 and B in ZX2/ZY2.
class AngleMarksTest : public FigureTest {
 protected:
  // O = (100, 100), A to the right, B straight up.
  void RightAngle() { ZX0 = 100, ZY0 = 100, ZX1 = 200, ZY1 = 100, ZX2 = 100, ZY2 = 0; }
};

// With NAGASA 25 at O = (100, 100), the mark is the open corner path (125, 100), (125, 75), (100,
// 75). The test runs it once with ITI 0 and once with ITI -1.
TEST_F(AngleMarksTest, RightAngleMarkIsTheInnerCornerOfASquare) {
  for (Num iti : {0.0f, -1.0f}) {
    // The loop draws twice, so the recorded calls are cleared each pass to keep the polyline count
    // at one.
    host.calls.clear();
    RightAngle();
    // NAGASA is the side of the square and CCC2 is the stroke colour. The pen width of 5 comes
    // from the current draw width.
    NAGASA = 25, CCC2 = 5, ITI = iti;
    FE_S_SETDRAWWIDTH(5);
    DrawRightAngleMark();
    auto marks = Polylines();
    ASSERT_EQ(marks.size(), 1u);
    const auto& p = marks[0].points;
    ASSERT_EQ(p.size(), 3u);
    // Screen y grows downward, so the corner up and to the right of O is (100 + 25, 100 - 25).
    EXPECT_AT(p[1], 125, 75, 0.01);
    // The rays exchanged, the same two strokes run the other way.
    platform::Pt a = iti == -1 ? p[2] : p[0], b = iti == -1 ? p[0] : p[2];
    EXPECT_AT(a, 125, 100, 0.01);
    EXPECT_AT(b, 100, 75, 0.01);
    EXPECT_FALSE(marks[0].filled);
    EXPECT_EQ(marks[0].colour, 5);
    EXPECT_EQ(marks[0].width, 5);
    // Unlike DrawAngleMark, this routine leaves its inputs ITI and NAGASA as they were.
    EXPECT_EQ(ITI, iti);
    EXPECT_EQ(NAGASA, 25);
  }
}

// For 60 degrees the corners are O + 20 along OA = (120, 100), O + 20 along OB = (110, 82.68), and
// their sum from O, which is (130, 82.68).
TEST_F(AngleMarksTest, OtherAnglesGetARhombus) {
  ZX0 = 100, ZY0 = 100, ZX1 = 200, ZY1 = 100;
  ZX2 = 100 + 100 * std::cos(Radians(60)), ZY2 = 100 - 100 * std::sin(Radians(60));
  NAGASA = 20, CCC2 = 0;
  DrawRightAngleMark();
  auto marks = Polylines();
  const auto& p = marks.at(0).points;
  EXPECT_AT(p[0], 120, 100, 0.01);
  EXPECT_AT(p[1], 120 + 10, 100 - 20 * std::sin(Radians(60)), 0.01);
  EXPECT_AT(p[2], 110, 100 - 20 * std::sin(Radians(60)), 0.01);
}

// HONSU picks the mark. With 0 or -1 it is one filled sector of radius NAGASA (40). With 1 to 3 it
// draws that many arcs, starting at radius 32 and shrinking by 8 each time. With 7 it draws one
// arc and HONSU comes back as 1.
TEST_F(AngleMarksTest, ArcsAndSector) {
  struct Case {
    Num count;
    std::vector<float> radii;
    bool sector;
    Num left;
  } cases[] = {
      {0, {40}, true, 0},
      {-1, {40}, true, -1},
      {7, {32}, false, 1},
      {3, {32, 24, 16}, false, 3},
      {0.5f, {32}, false, 0.5f},
  };
  for (const Case& c : cases) {
    host.calls.clear();
    RightAngle();
    // CCC2 outlines the sector and CCC3 fills it. Plain arcs are drawn in CCC3.
    HONSU = c.count, NAGASA = 40, CCC2 = 2, CCC3 = 6;
    DrawAngleMark();
    auto shapes = Circles();
    ASSERT_EQ(shapes.size(), c.radii.size()) << c.count;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      EXPECT_EQ(shapes[i].radius, c.radii[i]);
      EXPECT_EQ(shapes[i].filled, c.sector);
      EXPECT_EQ(shapes[i].colour, c.sector ? 2 : 6);
      if (c.sector) {
        EXPECT_EQ(shapes[i].fill, 6);
      }
      // From OB (straight up) to OA (to the right) through increasing positions.
      EXPECT_NEAR(shapes[i].start, 0.75, 1e-6);
      EXPECT_NEAR(shapes[i].end, 1, 1e-6);
    }
    // HONSU is left as given, except that 7 is brought down to 1.
    EXPECT_EQ(HONSU, c.left);
  }
}

// ITI -1 swaps the arc's start and end, so the other opening is marked. The label then sits along
// the mid-direction of that opening, at distance NAGASA.
TEST_F(AngleMarksTest, LabelGoesIntoTheMarkedOpening) {
  for (Num iti : {0.0f, -1.0f}) {
    host.calls.clear();
    host.texts.clear();
    RightAngle();
    HONSU = 1, NAGASA = 30, ITI = iti, CCC3 = 6, CCC1 = 2;
    AAA_S = "a";
    AAAX = 3, AAAY = 4;
    DrawAngleMark();
    auto arc = Circles().at(0);
    EXPECT_NEAR(arc.start, iti == -1 ? 1 : 0.75, 1e-6);
    EXPECT_NEAR(arc.end, iti == -1 ? 0.75 : 1, 1e-6);
    // 45 degrees lies halfway between A (0) and B (90). 225 degrees is the direction opposite it.
    double t = Radians(iti == -1 ? 225 : 45);
    platform::Pt at = LabelCorner(100, 100, t, 30, LabelWidth("a"));
    auto label = TextReading("a");
    EXPECT_AT(label, at.x + 3, at.y + 4, 0.01);
    EXPECT_EQ(label.colour, 2);
    // After the label is drawn, ITI, AAA_S, NAGASA, AAAX and AAAY come back as 0 or empty. A
    // following figure therefore starts with no offset or label.
    EXPECT_EQ(ITI, 0);
    EXPECT_EQ(AAA_S, "");
    EXPECT_EQ(NAGASA, 0);
    EXPECT_EQ(AAAX, 0);
    EXPECT_EQ(AAAY, 0);
  }
}

// When A lies on O, OA has no direction and takes the arc position for left, 0.5. With no label
// set, nothing is written.
TEST_F(AngleMarksTest, PointOnTheVertexCountsAsPointingLeft) {
  ZX0 = 100, ZY0 = 100, ZX1 = 100, ZY1 = 100, ZX2 = 100, ZY2 = 0;
  HONSU = 1, NAGASA = 30;
  DrawAngleMark();
  EXPECT_NEAR(Circles().at(0).end, 0.5, 1e-6);
  EXPECT_TRUE(PageTexts().empty());
}

}  // namespace

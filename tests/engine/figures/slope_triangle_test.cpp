// The run and rise arrows between two grid points and their labels.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;

class SlopeTriangleTest : public FigureTest {
 protected:
  // GX3/GY3 and GX4/GY4 are the two points, SIZE is the cell in pixels, and HYOUJI_S chooses the
  // labels: its first letter covers the run and its second the rise.
  void Triangle(Num x3, Num y3, Num x4, Num y4, Num size, const Str& labels) {
    GX3 = x3, GY3 = y3, GX4 = x4, GY4 = y4, SIZE = size, HYOUJI_S = labels;
    DrawSlopeTriangle();
  }
};

// Either order of the points draws the same figure: the points are rewritten so that GX3 is the
// left one. Each arrow is three lines (a shaft and two head strokes), the run in colour 7 and the
// rise in 3, and both legs read 100 / 50 = 2.
TEST_F(SlopeTriangleTest, RunAndRiseUp) {
  for (bool reversed : {false, true}) {
    host.calls.clear();
    host.texts.clear();
    if (reversed) {
      Triangle(200, 200, 100, 300, 50, "yy");
    } else {
      Triangle(100, 300, 200, 200, 50, "yy");
    }
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_AT(lines[0].points[0], 100, 300, 0);  // run shaft
    EXPECT_AT(lines[0].points[1], 200, 300, 0);
    EXPECT_AT(lines[1].points[1], 200, 300, 0);  // its head at the corner
    EXPECT_AT(lines[3].points[0], 200, 300, 0);  // rise shaft
    EXPECT_AT(lines[3].points[1], 200, 200, 0);
    EXPECT_AT(lines[4].points[0], 208, 216, 0);  // its head at the second point
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(lines[i].colour, i < 3 ? 7 : 3);
      EXPECT_EQ(lines[i].width, 4);
    }
    EXPECT_EQ(X_S, "2");
    EXPECT_EQ(Y_S, "2");
    auto texts = PageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_AT(texts[0], 136, 256, 0);
    EXPECT_EQ(texts[0].colour, 7);
    EXPECT_AT(texts[1], 200, 234, 0);
    EXPECT_EQ(texts[1].colour, 3);
    EXPECT_EQ(GX3, 100);
    EXPECT_EQ(GY3, 300);
    EXPECT_EQ(GX4, 200);
    EXPECT_EQ(GY4, 200);
    EXPECT_EQ(CCC2, 3);
    EXPECT_EQ(NAGASA, 16);
    EXPECT_EQ(CCC1, 3);
    EXPECT_EQ(FE_S_GETDRAWWIDTH(), 4);
  }
}

// When the second point is lower, the rise is -2 and the run label moves to y = 200, below its
// shaft instead of 44 above it.
TEST_F(SlopeTriangleTest, FallingRiseIsNegativeAndTheRunLabelHangsBelow) {
  Triangle(100, 200, 200, 300, 50, "yy");
  EXPECT_EQ(Y_S, "-2");
  EXPECT_AT(TextReading("2"), 136, 200, 0);
  EXPECT_AT(TextReading("-2"), 200, 234, 0);
}

// Legs of 25 on cells of 50 give 0.5; the run text is the runtime's number text with spaces
// removed, while the rise text is "0.5".
TEST_F(SlopeTriangleTest, LegsShorterThanACell) {
  Triangle(100, 300, 125, 275, 50, "");
  // The run is the runtime's number text as it stands; the rise gets its "0".
  A_S = S_PfSTR244(0.5f);
  RemoveSpaces();
  EXPECT_EQ(X_S, A_S);
  EXPECT_EQ(Y_S, "0.5");
  Triangle(100, 275, 125, 300, 50, "");
  EXPECT_EQ(Y_S, "-0.5");
}

// Only a lowercase "y" turns a label on, and CCC1 ends in the colour of the last label drawn; with
// no label, CCC1, X and Y stay as they were.
TEST_F(SlopeTriangleTest, LabelChoice) {
  struct Case {
    const char* choice;
    std::size_t labels;
    Num colour;
  } cases[] = {{"y", 1, 7}, {"yn", 1, 7}, {"ny", 1, 3}, {"", 0, 4}, {"YY", 0, 4}};
  for (const Case& c : cases) {
    host.texts.clear();
    CCC1 = 4, X = 1, Y = 2;
    Triangle(100, 300, 200, 200, 50, c.choice);
    EXPECT_EQ(PageTexts().size(), c.labels) << c.choice;
    EXPECT_EQ(CCC1, c.colour) << c.choice;
    if (c.labels == 0) {
      EXPECT_EQ(X, 1);
      EXPECT_EQ(Y, 2);
    }
  }
}

// A cell size of 0, a zero run and a zero rise each end in error 11.
TEST_F(SlopeTriangleTest, DegenerateInputEndsInAnError) {
  EXPECT_EQ(ErrorCodeOf([&] { Triangle(100, 300, 200, 200, 0, "yy"); }), 11);
  EXPECT_EQ(ErrorCodeOf([&] { Triangle(100, 300, 100, 200, 50, "yy"); }), 11);
  EXPECT_EQ(ErrorCodeOf([&] { Triangle(100, 300, 200, 300, 50, "yy"); }), 11);
}

}  // namespace

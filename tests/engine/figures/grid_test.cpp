// Graph paper and its frame.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;

class GridTest : public FigureTest {
 protected:
  // Grid copies its arguments into the globals DrawGrid reads: top-left corner GGX/GGY, YOKO
  // columns, TATE rows, cell SIZE and line colour CCC2.
  void Grid(Num x, Num y, Num columns, Num rows, Num size, Num colour) {
    GGX = x, GGY = y, YOKO = columns, TATE = rows, SIZE = size, CCC2 = colour;
    DrawGrid();
  }
};

// With 10 columns and 13 rows of 40, the frame runs from (760, 70) to (760 + 400, 70 + 520) =
// (1160, 590), and the origin GX0/GY0 is the bottom-left corner, not the top-left one.
TEST_F(GridTest, FirstHalfGridLinesAndFrame) {
  CCC3 = 7;
  Grid(760, 70, 10, 13, 40, 3);
  EXPECT_EQ(GX1, 760);
  EXPECT_EQ(GY1, 70);
  EXPECT_EQ(GX2, 1160);
  EXPECT_EQ(GY2, 590);
  EXPECT_EQ(GX0, 760);
  EXPECT_EQ(GY0, 590);
  EXPECT_EQ(CCC3, 14);
  // A point 3 cells right and 2 up from the origin.
  EXPECT_EQ(GX0 + SIZE * 3, 880);
  EXPECT_EQ(GY0 - SIZE * 2, 510);

  auto lines = Lines();
  // One vertical line per column boundary (columns + 1 = 11) comes first, then one horizontal per
  // row boundary (rows + 1 = 14).
  ASSERT_EQ(lines.size(), 11u + 14u);
  for (int i = 0; i <= 10; ++i) {
    const DrawCall& l = lines[i];
    // Every fifth line counted from the origin side is thick, with width 3 and colour 14 (the CCC3
    // written above); the rest use width 1 and CCC2.
    bool thick = i % 5 == 0;
    EXPECT_EQ(l.points[0].x, 760 + 40 * i);
    EXPECT_EQ(l.points[0].y, 70);
    EXPECT_EQ(l.points[1].x, 760 + 40 * i);
    EXPECT_EQ(l.points[1].y, 590);
    EXPECT_EQ(l.width, thick ? 3 : 1) << "vertical " << i;
    EXPECT_EQ(l.colour, thick ? 14 : 3) << "vertical " << i;
  }
  for (int i = 0; i <= 13; ++i) {
    const DrawCall& l = lines[11 + i];
    bool thick = i % 5 == 0;
    EXPECT_EQ(l.points[0].y, 590 - 40 * i) << "drawn from the bottom up";
    EXPECT_EQ(l.points[0].x, 760);
    EXPECT_EQ(l.points[1].x, 1160);
    EXPECT_EQ(l.width, thick ? 3 : 1) << "horizontal " << i;
    EXPECT_EQ(l.colour, thick ? 14 : 3) << "horizontal " << i;
  }
  // The top edge, row 13, is thin.
  EXPECT_EQ(lines.back().points[0].y, 70);
  EXPECT_EQ(lines.back().width, 1);
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 3);
}

// Colour 15 draws nothing and leaves CCC3 alone, yet the frame is still computed (836 + 6 * 60 =
// 1196) and PI is still set.
TEST_F(GridTest, BackgroundColourComputesTheFrameOnly) {
  CCC3 = 7;
  FE_S_SETDRAWWIDTH(5);
  PI = 0;
  Grid(836, 120, 6, 6, 60, 15);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(CCC3, 7);
  EXPECT_EQ(GX2, 836 + 360);
  EXPECT_EQ(GY0, 120 + 360);
  EXPECT_EQ(PI, 3.14159f);
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 5);
}

TEST_F(GridTest, CountOfZeroDrawsTheThickEdge) {
  Grid(100, 100, 0, 2, 20, 3);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u + 3u);
  EXPECT_EQ(lines[0].points[0].x, 100);
  EXPECT_EQ(lines[0].width, 3);
  EXPECT_EQ(GX2, GX1);
}

TEST_F(GridTest, GivesBackThePenWidth) {
  FE_S_SETDRAWWIDTH(5);
  Grid(760, 70, 10, 13, 40, 3);
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 5);
}

}  // namespace

// The coordinate plane: frame, grid, numbers, axes and axis names.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;
using namespace eng::literals;

class CoordinatePlaneTest : public FigureTest {
 protected:
  void Plane(Num gx, Num gy, Num x1, Num x2, Num y1, Num y2, Num size, Num grid) {
    GGX = gx, GGY = gy, AA1 = x1, AA2 = x2, BB1 = y1, BB2 = y2, SIZE = size, CCC2 = grid;
    DrawCoordinatePlane();
  }
  // The lesson's plane: corner (792, 60), x -3 to 7, y -1 to 8, cells of 40, no grid.
  void LessonPlane() { Plane(792, 60, -3, 7, -1, 8, 40, 0); }
  std::vector<DrawCall> LinesOfWidth(int width) const {
    std::vector<DrawCall> out;
    for (const auto& l : Lines())
      if (l.width == width) out.push_back(l);
    return out;
  }
  const DrawCall* TextDrawn(const std::string& text) const {
    for (const auto& c : host.calls)
      if (c.kind == DrawCall::kText && c.text == text) return &c;
    return nullptr;
  }
};

TEST_F(CoordinatePlaneTest, LessonPlaneFrameAxesAndNames) {
  FE_S_SETDRAWWIDTH(5);
  CCC1 = 4;
  LessonPlane();
  EXPECT_EQ(GX0, 912);
  EXPECT_EQ(GY0, 380);
  EXPECT_EQ(GX1, 792);
  EXPECT_EQ(GY1, 60);
  EXPECT_EQ(GX2, 1192);
  EXPECT_EQ(GY2, 420);
  EXPECT_EQ(SIZE1, 30);
  EXPECT_EQ(BAIX, 1);
  EXPECT_EQ(BAIY, 1);

  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_AT(lines[0].points[0], 912, 60, 0);
  EXPECT_AT(lines[0].points[1], 912, 420, 0);
  EXPECT_AT(lines[1].points[0], 792, 380, 0);
  EXPECT_AT(lines[1].points[1], 1192, 380, 0);
  for (const auto& l : lines) {
    EXPECT_EQ(l.width, 4);
    EXPECT_EQ(l.colour, 0);
  }

  const DrawCall* x = TextDrawn("x");
  ASSERT_NE(x, nullptr);
  EXPECT_AT(x->points[0], 1168, 335, 0.001);
  EXPECT_EQ(x->font.face, platform::Face::kTimes);
  EXPECT_TRUE(x->font.bold);
  EXPECT_TRUE(x->font.italic);
  EXPECT_NEAR(x->font.size, 24, 1e-5);
  EXPECT_EQ(x->mag_x, 3);
  EXPECT_EQ(x->mag_y, 2);
  // "y" stands 5 units right of the axis (x 912): on it, the axis's end cut into it.
  for (auto [text, px, py] : {std::tuple{"0", 882, 380}, std::tuple{"y", 917, 45}}) {
    const DrawCall* t = TextDrawn(text);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_AT(t->points[0], px, py, 0.001);
    EXPECT_EQ(t->font.face, platform::Face::kGothic);
    EXPECT_TRUE(t->font.bold);
    EXPECT_FALSE(t->font.italic);
    EXPECT_EQ(t->font.size, 30);
    EXPECT_EQ(t->mag_x, 2);
    EXPECT_EQ(t->mag_y, 1);
    EXPECT_EQ(t->colour, 0);
  }
  EXPECT_EQ(DrawnTexts().size(), 3u);

  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 5);
  EXPECT_EQ(DR, 5);
  EXPECT_EQ(CurrentFont().face, platform::Face::kGothic);
  EXPECT_EQ(CurrentFont().size, 16);
  EXPECT_FALSE(CurrentFont().bold);
  EXPECT_FALSE(CurrentFont().italic);
  EXPECT_EQ(CCC1, 0);
  EXPECT_EQ(X, 917);
  EXPECT_EQ(Y, 45);
  EXPECT_EQ(AA_S, "y");
  EXPECT_EQ(NASI, 0);
}

TEST_F(CoordinatePlaneTest, DefaultCorner) {
  Plane(0, 0, -3, 7, -1, 8, 40, 0);
  EXPECT_EQ(GGX, 640);
  EXPECT_EQ(GGY, 180);
  EXPECT_EQ(GX1, 640);
  Plane(0, 100, -3, 7, -1, 8, 40, 0);
  EXPECT_EQ(GGX, 0);
  EXPECT_EQ(GY1, 100);
}

TEST_F(CoordinatePlaneTest, ScalesDivideTheRangesInPlace) {
  BAIX = -2, BAIY = 0;
  Plane(100, 100, -6, 10, -5, 5, 20, 1);
  EXPECT_EQ(BAIX, 2);
  EXPECT_EQ(BAIY, 1);
  EXPECT_EQ(AA1, -3);
  EXPECT_EQ(AA2, 5);
  EXPECT_EQ(GX0, 100 + 3 * 20);
  // The thick line at cell 5 is numbered with the cell, not the graph value.
  EXPECT_NE(TextDrawn("5"), nullptr);
  EXPECT_EQ(TextDrawn("10"), nullptr);
  // A second plane on the same variables divides again.
  DrawCoordinatePlane();
  EXPECT_EQ(AA1, -1.5f);
  EXPECT_EQ(AA2, 2.5f);
}

TEST_F(CoordinatePlaneTest, NumberSizeFollowsTheCellSize) {
  Plane(100, 100, -1, 1, -1, 1, 40, 0);
  EXPECT_EQ(SIZE1, 30);
  Plane(100, 100, -1, 1, -1, 1, 39, 0);
  EXPECT_EQ(SIZE1, 26);
}

TEST_F(CoordinatePlaneTest, GridThinAndThickLinesWithNumbers) {
  FE_S_SETDRAWWIDTH(2);
  Plane(100, 100, -7, 12, -1, 1, 20, 1);
  const Num gx0 = 100 + 7 * 20;  // 240
  auto thin = LinesOfWidth(1);
  ASSERT_EQ(thin.size(), 20u + 3u);
  EXPECT_EQ(thin[0].points[0].x, gx0 - 7 * 20 - 0.5f);
  EXPECT_EQ(thin[20].points[0].y, 100 + 20 - 20 * -1 - 0.5f);
  auto thick = LinesOfWidth(3);
  // Vertical thick lines at cells -5, 0, 5, 10; horizontal at 0.
  ASSERT_EQ(thick.size(), 5u);
  const float xs[] = {gx0 - 100, gx0, gx0 + 100, gx0 + 200};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(thick[i].points[0].x, xs[i]);
    EXPECT_EQ(thick[i].colour, 1);
  }
  // Numbers centred under their lines, the minus sign counted; no number at 0.
  struct Expect {
    const char* text;
    float x;
  } numbers[] = {{"-5", gx0 - 100 - 26}, {"5", gx0 + 100 - 13}, {"10", gx0 + 200 - 26}};
  for (const auto& n : numbers) {
    const DrawCall* t = TextDrawn(n.text);
    ASSERT_NE(t, nullptr) << n.text;
    EXPECT_EQ(t->points[0].x, n.x) << n.text;
    EXPECT_EQ(t->points[0].y, 100 + 20) << n.text;
    EXPECT_EQ(t->font.size, 26);
  }
  EXPECT_EQ(DrawnTexts().size(), 3u + 3u);  // with x, 0 and y
  // The grid's pen widths and number size are given back.
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 2);
  EXPECT_EQ(CurrentFont().size, 16);
  EXPECT_FALSE(CurrentFont().bold);
}

TEST_F(CoordinatePlaneTest, YNumbersEndOnTheAxis) {
  Plane(100, 100, -1, 1, -6, 6, 40, 1);
  const DrawCall* t = TextDrawn("-5");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->points[0].x, 100 + 40 - 2 * 30);
  EXPECT_EQ(t->points[0].y, 100 + 6 * 40 + 5 * 40 - 15 - 4);
}

TEST_F(CoordinatePlaneTest, NumbersLeftOut) {
  NASI = -1;
  Plane(100, 100, -7, 12, -6, 6, 20, 1);
  EXPECT_FALSE(LinesOfWidth(3).empty());
  EXPECT_EQ(DrawnTexts().size(), 3u);  // x, 0 and y only
  EXPECT_NE(TextDrawn("0"), nullptr);
  EXPECT_EQ(NASI, 0);
}

TEST_F(CoordinatePlaneTest, RangeThatLeavesOutTheOriginKeepsGridAndFrameTogether) {
  Plane(100, 100, 2, 8, 1, 4, 20, 1);
  EXPECT_EQ(GX1, 100);
  EXPECT_EQ(GX2, 100 + 6 * 20);
  EXPECT_EQ(GY1, 100);
  EXPECT_EQ(GY2, 100 + 3 * 20);
  auto thin = LinesOfWidth(1);
  ASSERT_EQ(thin.size(), 7u + 4u);
  EXPECT_EQ(thin[0].points[0].x, GX1 - 0.5f);
  EXPECT_EQ(thin[6].points[0].x, GX2 - 0.5f);
  EXPECT_EQ(thin[7].points[0].y, GY2 - 0.5f);
  EXPECT_EQ(thin[10].points[0].y, GY1 - 0.5f);
}

TEST_F(CoordinatePlaneTest, RangeThatIsNotWholeRulesWholeCells) {
  BAIX = 2;
  Plane(100, 100, -5, 13, -1, 1, 20, 1);  // cells -2.5 to 6.5
  EXPECT_EQ(GX0, 150);
  auto thin = LinesOfWidth(1);
  // Vertical lines at cells -2 to 6, so the y-axis lies on one of them.
  ASSERT_EQ(thin.size(), 9u + 3u);
  EXPECT_EQ(thin[0].points[0].x, 150 - 40 - 0.5f);
  EXPECT_EQ(thin[8].points[0].x, 150 + 120 - 0.5f);
  EXPECT_NE(TextDrawn("5"), nullptr);
}

TEST_F(CoordinatePlaneTest, LoopsEndForRangesBeyondSinglePrecisionSteps) {
  // From 2^24 on, adding 1 gives the index back unchanged: each x loop stops after its
  // first pass, while the y loops (-1 to 1) run as usual.
  struct Case {
    const char* what;
    Num x1, x2, scale;
  } cases[] = {
      {"range past 2^24", 16777216.0f, 16777300.0f, 1},
      {"tiny scale", -3, 7, 1e-7f},  // cells -3e7 to 7e7
  };
  for (const Case& c : cases) {
    host.calls.clear();
    BAIX = c.scale;
    Plane(100, 100, c.x1, c.x2, -1, 1, 20, 1);
    int vertical = 0, horizontal = 0;
    for (const auto& l : LinesOfWidth(1)) (l.points[0].x == l.points[1].x ? vertical : horizontal)++;
    EXPECT_EQ(vertical, 1) << c.what;
    EXPECT_EQ(horizontal, 3) << c.what;
  }
}

}  // namespace

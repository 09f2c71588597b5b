// Reference pictures of one figure of each kind, drawn on the headless host. The
// figures without text compare exactly; those with labels with the text tolerance.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/image_compare.h"

namespace {

using namespace eng;
using namespace eng::literals;
using testing_support::kExact;
using testing_support::kWithText;
using testing_support::MatchesReference;

class FigurePictures : public ::testing::Test {
 protected:
  testing_support::HeadlessFixture fixture;

  ::testing::AssertionResult Matches(const char* name, testing_support::ImageTolerance tolerance) {
    return MatchesReference(fixture.screen, std::string("engine/figures/reference/") + name, tolerance);
  }
  void Segment(Num x1, Num y1, Num x2, Num y2) {
    FE_S_SETDRAWWIDTH(3);
    S_PsLINE(x1, y1, 0, x2, y2, 0, 0);
  }
  void Brace(Num x1, Num y1, Num x2, Num y2, Num takasa, Num houkou, Num haba, const Str& label) {
    ZX0 = x1, ZY0 = y1, ZX1 = x2, ZY1 = y2;
    TAKASA = takasa, HOUKOU = houkou, HABA = haba, CCC2 = 3, CCC1 = 5;
    AAA_S = label;
    DrawDimensionArc();
  }
};

// The first-half lesson's graph paper.
TEST_F(FigurePictures, Grid) {
  GGX = 760, GGY = 70, YOKO = 10, TATE = 13, SIZE = 40, CCC2 = 3;
  DrawGrid();
  EXPECT_TRUE(Matches("grid", kExact));
}

// Braces without labels over a rectangle's sides, as a lesson draws them before it
// names the lengths.
TEST_F(FigurePictures, BracesWithoutLabels) {
  FE_S_SETDRAWWIDTH(3);
  S_PsLINE(300, 200, 0, 900, 450, 0, 1);
  FE_S_SETDRAWWIDTH(2);
  Brace(300, 200, 900, 200, -25, -1, 3, "");
  Brace(300, 200, 300, 450, 1, 1, 5, "");
  Brace(900, 450, 300, 450, 20, -1, 4, "");
  EXPECT_TRUE(Matches("braces_without_labels", kExact));
}

// A segment with its length above and the unknown below, and a vertical side.
TEST_F(FigurePictures, BracesWithLabels) {
  Segment(200, 300, 700, 300);
  Segment(900, 150, 900, 470);
  FE_S_SETDRAWWIDTH(2);
  Brace(200, 300, 700, 300, -30, -1, 4, "(12-x)m");
  Brace(200, 300, 700, 300, -30, 1, 4, "x");
  Brace(900, 150, 900, 470, 1, 1, 6, "10㎝"_sj);
  Brace(900, 150, 900, 470, 1, -1, 6, "x+4");
  EXPECT_TRUE(Matches("braces_with_labels", kWithText));
}

// The regular heptagon of the chapter problems, lettered A to G.
TEST_F(FigurePictures, LabelledPolygon) {
  for (int k = 1; k <= 7; ++k) {
    Num t = (90 + (k - 1) * 360.0f / 7) * 3.14159f / 180;
    G_A(k, 1) = 950 + 200 * Cos(t);
    G_A(k, 2) = 330 - 200 * Sin(t);
  }
  KAKU = 7, SIZE1 = 5, CCC2 = 0, CCC1 = 3, NAGASA = 20, AAAX = -10;
  AAA_S = "A";
  DrawPolygon();
  // And the square of the moving-point lesson.
  const Num square[4][2] = {{150, 120}, {150, 480}, {510, 480}, {510, 120}};
  for (int k = 0; k < 4; ++k) G_A(k + 1, 1) = square[k][0], G_A(k + 1, 2) = square[k][1];
  KAKU = 4, CCC1 = 0;
  AAA_S = "A";
  DrawPolygon();
  EXPECT_TRUE(Matches("labelled_polygon", kWithText));
}

// The applications lesson's plane with y = x + 2, beside a gridded plane with a
// parabola and a point.
TEST_F(FigurePictures, CoordinatePlaneWithGraph) {
  FE_S_SETDRAWWIDTH(5);
  GGX = 792, GGY = 60, AA1 = -3, AA2 = 7, BB1 = -1, BB2 = 8, SIZE = 40, CCC2 = 0;
  DrawCoordinatePlane();
  IROIRO = 3, AA = 1, BB = 2, CCC3 = 0, AAA_S = "";
  PlotGraph();

  GGX = 60, GGY = 100, AA1 = -6, AA2 = 6, BB1 = -2, BB2 = 9, SIZE = 24, CCC2 = 1;
  DrawCoordinatePlane();
  FE_S_SETDRAWWIDTH(3);
  IROIRO = 2, AA = 0.5f, BB = 0, CCC3 = 3, AAA_S = "y=0.5x^2";
  KASANARIX = 10;
  PlotGraph();
  XG = 2, YG = 2, R = 6, CCC3 = 5, AAA_S = "P";
  PlotPoint();
  EXPECT_TRUE(Matches("coordinate_plane_with_graph", kWithText));
}

// The second-half lesson's system with its brace, and the column subtraction.
TEST_F(FigurePictures, LeftBraceAndStackedEquations) {
  X = 44, Y = 210, HABA = 100, CCC1 = 3;
  DrawLeftBrace();
  CCC1 = 0;
  X = 44 + 44, Y = 210;
  AA_S = "2a+b=-4…①"_sj;
  DrawMathText();
  X = 44 + 44, Y = 260;
  AA_S = "3a+b=-9…②"_sj;
  DrawMathText();
  CCC1 = 0, CCC2 = 0;
  A1_S = "2a+b=-4", A2_S = "3a+b=-9", ENZAN_S = "-";
  X = 572, Y = 210, TAKASA = 50;
  DrawStackedEquations();
  CCC1 = 0;
  X = 572 + 66, Y = YI1 + 60;
  AA_S = "-a  =5";
  DrawMathText();
  EXPECT_TRUE(Matches("left_brace_and_stacked_equations", kWithText));
}

}  // namespace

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

}  // namespace

// The dotted dimension brace over a segment and its label at the apex.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;

// Brace sets the segment ends O and A, the bulge TAKASA, the side HOUKOU and the angle step HABA.
// The dots are drawn in CCC2 and the label in CCC1.
class DimensionArcTest : public FigureTest {
 protected:
  void Brace(Num ox, Num oy, Num ax, Num ay, Num takasa, Num houkou, Num haba, const Str& label = "5m") {
    ZX0 = ox, ZY0 = oy, ZX1 = ax, ZY1 = ay;
    TAKASA = takasa, HOUKOU = houkou, HABA = haba;
    CCC2 = 3, CCC1 = 5;
    AAA_S = label;
    DrawDimensionArc();
  }
  void ExpectDots(const std::vector<platform::Pt>& expected) {
    auto dots = Circles();
    ASSERT_EQ(dots.size(), expected.size());
    for (std::size_t i = 0; i < dots.size(); ++i) EXPECT_AT(dots[i].points[0], expected[i].x, expected[i].y, 0.01) << "dot " << i;
  }
};

// TAKASA 1 becomes 16. Dots fall every 45 degrees from 180 to 360 on a half-ellipse of half-length
// 100 and height 16, for example 225 gives (200 - 70.71, 200 + 11.31). HOUKOU 1 starts at O and
// bulges down, while -1 starts at A and bulges up.
TEST_F(DimensionArcTest, DotsApexAndLabelOnEitherSide) {
  struct Case {
    Num houkou;
    std::vector<platform::Pt> dots;
    platform::Pt apex;
    Num label_y;  // the label's top, 3 units off the apex
  } cases[] = {
      {1, {{100, 200}, {129.29f, 211.31f}, {200, 216}, {270.71f, 211.31f}, {300, 200}}, {200, 216}, 216 + 3},
      {-1, {{300, 200}, {270.71f, 188.69f}, {200, 184}, {129.29f, 188.69f}, {100, 200}}, {200, 184}, 184 - 3 - 44},
      // HOUKOU 0 bulges like -1 but its label hangs between the apex and the segment.
      {0, {{300, 200}, {270.71f, 188.69f}, {200, 184}, {129.29f, 188.69f}, {100, 200}}, {200, 184}, 184 + 3},
  };
  const Num w = LabelWidth("5m");
  for (const Case& c : cases) {
    host.calls.clear();
    host.texts.clear();
    Brace(100, 200, 300, 200, 1, c.houkou, 45);
    ExpectDots(c.dots);
    EXPECT_AT((platform::Pt{ZX0, ZY0}), c.apex.x, c.apex.y, 0.01);
    EXPECT_AT((platform::Pt{ZX, ZY}), c.apex.x, c.apex.y, 0.01);
    EXPECT_AT(TextReading("5m"), 200 - w / 2, c.label_y, 0.01) << "HOUKOU " << c.houkou;
    // The normalised bulge is kept, and ZX1..ZY2 hold O and A.
    EXPECT_EQ(TAKASA, 16);
    EXPECT_EQ(ZX1, 100);
    EXPECT_EQ(ZY1, 200);
    EXPECT_EQ(ZX2, 300);
    EXPECT_EQ(ZY2, 200);
    EXPECT_EQ(HOUKOU, c.houkou);
  }
}

// The dots are full circles (start and end 0) drawn with the current pen, which stays 2
// afterwards.
TEST_F(DimensionArcTest, DotsAreSmallFilledCirclesInTheLineColourAndPen) {
  FE_S_SETDRAWWIDTH(2);
  Brace(100, 200, 300, 200, 1, 1, 45);
  for (const auto& dot : Circles()) {
    EXPECT_EQ(dot.radius, 0.5f);
    EXPECT_EQ(dot.colour, 3);
    EXPECT_TRUE(dot.filled);
    EXPECT_EQ(dot.fill, 3);
    EXPECT_EQ(dot.start, 0);
    EXPECT_EQ(dot.end, 0);
    EXPECT_EQ(dot.width, 2);
  }
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 2);
  EXPECT_EQ(TextReading("5m").colour, 5);
}

// Exchanging O and A turns the same HOUKOU to the other side, putting the apex at 200 - 16.
TEST_F(DimensionArcTest, ExchangingTheEndsBulgesToTheOtherSide) {
  Brace(300, 200, 100, 200, 1, 1, 45);
  EXPECT_NEAR(ZY0, 184, 0.01);
}

// For a vertical segment the apex sits at mid-height 180, 16 to the left for HOUKOU 1 or to the
// right for -1. The label is centred on it in y.
TEST_F(DimensionArcTest, VerticalSegmentBulgesSideways) {
  const Num w = LabelWidth("x");
  Brace(100, 100, 100, 260, 1, 1, 10, "x");
  EXPECT_AT((platform::Pt{ZX0, ZY0}), 84, 180, 0.01);
  EXPECT_AT(TextReading("x"), 84 - 3 - w, 180 - 22, 0.01);  // to the left, 3 units off the apex
  host.texts.clear();
  Brace(100, 100, 100, 260, 1, -1, 10, "x");
  EXPECT_AT((platform::Pt{ZX0, ZY0}), 116, 180, 0.01);
  EXPECT_AT(TextReading("x"), 116 + 3, 180 - 22, 0.01);  // to the right
}

// Positive bulges under 16 are multiplied by 16 (1 → 16, 15.5 → 248). Negative ones only lose
// their sign, and 0, 16 and 20 stay as given.
TEST_F(DimensionArcTest, BulgeIsNormalisedInPlace) {
  struct Case {
    Num given, normalised;
  } cases[] = {{16, 16}, {15.5f, 248}, {-15, 15}, {-0.5f, 0.5f}, {20, 20}, {1, 16}, {0, 0}};
  for (const Case& c : cases) {
    host.calls.clear();
    Brace(100, 200, 300, 200, c.given, 1, 90);
    EXPECT_EQ(TAKASA, c.normalised) << c.given;
    EXPECT_NEAR(ZY, 200 + c.normalised, 0.01) << c.given;  // the apex stands the bulge off
  }
}

TEST_F(DimensionArcTest, ZeroBulgeLaysTheDotsOnTheSegment) {
  Brace(100, 200, 300, 200, 0, 1, 45);
  ExpectDots({{100, 200}, {129.29f, 200}, {200, 200}, {270.71f, 200}, {300, 200}});
}

// With step 7 the dots go from 180 to 355, which is 25 steps and 26 dots. The next angle, 362,
// passes 360 and stops the loop.
TEST_F(DimensionArcTest, StepSetsTheDotCount) {
  Brace(100, 200, 300, 200, 1, 1, 7);
  auto dots = Circles();
  ASSERT_EQ(dots.size(), 26u);
  EXPECT_AT(dots.front().points[0], 100, 200, 0.01);
  // The last dot, at 355 degrees, falls short of A.
  EXPECT_NEAR(dots.back().points[0].x, 200 + 100 * std::cos(Radians(355)), 0.01);
  EXPECT_LT(dots.back().points[0].x, 300);

  // A step of 200 leaves only the starting dot: O for HOUKOU 1, A for -1.
  for (Num houkou : {1.0f, -1.0f}) {
    host.calls.clear();
    Brace(100, 200, 300, 200, 1, houkou, 200);
    ASSERT_EQ(Circles().size(), 1u);
    EXPECT_AT(Circles()[0].points[0], houkou > 0 ? 100 : 300, 200, 0.01);
  }
}

TEST_F(DimensionArcTest, StepThatCannotAdvanceDrawsTheFirstDotOnly) {
  // 1e-6 is lost when added to 180 in single precision.
  for (Num step : {0.0f, -3.0f, 1e-6f}) {
    // The step is always zero, negative or too small to advance, so the loop must still end after
    // drawing one dot.
    host.calls.clear();
    Brace(100, 200, 300, 200, 1, 1, step);
    ASSERT_EQ(Circles().size(), 1u) << step;
    EXPECT_AT(Circles()[0].points[0], 100, 200, 0.01);
    EXPECT_NEAR(ZY0, 216, 0.01) << "the apex and label still follow";
  }
}

// When O equals A, no dots are drawn and no error is raised. The label is placed, then AAAX, AAAY,
// ITI, NAGASA and AAA_S are reset, while HOUKOU is kept.
TEST_F(DimensionArcTest, EqualEndsDrawNoDotsButStillPlaceTheLabel) {
  // The moving-point figures at their first and last frames: every side and bulge.
  const Num w = LabelWidth("6-x");
  for (Num houkou : {1.0f, -1.0f, 0.0f}) {
    for (Num takasa : {1.0f, -30.0f, 20.0f}) {
      host.calls.clear();
      host.texts.clear();
      AAAX = 8;
      AAAY = -30;
      ITI = -1;
      NAGASA = 12;
      EXPECT_EQ(ErrorCodeOf([&] { Brace(150, 250, 150, 250, takasa, houkou, 5, "6-x"); }), 0)
          << houkou << " " << takasa;
      EXPECT_TRUE(Circles().empty());
      EXPECT_EQ(ZX0, 150);
      EXPECT_EQ(ZY0, 250);
      EXPECT_EQ(ZX, 150);
      EXPECT_EQ(ZY, 250);
      // Both rays lie on the point, so the label stands against it on its left, shifted
      // by the nudges the caller gave.
      EXPECT_AT(TextReading("6-x"), 150 - w + 8, 250 - 22 - 30, 0.01);
      EXPECT_EQ(AAAX, 0);
      EXPECT_EQ(AAAY, 0);
      EXPECT_EQ(ITI, 0);
      EXPECT_EQ(NAGASA, 0);
      EXPECT_EQ(AAA_S, "");
      EXPECT_EQ(HOUKOU, houkou);
    }
  }
}

// An empty label writes no text, but its shift and NAGASA are still reset and PI is still stored.
TEST_F(DimensionArcTest, EmptyLabelStillResetsItsShifts) {
  AAAY = -30;
  Brace(100, 200, 300, 200, 1, 1, 45, "");
  EXPECT_TRUE(PageTexts().empty());
  EXPECT_EQ(AAAY, 0);
  EXPECT_EQ(NAGASA, 0);
  EXPECT_EQ(PI, 3.14159f);
}

}  // namespace

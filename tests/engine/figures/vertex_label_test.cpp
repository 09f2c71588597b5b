// Labels pushed out of a point along the mid-direction of two rays.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;
using namespace eng::literals;

class VertexLabelTest : public FigureTest {
 protected:
  // O = (400, 300) with rays whose mid-direction is `degrees` (0, 90, 180 or 270).
  void RaysWithMidDirection(int degrees) {
    ZX0 = 400, ZY0 = 300;
    ITI = 0;
    switch (degrees) {
      case 0: ZX1 = 500, ZY1 = 300, ZX2 = 500, ZY2 = 300; break;
      case 90: ZX1 = 500, ZY1 = 300, ZX2 = 300, ZY2 = 300; break;
      case 180: ZX1 = 300, ZY1 = 300, ZX2 = 300, ZY2 = 300; break;
      default: ZX1 = 500, ZY1 = 300, ZX2 = 300, ZY2 = 300, ITI = -1; break;
    }
  }
  // The label's top-left corner, from where the drawer left the pen.
  platform::Pt DrawnCorner(const Str& label) const {
    return {X - LabelWidth(label), Y};
  }
};

TEST_F(VertexLabelTest, BoxStandsTheDistanceOffAlongEachAxis) {
  const Str label = "20cm";
  const Num w = LabelWidth(label);
  struct Case {
    int degrees;
    Num distance;
    Num x, y;  // the corner relative to O
  } cases[] = {
      {0, 10, 10, -22},
      {90, 10, -w / 2, -54},
      {180, 0, -w, -22},
      {270, 0, -w / 2, 0},
  };
  for (const Case& c : cases) {
    RaysWithMidDirection(c.degrees);
    NAGASA = c.distance;
    AAA_S = label;
    PlaceVertexLabel();
    EXPECT_AT(DrawnCorner(label), 400 + c.x, 300 + c.y, 0.01) << c.degrees << " degrees";
    EXPECT_AT(TextReading(label), 400 + c.x, 300 + c.y, 0.01) << c.degrees << " degrees";
    host.texts.clear();
  }
}

TEST_F(VertexLabelTest, AFractionMakesTheBoxTaller) {
  const Str label = "\xC0" "1/2" "\xC0";
  RaysWithMidDirection(90);
  NAGASA = 10;
  AAA_S = label;
  PlaceVertexLabel();
  EXPECT_NEAR(Y, 300 - 90, 0.01);
  EXPECT_EQ(N1, 1);
  EXPECT_EQ(DY, 40);
}

TEST_F(VertexLabelTest, OtherSideGoesBelow) {
  RaysWithMidDirection(90);
  AAA_S = "x";
  PlaceVertexLabel();
  EXPECT_NEAR(Y, 300 - 44, 0.01);  // above O
  RaysWithMidDirection(90);
  ITI = -1;
  AAA_S = "x";
  PlaceVertexLabel();
  EXPECT_NEAR(Y, 300, 0.01);  // below O
}

TEST_F(VertexLabelTest, ShiftsApplyToOneLabelOnly) {
  RaysWithMidDirection(0);
  AAA_S = "x";
  AAAX = 8;
  AAAY = -30;
  PlaceVertexLabel();
  EXPECT_AT(DrawnCorner("x"), 408, 248, 0.01);
  RaysWithMidDirection(0);
  AAA_S = "x";
  PlaceVertexLabel();
  EXPECT_AT(DrawnCorner("x"), 400, 278, 0.01);
}

TEST_F(VertexLabelTest, OneShotParametersAreResetEvenForAnEmptyLabel) {
  for (const Str& label : {Str("5m"), Str(""), "①"_sj}) {
    RaysWithMidDirection(270);
    AAA_S = label;
    ITI = -1;
    NAGASA = 12;
    AAAX = 8;
    AAAY = -30;
    PlaceVertexLabel();
    EXPECT_EQ(ITI, 0);
    EXPECT_EQ(NAGASA, 0);
    EXPECT_EQ(AAAX, 0);
    EXPECT_EQ(AAAY, 0);
    EXPECT_EQ(AAA_S, "");
  }
  EXPECT_EQ(PageTexts().size(), 2u);  // nothing for the empty label
}

TEST_F(VertexLabelTest, TallBracketsInBothMeasureAndDrawing) {
  // What "(x)" looks like drawn with tall brackets at the label's place.
  RaysWithMidDirection(0);
  KAKKO = 1;
  X = 400, Y = 300 - 22, CCC1 = 4, AA_S = "(x)";
  DrawMathText();
  auto page_glyphs = [&] {
    std::vector<DrawCall> out;
    for (const auto& c : host.calls)
      if (c.points[0].y < 1700) out.push_back(c);
    return out;
  };
  auto tall = page_glyphs();
  host.calls.clear();
  KAKKO = 1;
  AAA_S = "(x)";
  PlaceVertexLabel();  // measuring clears the switch; the label puts it back to draw
  auto drawn = page_glyphs();
  ASSERT_EQ(drawn.size(), tall.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].kind, tall[i].kind) << i;
    EXPECT_EQ(drawn[i].text, tall[i].text) << i;
    EXPECT_EQ(drawn[i].mag_y, tall[i].mag_y) << i;
    EXPECT_AT(drawn[i].points[0], tall[i].points[0].x, tall[i].points[0].y, 0.01) << i;
  }
  EXPECT_EQ(KAKKO1, 1);
}

}  // namespace

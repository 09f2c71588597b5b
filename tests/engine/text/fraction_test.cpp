// Stacked fractions: bar, part places and the geometry left for the lessons, the
// root bar of a tall root across a fraction, and the bodies outside the markup.
#include <gtest/gtest.h>

#include <array>

#include "tests/engine/text/text_test_support.h"

namespace {

using namespace eng;
using namespace text_tests;

class Fraction : public ::testing::Test {
 protected:
  testing_support::EngineFixture engine;
  RecordingHost& host = engine.host;
};

struct GeometryCase {
  const char* text;  // drawn from (100, 200)
  float bar_start;   // XT
  float length;      // NAGA
  float num_x, num_y, den_x, den_y;
  float end_x;
};

TEST_F(Fraction, GeometryOfEachFraction) {
  const GeometryCase cases[] = {
      {"ﾀ3/4ﾀ", 100, 32, 100, 190, 100, 228, 132},
      {"ﾀ5/16ﾀ", 100, 64, 116, 190, 100, 228, 164},
      {"ﾀ12/34ﾀ", 100, 64, 100, 190, 100, 228, 164},                       // equal parts: no shift
      {"#ﾀ5/16ﾀﾝ", 132, 64, 148, 190, 132, 228, 196},
      {"x=ﾀ-b@!b^2-4acﾝ/2aﾀ", 159, 312, 159, 190, 283, 236, 471},          // body holds "!"
      {"=ﾀb^2-4ac/4a^2ﾀ", 132, 184, 132, 190, 180, 236, 316},              // denominator holds "^"
      {"@ﾀ!13ﾝ/6ﾀ", 127, 90, 127, 190, 156, 236, 217},
      {"ﾀ!2/√3ﾀ", 100, 58, 100, 190, 100, 244, 158},                       // both: 28 + 8 + 8
      {"ﾀ!2/!3ﾀ", 100, 58, 100, 190, 100, 236, 158},  // the denominator is searched for "√" only
      {"ﾀ1/2/3ﾀ", 100, 102, 135, 190, 100, 228, 202},                       // later "/" is "÷"
  };
  for (const GeometryCase& c : cases) {
    ResetSharedState();
    CreateSharedArrays();
    EXPECT_FLOAT_EQ(DrawMath(c.text), c.end_x) << c.text;
    EXPECT_FLOAT_EQ(XT, c.bar_start) << c.text;
    EXPECT_FLOAT_EQ(YT, 200) << c.text;
    EXPECT_FLOAT_EQ(NAGA, c.length) << c.text;
    EXPECT_FLOAT_EQ(BSEN, 225) << c.text;
    EXPECT_FLOAT_EQ(TBSIYAKX, c.num_x) << c.text;
    EXPECT_FLOAT_EQ(TBSIYAKY, c.num_y) << c.text;
    EXPECT_FLOAT_EQ(TBBOYAKX, c.den_x) << c.text;
    EXPECT_FLOAT_EQ(TBBOYAKY, c.den_y) << c.text;
    EXPECT_EQ(BUN, 0) << c.text;
    EXPECT_FLOAT_EQ(Y, 200) << c.text;
  }
}

TEST_F(Fraction, BarAndPartsAreDrawnWhereTheGeometrySays) {
  FE_S_SETDRAWWIDTH(2);
  DrawMath("ﾀ5/16ﾀ");
  auto lines = InView(host, DrawCall::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].width, 4);
  // The bar spans XT .. XT+NAGA less its round caps and a unit: its ink stays a unit
  // clear of what stands right before and after the fraction.
  EXPECT_FLOAT_EQ(lines[0].points[0].x, 103);
  EXPECT_FLOAT_EQ(lines[0].points[1].x, 161);
  EXPECT_FLOAT_EQ(lines[0].points[0].y, 225);
  auto glyphs = InView(host, DrawCall::kText);
  ASSERT_EQ(glyphs.size(), 3u);  // denominator first, then the numerator
  EXPECT_EQ(glyphs[0].text, "1");
  EXPECT_FLOAT_EQ(glyphs[0].points[0].x, 100);
  EXPECT_FLOAT_EQ(glyphs[0].points[0].y, 228);
  EXPECT_EQ(glyphs[1].text, "6");
  EXPECT_FLOAT_EQ(glyphs[1].points[0].x, 132);
  EXPECT_EQ(glyphs[2].text, "5");
  EXPECT_FLOAT_EQ(glyphs[2].points[0].x, 116);
  EXPECT_FLOAT_EQ(glyphs[2].points[0].y, 190);
  for (const DrawCall& g : glyphs) EXPECT_EQ(g.mag_x, 4);  // the small size
  EXPECT_FLOAT_EQ(FE_S_GETDRAWWIDTH(), 2);
}

TEST_F(Fraction, TallRootBarRunsAcrossTheFractionOnly) {
  DrawMath("#ﾀ5/16ﾀﾝ=3");
  auto lines = InView(host, DrawCall::kLine);
  std::vector<DrawCall> root_bars;
  for (const DrawCall& l : lines)
    if (l.points[0].y == 186) root_bars.push_back(l);
  ASSERT_EQ(root_bars.size(), 1u);  // the parts draw none of it, and "=3" comes after "ﾝ"
  EXPECT_FLOAT_EQ(root_bars[0].points[0].x, 132);
  EXPECT_FLOAT_EQ(root_bars[0].points[1].x, 196);
  EXPECT_EQ(root_bars[0].width, 3);
  EXPECT_EQ(HROOT, 0);
}

TEST_F(Fraction, TallRootOverAFractionAndOnContinuesFromTheNumerator) {
  DrawMath("#ﾀ5/16ﾀ+1ﾝ");
  // After the fraction the bar's start is the numerator's right end (148 + 32), so
  // the bar over "+1" joins the one across the fraction without a gap.
  float max_end = 0;
  for (const DrawCall& l : InView(host, DrawCall::kLine)) {
    if (l.points[0].y != 186) continue;
    EXPECT_LE(l.points[0].x, 196);
    max_end = std::max(max_end, l.points[1].x);
  }
  EXPECT_FLOAT_EQ(max_end, 196 + 27 + 27);
}

TEST_F(Fraction, RootBeforeAFractionPutsItsBarOverEachPart) {
  DrawMath("!ﾀ3/4ﾀﾝ");  // sign to 128
  std::vector<float> bar_ys;
  for (const DrawCall& l : InView(host, DrawCall::kLine))
    if (l.width == 3) bar_ys.push_back(l.points[0].y);
  // No bar across the fraction: one over the denominator (228 - 4), one over the
  // numerator (190 - 4).
  ASSERT_EQ(bar_ys.size(), 2u);
  EXPECT_FLOAT_EQ(bar_ys[0], 224);
  EXPECT_FLOAT_EQ(bar_ys[1], 186);
}

TEST_F(Fraction, PendingRaiseIsUsedUpByTheMeasuring) {
  DrawMath("^");
  DrawMath("ﾀ12/3ﾀ");
  EXPECT_FLOAT_EQ(NAGA, 24 + 32);  // the numerator measured with the exponent's advance
  EXPECT_EQ(JYOU, 0);
  for (const DrawCall& g : InView(host, DrawCall::kText)) EXPECT_EQ(g.mag_x, 4);  // none raised
}

TEST_F(Fraction, SmallModeEndsWithTheFraction) {
  BUN = 1;
  X = 100;
  Y = 200;
  AA_S = Sj("1+ﾀ1/2ﾀ+1");
  DrawMathText();
  EXPECT_EQ(BUN, 0);
  EXPECT_FLOAT_EQ(X, 100 + 32 + 32 + 32 + 27 + 27);  // after the fraction: normal size
}

TEST_F(Fraction, GeometryStaysUntilTheNextFraction) {
  DrawMath("ﾀ5/16ﾀ");
  DrawMath("x+1", 300, 400);
  EXPECT_FLOAT_EQ(XT, 100);
  EXPECT_FLOAT_EQ(NAGA, 64);
}

// A body without "/" is all denominator, over an empty numerator: never an error.
TEST_F(Fraction, BodyWithoutSlashIsADenominator) {
  EXPECT_FLOAT_EQ(DrawMath("ﾀ34ﾀ"), 164);
  EXPECT_FLOAT_EQ(NAGA, 64);
  EXPECT_FLOAT_EQ(TBBOYAKX, 100);
  EXPECT_FLOAT_EQ(TBBOYAKY, 228);
  EXPECT_FLOAT_EQ(TBSIYAKX, 132);
  std::string shown;
  for (const DrawCall& g : InView(host, DrawCall::kText)) shown += g.text;
  EXPECT_EQ(shown, "34");
}

// The denominator's tests look at characters: the trail byte 5E of "タ" is no "^".
TEST_F(Fraction, DoubleByteTrailIsNoRaiseInTheDenominator) {
  ASSERT_EQ(Sj("タ"), "\x83\x5E");
  DrawMath("ﾀ1/タﾀ");
  EXPECT_FLOAT_EQ(TBBOYAKY, 228);
  DrawMath("ﾀ1/タ^2ﾀ");
  EXPECT_FLOAT_EQ(TBBOYAKY, 236);
}

// "#" inside a body is an ordinary glyph, measured as it is drawn: no tall root
// opens, so no bar runs across the fraction or into later texts.
TEST_F(Fraction, TallRootMarkInsideABodyIsAGlyph) {
  EXPECT_FLOAT_EQ(DrawMath("ﾀ#/2ﾀ"), 132);
  EXPECT_EQ(HROOT, 0);
  EXPECT_TRUE(host.Of(DrawCall::kPolygon).empty());  // no tall sign, not even in the measuring
  bool hash_drawn = false;
  for (const DrawCall& g : InView(host, DrawCall::kText)) hash_drawn |= g.text == "#";
  EXPECT_TRUE(hash_drawn);
  host.calls.clear();
  DrawMath("5", 132);
  EXPECT_TRUE(host.Of(DrawCall::kLine).empty());
}

// A root opened in a part and left open ends with its part: no bar reaches back to
// where the parts were measured, and none runs on past the fraction.
TEST_F(Fraction, RootLeftOpenInAPartEndsWithThePart) {
  struct Case {
    const char* text;  // from x 500
    float end_x;
    float numerator_bar_end;  // 0: none over the numerator
  };
  const Case cases[] = {
      {"ﾀ!3/4ﾀ", 558, 558},    // small sign 26 + "3" 32 over "4"
      {"ﾀ3/!4ﾀ", 558, 0},
      {"ﾀ!2/√3ﾀ", 558, 558},
      {"ﾀ!1ﾝ2/4ﾀ", 590, 558},  // a closed root is left as it is
  };
  for (const Case& c : cases) {
    ResetSharedState();
    CreateSharedArrays();
    host.calls.clear();
    EXPECT_FLOAT_EQ(DrawMath(c.text, 500), c.end_x) << c.text;
    EXPECT_EQ(HROOT, 0) << c.text;
    float numerator_bar_end = 0;
    for (const DrawCall& l : InView(host, DrawCall::kLine)) {
      EXPECT_GE(l.points[0].x, 500) << c.text;
      EXPECT_LE(l.points[1].x, c.end_x) << c.text;
      if (l.width == 3 && l.points[0].y == 184) numerator_bar_end = std::max(numerator_bar_end, l.points[1].x);
    }
    EXPECT_FLOAT_EQ(numerator_bar_end, c.numerator_bar_end) << c.text;
    host.calls.clear();
    DrawMath("+1", c.end_x);
    for (const DrawCall& l : host.Of(DrawCall::kLine)) EXPECT_EQ(l.width, 5) << c.text;  // strokes, no bar
  }
}

// Measuring a part walks from x 0; a sign that moves the bar's start there ("&")
// must not leave it there for the parts drawn in place under the open root.
TEST_F(Fraction, MeasuringAPartLeavesTheBarStartInPlace) {
  EXPECT_FLOAT_EQ(DrawMath("!x+ﾀ&1/2ﾀﾝ", 500), 650);
  std::vector<std::array<float, 3>> bars;  // x from, x to, y
  for (const DrawCall& l : InView(host, DrawCall::kLine))
    if (l.width == 3) bars.push_back({l.points[0].x, l.points[1].x, l.points[0].y});
  const std::vector<std::array<float, 3>> expected = {
      {528, 555, 196}, {528, 582, 196},  // over "x" and "+"
      {528, 632, 224},                   // over the denominator "2", from where the bar began
      {618, 650, 186},                   // over the numerator's "1", after the sign
  };
  EXPECT_EQ(bars, expected);
}

TEST_F(Fraction, BarShorterThanItsInsetsShrinksToItsMiddleAndKeepsThePen) {
  FE_S_SETDRAWWIDTH(2);
  DrawFractionBar(100, 225, 4, 5);
  auto lines = InView(host, DrawCall::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].width, 4);
  EXPECT_EQ(lines[0].colour, 5);
  EXPECT_FLOAT_EQ(lines[0].points[0].x, 102);
  EXPECT_FLOAT_EQ(lines[0].points[1].x, 102);
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 2);
}

TEST_F(Fraction, EmptyPartsShowNothing) {
  EXPECT_FLOAT_EQ(DrawMath("ﾀ/7ﾀ"), 132);
  EXPECT_FLOAT_EQ(DrawMath("ﾀﾀ"), 100);
  EXPECT_FLOAT_EQ(NAGA, 0);
}

}  // namespace

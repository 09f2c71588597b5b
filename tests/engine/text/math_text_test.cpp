// The formula drawer and its measuring: pen advances of every markup feature, the
// switches carried from one text to the next, re-entrant measuring, the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "tests/engine/text/text_test_support.h"

namespace {

using namespace eng;
using namespace text_tests;

class MathText : public ::testing::Test {
 protected:
  testing_support::EngineFixture engine;
  RecordingHost& host = engine.host;
};

struct AdvanceCase {
  const char* text;
  Num kakko;
  float end_x;  // pen from x 100
};

TEST_F(MathText, PenAdvanceOfEachFeature) {
  const AdvanceCase cases[] = {
      {"", 0, 100},
      {"x^2=ﾀ3/4ﾀ", 0, 215},          // 27 + 24 + 32 + 32
      {"@!5ﾝ", 0, 182},               // 27 + 28 + 27
      {"#5ﾝ", 0, 159},                // 32 + 27
      {"ﾀ", 0, 100},                  // only a fraction mark: nothing
      {"ﾝ", 0, 100},                  // only a root end: nothing
      {"^", 0, 100},
      {"\\", 0, 100},
      {"ﾀ3/4", 0, 181},               // unclosed: "3", "÷", "4"
      {"ﾀ5/16ﾀ", 0, 164},
      {"x^^2", 0, 151},               // two raises raise one glyph
      {"(x+ﾀ5/6ﾀ)\\2", 1, 264},       // tall brackets, fraction, small raise
      {"(x+ﾀ5/6ﾀ)\\2", 0, 264},       // plain brackets advance the same
      {"a.b", 0, 162},
      {"%'", 0, 124},
      {"l&", 0, 168},
      {"3-2+1", 0, 235},
      {"　タ", 0, 168},               // double-byte: 34 each
      {"x=ﾀ-b@!b^2-4acﾝ/2aﾀ", 0, 100 + 27 + 32 + 32 * 7 + 38 + 26 + 24},
      // x, +, 5/6, =, ±, tall sign, 13/36, =, ±, then a numerator of a small root over 13
      {"x+ﾀ5/6ﾀ=@#ﾀ13/36ﾀﾝ=@ﾀ!13ﾝ/6ﾀ", 0, 100 + 27 + 27 + 32 + 32 + 27 + 32 + 64 + 32 + 27 + 90},
      {"#ﾀ5/16ﾀﾝ", 0, 196},
      {" ", 0, 127},
  };
  for (const AdvanceCase& c : cases) {
    ResetSharedState();
    CreateSharedArrays();
    CCC1 = 4;
    KAKKO = c.kakko;
    EXPECT_FLOAT_EQ(DrawMath(c.text), c.end_x) << c.text;
    EXPECT_FLOAT_EQ(Y, 200) << c.text;
    EXPECT_EQ(AA_S, "") << c.text;
  }
}

// A minus or plus beside a stacked fraction stands on the axis of its bar (25 below
// the line's top) with 3.5 units between its round end and the bar's; elsewhere, and
// in the advances, nothing changes.
TEST_F(MathText, SignsBesideAFractionStandOnItsBarsAxis) {
  struct Case {
    const char* text;
    std::array<float, 4> sign;  // the first width-5 stroke
  };
  const Case cases[] = {
      {"-ﾀ1/3ﾀ", {104, 225, 119, 225}},                 // before: ends 8 short of the bar
      {"ﾀ1/3ﾀ-2", {140, 225, 155, 225}},                // after: starts 8 past the bar's end
      {"ﾀ1/3ﾀ-ﾀ1/3ﾀ", {140, 225, 151, 225}},            // between two
      {"+ﾀ1/3ﾀ", {104, 225, 119, 225}},                 // and its upright at the middle
      {"-2", {104, 220, 123, 220}},                     // no fraction: as before
  };
  for (const Case& c : cases) {
    ResetSharedState();
    CreateSharedArrays();
    host.calls.clear();
    const Num end = DrawMath(c.text);
    std::vector<DrawCall> signs;
    for (const DrawCall& l : host.Of(DrawCall::kLine))
      if (l.width == 5) signs.push_back(l);
    ASSERT_FALSE(signs.empty()) << c.text;
    EXPECT_FLOAT_EQ(signs[0].points[0].x, c.sign[0]) << c.text;
    EXPECT_FLOAT_EQ(signs[0].points[0].y, c.sign[1]) << c.text;
    EXPECT_FLOAT_EQ(signs[0].points[1].x, c.sign[2]) << c.text;
    EXPECT_FLOAT_EQ(signs[0].points[1].y, c.sign[3]) << c.text;
    if (std::string(c.text)[0] == '+') {
      ASSERT_EQ(signs.size(), 2u);
      EXPECT_FLOAT_EQ(signs[1].points[0].x, 111.5f);
      EXPECT_FLOAT_EQ(signs[1].points[0].y, 216);
      EXPECT_FLOAT_EQ(signs[1].points[1].y, 234);
    }
    // The sign's advance stays 27.
    const float fractions = 32.0f * static_cast<float>(std::count(c.text, c.text + std::strlen(c.text), '/'));
    const float rest = std::string(c.text).back() == '2' ? 27 : 0;
    EXPECT_FLOAT_EQ(end, 100 + 27 + fractions + rest) << c.text;
  }
}

TEST_F(MathText, MarkOnlyTextsDrawNothing) {
  for (const char* text : {"", "ﾀ", "ﾝ", "^", "\\", "ﾀﾀ"}) {
    host.calls.clear();
    DrawMath(text);
    EXPECT_TRUE(Inked(host).empty()) << text;
  }
}

TEST_F(MathText, UnclosedFractionShowsADivision) {
  DrawMath("ﾀ3/4");
  // "3", the division sign's bar and two dots, "4": no fraction bar.
  auto glyphs = host.Of(DrawCall::kText);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].text, "3");
  EXPECT_EQ(glyphs[1].text, "4");
  auto strokes = host.Of(DrawCall::kLine);
  ASSERT_EQ(strokes.size(), 3u);
  for (const DrawCall& s : strokes) EXPECT_EQ(s.width, 5);
}

TEST_F(MathText, RaiseAtTheEndRaisesTheFirstGlyphOfTheNextText) {
  DrawMath("x^");
  EXPECT_EQ(JYOU, 1);
  host.calls.clear();
  DrawMath("2");
  auto glyphs = host.Of(DrawCall::kText);
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_EQ(glyphs[0].mag_y, 2);  // the exponent's cell
  EXPECT_EQ(JYOU, 0);
  DrawMath("(x+1)\\");
  EXPECT_EQ(JYOUK, 1);
  host.calls.clear();
  DrawMath("2");
  glyphs = host.Of(DrawCall::kText);
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_FLOAT_EQ(glyphs[0].points[0].y, 190);
  EXPECT_EQ(JYOUK, 0);
}

TEST_F(MathText, OpenRootCarriesItsBarIntoTheNextText) {
  Num end = DrawMath("!x");  // the sign ends at 128, "x" at 155
  EXPECT_EQ(HROOT, 1);
  end = DrawMath("+1ﾝ", end);  // "+" to 182, "1" to 209
  EXPECT_FLOAT_EQ(end, 209);
  EXPECT_EQ(HROOT, 0);
  auto lines = host.Of(DrawCall::kLine);
  float bar_end = 0;
  for (const DrawCall& l : lines) {
    if (l.width != 3) continue;  // the plus strokes are width 5
    EXPECT_FLOAT_EQ(l.points[0].x, 128);
    EXPECT_FLOAT_EQ(l.points[0].y, 196);
    EXPECT_FLOAT_EQ(l.points[1].y, 196);
    bar_end = std::max(bar_end, l.points[1].x);
  }
  EXPECT_FLOAT_EQ(bar_end, 209);
  // After the "ﾝ" no glyph gets a bar.
  host.calls.clear();
  DrawMath("3", end);
  EXPECT_TRUE(host.Of(DrawCall::kLine).empty());
  EXPECT_FLOAT_EQ(TXM, end + 27);
}

// A tall root left open after a fraction goes on over the next text without a gap:
// after the fraction its bar starts at the numerator's right end.
TEST_F(MathText, TallRootCarriesItsBarIntoTheNextText) {
  Num end = DrawMath("#ﾀ1/2ﾀ");  // sign to 132, fraction to 164
  EXPECT_EQ(HROOT, 22);
  EXPECT_FLOAT_EQ(TXM, 164);
  end = DrawMath("+1ﾝ", end);
  EXPECT_FLOAT_EQ(end, 218);
  EXPECT_EQ(HROOT, 0);
  std::vector<std::pair<float, float>> bars;
  for (const DrawCall& l : InView(host, DrawCall::kLine))
    if (l.points[0].y == 186) bars.emplace_back(l.points[0].x, l.points[1].x);
  const std::vector<std::pair<float, float>> expected = {{132, 164}, {164, 191}, {164, 218}};
  EXPECT_EQ(bars, expected);
}

// Bytes that form no proper character: a lead byte at the end of a text is one
// character of its own, a lead byte with any byte after it one double-byte character.
TEST_F(MathText, StrayLeadBytesAreOneCharacterEach) {
  struct Case {
    std::string bytes;
    float end_x;
    std::size_t glyphs;
  };
  const Case cases[] = {
      {"1\x81", 100 + 27 + 27, 2},
      {"\x81", 127, 1},
      {"\x81 2", 100 + 34 + 27, 2},     // 81 20 is a pair, though no character of the code page
      // 81 C0 is one character: no closing mark, so "1", "÷" (drawn as strokes) and
      // that character
      {"\xC0" "1/\x81\xC0", 100 + 27 + 27 + 34, 2},
  };
  for (const Case& c : cases) {
    host.calls.clear();
    X = 100;
    Y = 200;
    AA_S = c.bytes;
    DrawMathText();
    EXPECT_FLOAT_EQ(X, c.end_x) << testing::PrintToString(c.bytes);
    EXPECT_EQ(InView(host, DrawCall::kText).size(), c.glyphs) << testing::PrintToString(c.bytes);
  }
}

TEST_F(MathText, TallRootSignAndItsBar) {
  FE_S_SETDRAWWIDTH(2);
  EXPECT_FLOAT_EQ(DrawMath("#5ﾝ"), 159);
  auto polys = host.Of(DrawCall::kPolygon);
  ASSERT_EQ(polys.size(), 1u);
  const std::vector<platform::Pt> expected = {{104, 236}, {108, 224}, {116, 260}, {130, 186}, {138, 186}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(polys[0].points[i].x, expected[i].x);
    EXPECT_FLOAT_EQ(polys[0].points[i].y, expected[i].y);
  }
  EXPECT_EQ(polys[0].width, 3);
  auto bars = host.Of(DrawCall::kLine);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_FLOAT_EQ(bars[0].points[0].x, 132);
  EXPECT_FLOAT_EQ(bars[0].points[1].x, 159);
  EXPECT_FLOAT_EQ(bars[0].points[0].y, 186);
  EXPECT_EQ(HROOT, 0);
  EXPECT_FLOAT_EQ(FE_S_GETDRAWWIDTH(), 2);
}

TEST_F(MathText, PenWidthAndFontAfterAnyText) {
  for (const char* text : {"x+1", "#ﾀ5/16ﾀﾝ", "l=@!2ﾝ", "ﾀ-b/2aﾀ&"}) {
    FE_S_SETDRAWWIDTH(1);
    FE_S_SETFONTITALIC(0);
    DrawMath(text);
    EXPECT_FLOAT_EQ(FE_S_GETDRAWWIDTH(), 1) << text;
    EXPECT_EQ(CurrentFont().face, platform::Face::kGothic) << text;
    EXPECT_FLOAT_EQ(CurrentFont().size, 16) << text;
    EXPECT_FALSE(CurrentFont().bold) << text;
    EXPECT_FALSE(CurrentFont().italic) << text;
  }
}

TEST_F(MathText, MeasuringGivesTheWidthAndPutsEverythingBack) {
  struct Case {
    const char* text;
    float width;
  };
  const Case cases[] = {{"", 0}, {"x^2=ﾀ3/4ﾀ", 115}, {"#ﾀ5/16ﾀﾝ", 96}, {"①", 34}};
  for (const Case& c : cases) {
    host.calls.clear();
    X = 321;
    Y = 123;
    A_S = Sj(c.text);
    MeasureMathText();
    EXPECT_FLOAT_EQ(LLT, c.width) << c.text;
    EXPECT_FLOAT_EQ(X, 321);
    EXPECT_FLOAT_EQ(Y, 123);
    EXPECT_EQ(A_S, Sj(c.text));
    EXPECT_EQ(AA_S, "");
    // The noted position and text are the caller's again, whatever ran inside.
    EXPECT_FLOAT_EQ(XX1, 321) << c.text;
    EXPECT_FLOAT_EQ(YY1, 123) << c.text;
    EXPECT_EQ(AA1_S, Sj(c.text));
    EXPECT_TRUE(NothingDrawn(host)) << c.text;  // no ink anywhere
    EXPECT_TRUE(host.texts.empty()) << c.text;  // measuring is not traced
  }
}

TEST_F(MathText, MeasuringUsesUpAPendingRaise) {
  JYOU = 1;
  A_S = "12";
  MeasureMathText();
  EXPECT_FLOAT_EQ(LLT, 24 + 27);
  EXPECT_EQ(JYOU, 0);
}

TEST_F(MathText, EachTextIsTracedOnceAsGiven) {
  CCC1 = 3;
  DrawMath("x^2=ﾀ3/4ﾀ", 40, 60);
  DrawMath("", 0, 0);
  ASSERT_EQ(host.texts.size(), 2u);
  EXPECT_EQ(host.texts[0].routine, "DrawMathText");
  EXPECT_EQ(host.texts[0].text, Sj("x^2=ﾀ3/4ﾀ"));
  EXPECT_FLOAT_EQ(host.texts[0].x, 40);
  EXPECT_FLOAT_EQ(host.texts[0].y, 60);
  EXPECT_EQ(host.texts[0].colour, 3);
  EXPECT_EQ(host.texts[1].text, "");
}

TEST_F(MathText, DoubleByteCharactersAreNeverMarkup) {
  // "タ" is 83 5E and "澗" is 8A C0: neither the raise nor a fraction mark may be
  // read inside them.
  EXPECT_FLOAT_EQ(DrawMath("タ2"), 100 + 34 + 27);
  EXPECT_EQ(JYOU, 0);
  std::string text = Sj("ﾀ1/澗ﾀ");
  ASSERT_EQ(Sj("澗"), "\x8A\xC0");
  X = 100;
  Y = 200;
  AA_S = text;
  DrawMathText();
  EXPECT_FLOAT_EQ(NAGA, 38);  // the denominator is the one double-byte glyph
  EXPECT_FLOAT_EQ(X, 138);
}

}  // namespace

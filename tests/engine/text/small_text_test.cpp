// The small-text drawer, its measuring and its boxes.
#include <gtest/gtest.h>

#include "tests/engine/text/text_test_support.h"

namespace {

using namespace eng;
using namespace text_tests;

// `host` binds to `engine.host`, so it must stay declared after `engine`: members are initialised
// in declaration order.
class SmallText : public ::testing::Test {
 protected:
  testing_support::EngineFixture engine;
  RecordingHost& host = engine.host;

  // Only text calls are returned, and any at y 720 or below is flagged as out of view.
  std::vector<DrawCall> InView() const { return text_tests::InView(host, DrawCall::kText); }
};

// Expected pen of each glyph's text call, in order, and the advance the whole text leaves in X.
struct GlyphCase {
  const char* text;
  std::vector<float> xs, ys;  // pen at (100, 200)
  float width;
};

TEST_F(SmallText, GlyphPlacesAndAdvances) {
  // A space draws no call but advances: "a b" gives two glyphs, with "b" at 140 = 100 + 20 + 20
  // and width 60. "1.5" advances 20, 8 and 20, for 48; "(2)" starts 8 left of the pen.
  const GlyphCase cases[] = {
      {"(2)", {92, 112, 132}, {200, 200, 200}, 40},
      {"1.5", {100, 120, 128}, {200, 200, 200}, 48},
      {"x^2", {104, 120, 140}, {188, 200, 200}, 60},
      {"①y", {100, 130}, {200, 194}, 50},
      {"a b", {104, 140}, {188, 200}, 60},
  };
  for (const GlyphCase& c : cases) {
    // Cleared per case so each glyph count covers one text only.
    host.calls.clear();
    X = 100;
    Y = 200;
    AA_S = Sj(c.text);
    DrawSmallText();
    auto glyphs = InView();
    ASSERT_EQ(glyphs.size(), c.xs.size()) << c.text;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_FLOAT_EQ(glyphs[i].points[0].x, c.xs[i]) << c.text << " #" << i;
      EXPECT_FLOAT_EQ(glyphs[i].points[0].y, c.ys[i]) << c.text << " #" << i;
      EXPECT_TRUE(glyphs[i].font.bold);
    }
    // The pen ends moved by the width and AA_S is consumed. The glyphs were bold, yet the font is
    // back to plain, upright and size 16.
    EXPECT_FLOAT_EQ(X, 100 + c.width) << c.text;
    EXPECT_FLOAT_EQ(Y, 200);
    EXPECT_EQ(AA_S, "");
    EXPECT_FALSE(CurrentFont().bold);
    EXPECT_FLOAT_EQ(CurrentFont().size, 16);
    EXPECT_FALSE(CurrentFont().italic);
  }
}

// Each kind of glyph keeps its own size and magnification: "①" is size 15 at 2×2, the letter "x"
// italic Times 8 at 7×4, the digit Gothic at 3×2.
TEST_F(SmallText, SizesFacesAndMagnifications) {
  X = 0;
  Y = 100;
  AA_S = Sj("①x5");
  DrawSmallText();
  auto g = InView();
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].mag_x, 2);
  EXPECT_EQ(g[0].mag_y, 2);
  EXPECT_FLOAT_EQ(g[0].font.size, 15);
  EXPECT_EQ(g[1].font.face, platform::Face::kTimes);
  EXPECT_TRUE(g[1].font.italic);
  EXPECT_FLOAT_EQ(g[1].font.size, 8);
  EXPECT_EQ(g[1].mag_x, 7);
  EXPECT_EQ(g[1].mag_y, 4);
  EXPECT_EQ(g[2].font.face, platform::Face::kGothic);
  EXPECT_EQ(g[2].mag_x, 3);
  EXPECT_EQ(g[2].mag_y, 2);
}

TEST_F(SmallText, EmptyTextDrawsNothing) {
  // The font is made bold first, so the checks below show that an empty text still restores plain
  // type.
  FE_S_SETFONTBOLD(-1);
  X = 100;
  Y = 200;
  AA_S = "";
  DrawSmallText();
  EXPECT_TRUE(host.calls.empty());
  EXPECT_FLOAT_EQ(X, 100);
  EXPECT_FALSE(CurrentFont().bold);
  EXPECT_FLOAT_EQ(CurrentFont().size, 16);
}

TEST_F(SmallText, FormulaSwitchesAreNeitherUsedNorChanged) {
  JYOU = 1;
  HROOT = 1;
  KAKKO = 1;
  X = 0;
  Y = 100;
  // The width 140 is seven glyphs of 20, so ﾀ, "!" and "^" each take a full cell, and no line
  // means no fraction bar.
  AA_S = Sj("ﾀ1/2ﾀ!^");  // the marks are plain glyphs here
  DrawSmallText();
  EXPECT_FLOAT_EQ(X, 7 * 20);
  EXPECT_TRUE(host.Of(DrawCall::kLine).empty());
  EXPECT_EQ(JYOU, 1);
  EXPECT_EQ(HROOT, 1);
  EXPECT_EQ(KAKKO, 1);
}

// Measuring copies A_S into AA_S, puts its width into LLT (20 per letter here), and leaves "b" in
// A_S, its first character gone. It draws and traces nothing.
TEST_F(SmallText, MeasuringGivesTheWidth) {
  X = 33;
  Y = 44;
  A_S = "ab";
  MeasureSmallText();
  EXPECT_FLOAT_EQ(LLT, 40);
  EXPECT_FLOAT_EQ(X, 33);
  EXPECT_FLOAT_EQ(Y, 44);
  EXPECT_EQ(AA_S, "ab");
  EXPECT_EQ(A_S, "b");
  EXPECT_TRUE(NothingDrawn(host));
  EXPECT_TRUE(host.texts.empty());
}

struct BoxCase {
  Num haba, tate;
  const char* text;
  float text_x, text_y;
};

TEST_F(SmallText, OneLineBox) {
  // Horizontally the text is centred without rounding: (201 - 40) / 2 = 80.5 gives 180.5. The
  // expected tops fit 200 + INT(TATE / 2) - 13, so 45 gives 200 + 22 - 13 = 209 and 21 gives 197.
  const BoxCase cases[] = {
      {200, 60, "ab", 180, 217},
      {201, 60, "ab", 180.5f, 217},
      {200, 45, "ab", 180, 209},
      {200, 21, "ab", 180, 197},
      {200, 60, "abcdefghijkl", 100, 217},  // 240 wide: from the left edge
  };
  for (const BoxCase& c : cases) {
    host.calls.clear();
    X = 100;
    Y = 200;
    HABA = c.haba;
    TATE = c.tate;
    CCC2 = 3;
    CCC3 = 13;
    A_S = c.text;
    DrawSmallTextBox();
    auto boxes = host.Of(DrawCall::kBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].points[1].x, 100 + c.haba);
    EXPECT_FLOAT_EQ(boxes[0].points[1].y, 200 + c.tate);
    // The fill comes from CCC3.
    EXPECT_EQ(boxes[0].fill, 13);
    auto glyphs = InView();
    ASSERT_FALSE(glyphs.empty());
    // "a" is an italic letter, drawn 4 right and 12 up of its pen.
    EXPECT_FLOAT_EQ(glyphs[0].points[0].x - 4, c.text_x) << c.tate;
    EXPECT_FLOAT_EQ(glyphs[0].points[0].y + 12, c.text_y) << c.tate;
    // X ends at the box's right edge whatever the text's width.
    EXPECT_FLOAT_EQ(X, 100 + c.haba);
    EXPECT_FLOAT_EQ(Y, 200);
  }
}

TEST_F(SmallText, TwoLineBox) {
  X = 100;
  Y = 200;
  HABA = 200;
  TATE = 60;
  A1_S = "ab";
  A2_S = "cde";
  DrawTwoLineTextBox();
  auto glyphs = InView();
  ASSERT_EQ(glyphs.size(), 5u);
  // The two lines' tops are 30 apart (202, then 232), and each line is centred on its own: "cde"
  // is 60 wide, so (200 - 60) / 2 = 70 gives 170. LLT ends at 60, the width of "cde".
  EXPECT_FLOAT_EQ(glyphs[0].points[0].y + 12, 202);
  EXPECT_FLOAT_EQ(glyphs[2].points[0].y + 12, 232);
  EXPECT_FLOAT_EQ(glyphs[2].points[0].x - 4, 170);
  EXPECT_FLOAT_EQ(LLT, 60);
  EXPECT_FLOAT_EQ(X, 300);

  host.calls.clear();
  X = 100;
  A2_S = "";
  DrawTwoLineTextBox();
  glyphs = InView();
  ASSERT_EQ(glyphs.size(), 2u);
  // With no second line, the first takes the one-line box's top of 217.
  EXPECT_FLOAT_EQ(glyphs[0].points[0].y + 12, 217);
}

}  // namespace

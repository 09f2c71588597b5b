// The character tables and the plain-text drawer: display glyphs, 16-unit cells,
// raises shared with the formula drawer.
#include <gtest/gtest.h>

#include "tests/engine/text/text_test_support.h"

namespace {

using namespace eng;
using namespace text_tests;

// Checks ToFullWidthChar's table on B_S and the two plain drawers through the recording host.
// DrawPlainText consumes AA_S and moves X cell by cell; DrawGlyphs works on A_S, puts its end in
// XT and leaves X to its caller. Cases set the globals they rely on and clear host.calls first,
// since both persist between calls; a "^" left pending in JYOU is taken by the next text of either
// drawer.
class PlainText : public ::testing::Test {
 protected:
  testing_support::EngineFixture engine;
  RecordingHost& host = engine.host;

  std::vector<DrawCall> Glyphs() const { return host.Of(DrawCall::kText); }
};

// Both sides go through Sj before comparing; a key with no table entry, the empty key included,
// comes back unchanged.
struct TableCase {
  const char* key;    // UTF-8
  const char* glyph;  // UTF-8
};

TEST_F(PlainText, CharacterTablesGiveTheDisplayGlyph) {
  const TableCase cases[] = {
      {" ", "　"}, {"0", "０"}, {"9", "９"}, {"X", "Ｘ"}, {"Y", "Ｙ"}, {"A", "Α"}, {"B", "Ｂ"},
      {"W", "Ｗ"}, {"Z", "Ｚ"}, {"x", "χ"}, {"y", "ｙ"}, {"a", "ａ"}, {"w", "ｗ"}, {"*", "×"},
      {"/", "÷"}, {"+", "＋"}, {"-", "－"}, {"ﾀ", "―"}, {"=", "＝"}, {".", "．"}, {"?", "∽"},
      {"(", "（"}, {")", "）"}, {"!", "√"}, {"$", "≡"}, {"@", "±"}, {"&", "π"}, {"'", "∠"},
      {"[", "≦"}, {"]", "≧"}, {"<", "＜"}, {">", "＞"}, {",", "，"}, {"%", "°"}, {"~", "△"},
      {":", "："},
      // no entry: unchanged
      {"z", "z"}, {"#", "#"}, {"\\", "\\"}, {"^", "^"}, {"_", "_"}, {"|", "|"}, {"ﾝ", "ﾝ"},
      {"ｱ", "ｱ"}, {"タ", "タ"}, {"①", "①"}, {"", ""},
  };
  for (const TableCase& c : cases) {
    B_S = Sj(c.key);
    ToFullWidthChar();
    EXPECT_EQ(B_S, Sj(c.glyph)) << c.key;
  }
  // The two dashes are distinct code page 932 characters.
  B_S = Sj("ﾀ");
  ToFullWidthChar();
  EXPECT_EQ(B_S, "\x81\x5C");
  B_S = "-";
  ToFullWidthChar();
  EXPECT_EQ(B_S, "\x81\x7C");
}

// A blank cell still records a text call, with empty text, and counts among the glyphs.
struct CellCase {
  const char* text;
  std::vector<const char*> glyphs;  // drawn, in order ("" for a blank cell)
  std::vector<float> xs;            // cell x of each, pen at 100
  std::vector<float> ys;            // cell y of each, line at 200
  float end_x;
};

// Cells are 16 wide: the first text's eight cells end at 100 + 8 × 16 = 228. "." is drawn 4 left
// of its pen and takes no cell: in "1.5" it sits at 112 and "５" at 116.
TEST_F(PlainText, CellsOfEachText) {
  const CellCase cases[] = {
      {" ①導入　②意説",
       {"", "①", "導", "入", "　", "②", "意", "説"},
       {100, 116, 132, 148, 164, 180, 196, 212},
       {200, 200, 200, 200, 200, 200, 200, 200},
       228},
      {"P90 章の問題A",
       {"Ｐ", "９", "０", "", "章", "の", "問", "題", "Α"},
       {100, 116, 132, 148, 164, 180, 196, 212, 228},
       {200, 200, 200, 200, 200, 200, 200, 200, 200},
       244},
      {"x^2", {"χ", "2"}, {100, 116}, {200, 196}, 132},
      {"1.5", {"１", "．", "５"}, {100, 112, 116}, {200, 200, 200}, 132},
      {"z#_", {"z", "#", "_"}, {100, 116, 132}, {196, 196, 196}, 148},
      {"^３", {"３"}, {100}, {200}, 116},
      {"^ 2", {"", "２"}, {100, 116}, {200, 200}, 132},
      {"-./", {"－", "．", "÷"}, {100, 112, 116}, {200, 200, 200}, 132},
  };
  for (const CellCase& c : cases) {
    host.calls.clear();
    JYOU = 0;
    X = 100;
    Y = 200;
    AA_S = Sj(c.text);
    DrawPlainText();
    auto glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), c.glyphs.size()) << c.text;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_EQ(glyphs[i].text, Sj(c.glyphs[i])) << c.text << " #" << i;
      EXPECT_FLOAT_EQ(glyphs[i].points[0].x, c.xs[i]) << c.text << " #" << i;
      // y 196 is 4 above the line: the raised "2" of "x^2" and the three unlisted characters of
      // "z#_". A raise before "３" or a blank lifts nothing.
      EXPECT_FLOAT_EQ(glyphs[i].points[0].y, c.ys[i]) << c.text << " #" << i;
      EXPECT_EQ(glyphs[i].mag_x, 1);
      EXPECT_TRUE(glyphs[i].font.bold);
    }
    EXPECT_FLOAT_EQ(X, c.end_x) << c.text;
    EXPECT_FLOAT_EQ(Y, 200);
    EXPECT_EQ(AA_S, "");
    EXPECT_EQ(JYOU, 0) << c.text;
  }
}

TEST_F(PlainText, EmptyTextDrawsNothingAndKeepsTheFont) {
  FE_S_SETFONTBOLD(0);
  X = 100;
  AA_S = "";
  DrawPlainText();
  // Not even the font is set: bold stays off as the test left it.
  EXPECT_TRUE(host.calls.empty());
  EXPECT_FLOAT_EQ(X, 100);
  EXPECT_FALSE(CurrentFont().bold);
}

TEST_F(PlainText, DrawGlyphsOfABlankTextTakesOneEmptyCell) {
  for (const char* text : {"", "   "}) {
    host.calls.clear();
    X = 300;
    Y = 100;
    A_S = text;
    DrawGlyphs();
    EXPECT_TRUE(Inked(host).empty()) << '"' << text << '"';
    // One empty cell: XT = 300 + 16, whether the text is empty or all blanks.
    EXPECT_FLOAT_EQ(XT, 316);
    EXPECT_FLOAT_EQ(X, 300);  // DrawGlyphs leaves the pen to its caller
  }
}

// A direct call with a longer text obeys "^" itself and loses the text's blanks.
TEST_F(PlainText, DrawGlyphsTakesTheRaiseOfALongerText) {
  X = 100;
  Y = 200;
  A_S = "1 ^2";
  DrawGlyphs();
  // The blanks are removed from A_S itself; the raised "2" stays as given, not full-width, and is
  // left in B_S.
  EXPECT_EQ(A_S, "1^2");
  auto glyphs = Glyphs();
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].text, Sj("１"));
  EXPECT_EQ(glyphs[1].text, "2");
  EXPECT_FLOAT_EQ(glyphs[1].points[0].x, 116);
  EXPECT_FLOAT_EQ(glyphs[1].points[0].y, 196);
  EXPECT_FLOAT_EQ(XT, 132);
  EXPECT_FLOAT_EQ(X, 100);
  EXPECT_EQ(B_S, "2");
  EXPECT_EQ(JYOU, 0);
}

TEST_F(PlainText, RaiseAtTheEndWaitsForTheNextTextOfEitherDrawer) {
  X = 100;
  Y = 200;
  AA_S = "2^";
  DrawPlainText();
  EXPECT_EQ(JYOU, 1);
  // "2" takes one cell; the trailing "^" draws nothing and only sets JYOU.
  EXPECT_FLOAT_EQ(X, 116);
  host.calls.clear();
  // The formula drawer takes the raise: the "3" is an exponent (3 x 2 cell, advance 24).
  EXPECT_FLOAT_EQ(DrawMath("3", 116, 200), 140);
  auto glyphs = Glyphs();
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_EQ(glyphs[0].mag_y, 2);
  EXPECT_EQ(JYOU, 0);
}

TEST_F(PlainText, EachTextIsTracedOnceAsGiven) {
  X = 10;
  Y = 20;
  CCC1 = 9;
  AA_S = Sj("何かキーを押して下さい。");
  DrawPlainText();
  // The number-entry echo calls DrawGlyphs itself: that call is traced too.
  X = 50;
  A_S = "7";
  DrawGlyphs();
  // Each call adds one trace entry with routine, text, pen and colour (CCC1), the direct
  // DrawGlyphs call included.
  ASSERT_EQ(host.texts.size(), 2u);
  EXPECT_EQ(host.texts[0].routine, "DrawPlainText");
  EXPECT_EQ(host.texts[0].text, Sj("何かキーを押して下さい。"));
  EXPECT_FLOAT_EQ(host.texts[0].x, 10);
  EXPECT_EQ(host.texts[0].colour, 9);
  EXPECT_EQ(host.texts[1].routine, "DrawGlyphs");
  EXPECT_EQ(host.texts[1].text, "7");
}

}  // namespace

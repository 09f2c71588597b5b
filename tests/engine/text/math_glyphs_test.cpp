// The glyph renderer: each row's face, size, magnification, cell and advance, the
// signs, the strokes and the open root's bar.
#include <gtest/gtest.h>

#include <array>

#include "tests/engine/text/text_test_support.h"

namespace {

using namespace eng;
using namespace text_tests;
using platform::Face;

// Runs DrawMathGlyphs through the engine fixture's recording host and checks, per glyph, the text,
// line and polygon calls it records and how far it moves the pen X. The Draw helper sets BUN,
// KAKKO, JYOU and JYOUK, puts the pen at (100, 200) and loads A_S with the Sj form of a UTF-8
// text, so every expected coordinate is measured from that pen. The host keeps recording across a
// test, so looping tests clear host.calls per case and zero HROOT and TXM themselves. The tests
// also check what a run hands back: the Gothic 16 font, the caller's line width, and the switches
// it uses up.
class MathGlyphs : public ::testing::Test {
 protected:
  // host is bound to engine.host, so engine must stay declared first: members are built in
  // declaration order.
  testing_support::EngineFixture engine;
  RecordingHost& host = engine.host;

  // Draws a run at (100, 200) with the switches given.
  void Draw(const std::string& utf8, Num bun = 0, Num kakko = 0, Num jyou = 0, Num jyouk = 0) {
    // All four switches are written on every call, so a case's zeros clear whatever the case
    // before left; HROOT and TXM are not touched here.
    BUN = bun;
    KAKKO = kakko;
    JYOU = jyou;
    JYOUK = jyouk;
    X = 100;
    Y = 200;
    A_S = Sj(utf8);
    DrawMathGlyphs();
  }
};

// One expected glyph per row. The cell can sit away from the pen: "." is drawn at (97, 214), 3
// left of and 14 below the pen, yet advances 8.
struct RowCase {
  const char* text;
  Num bun, kakko, jyou, jyouk;
  const char* drawn;  // the glyph handed to the platform
  Face face;
  float size;
  bool italic;
  int mag_x, mag_y;
  float cell_x, cell_y;  // pen at (100, 200)
  float advance;
};

TEST_F(MathGlyphs, EachRowPlacesItsGlyph) {
  const RowCase cases[] = {
      {".", 0, 0, 0, 0, ".", Face::kGothic, 16, false, 3, 2, 97, 214, 8},
      {"'", 0, 0, 0, 0, "'", Face::kGothic, 16, false, 3, 3, 100, 200, 12},
      {"%", 1, 0, 0, 0, "°", Face::kGothic, 16, false, 3, 3, 100, 200, 12},
      {"°", 0, 0, 0, 0, "°", Face::kGothic, 16, false, 3, 3, 100, 200, 12},
      {"(", 0, 1, 0, 0, "(", Face::kGothic, 16, false, 3, 4, 96, 194, 27},
      {")", 0, 1, 0, 0, ")", Face::kGothic, 16, false, 3, 4, 106, 194, 27},
      {"=", 0, 0, 0, 0, "=", Face::kGothic, 14, false, 3, 3, 104, 200, 32},
      {"2", 0, 0, 0, 1, "2", Face::kGothic, 8, false, 6, 3, 100, 190, 24},
      {"2", 1, 0, 0, 1, "2", Face::kGothic, 8, false, 6, 3, 100, 190, 24},
      {"2", 1, 0, 1, 0, "2", Face::kGothic, 8, false, 6, 3, 100, 196, 24},
      {"2", 0, 0, 1, 0, "2", Face::kGothic, 16, false, 3, 2, 100, 200, 24},
      {"x", 0, 0, 1, 0, "x", Face::kGothic, 16, false, 3, 2, 100, 200, 24},
      {"-", 0, 0, 1, 0, "-", Face::kGothic, 16, false, 3, 2, 100, 200, 24},  // a glyph, no stroke
      {"(", 0, 0, 0, 0, "(", Face::kGothic, 16, false, 3, 3, 100, 200, 27},  // not tall
      {"x", 1, 0, 0, 0, "x", Face::kTimes, 8, true, 12, 5, 104, 184, 32},
      {"a", 0, 0, 0, 0, "a", Face::kTimes, 8, true, 10, 7, 104, 178, 27},
      {"c", 0, 0, 0, 0, "c", Face::kTimes, 8, true, 10, 7, 104, 178, 27},
      {"l", 0, 0, 0, 0, "l", Face::kMtExtra, 16, false, 6, 3, 100, 200, 32},
      {"①", 1, 0, 0, 0, "①", Face::kGothic, 11, false, 3, 3, 100, 200, 38},
      {"①", 0, 0, 0, 0, "①", Face::kGothic, 16, false, 2, 3, 100, 200, 34},
      {"タ", 0, 0, 0, 0, "タ", Face::kGothic, 16, false, 2, 3, 100, 200, 34},
      {"b", 1, 0, 0, 0, "b", Face::kGothic, 16, false, 4, 2, 100, 200, 32},
      {"(", 1, 0, 0, 0, "(", Face::kGothic, 16, false, 4, 2, 100, 200, 32},
      {"#", 0, 0, 0, 0, "#", Face::kGothic, 16, false, 3, 3, 100, 200, 27},
      {"5", 0, 0, 0, 0, "5", Face::kGothic, 16, false, 3, 3, 100, 200, 27},
  };
  for (const RowCase& c : cases) {
    host.calls.clear();
    Draw(c.text, c.bun, c.kakko, c.jyou, c.jyouk);
    auto glyphs = host.Of(DrawCall::kText);
    // Each row must give exactly one text call; "-" is a glyph here only because JYOU is set,
    // otherwise it becomes line calls (see the stroke test).
    ASSERT_EQ(glyphs.size(), 1u) << c.text;
    const DrawCall& g = glyphs[0];
    std::string label = std::string(c.text) + " BUN=" + std::to_string(int(c.bun));
    EXPECT_EQ(g.text, Sj(c.drawn)) << label;
    EXPECT_EQ(g.font.face, c.face) << label;
    EXPECT_FLOAT_EQ(g.font.size, c.size) << label;
    EXPECT_EQ(g.font.italic, c.italic) << label;
    EXPECT_EQ(g.mag_x, c.mag_x) << label;
    EXPECT_EQ(g.mag_y, c.mag_y) << label;
    EXPECT_FLOAT_EQ(g.points[0].x, c.cell_x) << label;
    EXPECT_FLOAT_EQ(g.points[0].y, c.cell_y) << label;
    // The advance is read from the pen, and Y must come back to 200 even after a lifted glyph,
    // e.g. the BUN 1, JYOU 1 "2" drawn at y 196.
    EXPECT_FLOAT_EQ(X - 100, c.advance) << label;
    EXPECT_FLOAT_EQ(Y, 200);
    // Whatever the row set, the run ends in Gothic 16 without bold or italic.
    EXPECT_EQ(CurrentFont().face, Face::kGothic);
    EXPECT_FLOAT_EQ(CurrentFont().size, 16);
    EXPECT_FALSE(CurrentFont().bold);
    EXPECT_FALSE(CurrentFont().italic);
  }
}

TEST_F(MathGlyphs, RaisesAreClearedByTheGlyphTheyRaise) {
  Draw("2", 0, 0, 1, 1);  // both pending: the small raise first
  // The one glyph uses up only JYOUK; JYOU stays 1 for a later glyph.
  EXPECT_EQ(JYOUK, 0);
  EXPECT_EQ(JYOU, 1);
  Draw("=2", 0, 0, 1, 0);  // "=" is drawn as usual and the raise waits for the "2"
  // 32 for "=" plus 24, the advance of the raised "2" in the row table.
  EXPECT_FLOAT_EQ(X - 100, 32 + 24);
  EXPECT_EQ(JYOU, 0);
  Draw(")", 0, 1, 0, 0);  // a tall ")" ends the tall brackets
  EXPECT_EQ(KAKKO, 0);
}

// Each line is {x0, y0, x1, y1}, compared in recorded order, so the order of the strokes is part
// of what is checked.
struct StrokeCase {
  const char* text;
  Num bun;
  std::vector<std::array<float, 4>> lines;
  float advance;
};

TEST_F(MathGlyphs, SignsAreStrokesOfWidthFive) {
  const StrokeCase cases[] = {
      {"-", 0, {{104, 220, 123, 220}}, 27},
      {"+", 0, {{104, 222, 123, 222}, {113, 210, 113, 234}}, 27},
      {"-", 1, {{106, 214, 126, 214}}, 32},
      {"+", 1, {{106, 214, 126, 214}, {116, 204, 116, 224}}, 32},
      // In fraction parts "±", "×" and "÷" are strokes of the same pen, in row 18's
      // cell.
      {"@", 1, {{107, 209, 126, 209}, {116.5f, 202, 116.5f, 216}, {107, 223, 126, 223}}, 38},
      {"*", 1, {{109, 206, 124, 221}, {109, 221, 124, 206}}, 38},
      {"/", 1, {{107, 213.5f, 126, 213.5f}, {116, 204.5f, 117, 204.5f}, {116, 222.5f, 117, 222.5f}}, 38},
      // At the normal size "×", "÷" and "±" too, on the minus's axis (220), at the
      // advance of a digit.
      {"*", 0, {{105.5f, 212, 121.5f, 228}, {105.5f, 228, 121.5f, 212}}, 27},
      {"/", 0, {{104, 220, 123, 220}, {113, 210.5f, 114, 210.5f}, {113, 229.5f, 114, 229.5f}}, 27},
      {"@", 0, {{104, 217, 123, 217}, {113.5f, 209, 113.5f, 224}, {104, 231, 123, 231}}, 27},
      {"±", 0, {{104, 217, 123, 217}, {113.5f, 209, 113.5f, 224}, {104, 231, 123, 231}}, 27},
  };
  for (const StrokeCase& c : cases) {
    host.calls.clear();
    // A caller's width of 1 keeps both the width-5 strokes and the width handed back
    // distinguishable from it.
    FE_S_SETDRAWWIDTH(1);
    Draw(c.text, c.bun);
    auto lines = host.Of(DrawCall::kLine);
    ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].width, 5);
      EXPECT_FLOAT_EQ(lines[i].points[0].x, c.lines[i][0]);
      EXPECT_FLOAT_EQ(lines[i].points[0].y, c.lines[i][1]);
      EXPECT_FLOAT_EQ(lines[i].points[1].x, c.lines[i][2]);
      EXPECT_FLOAT_EQ(lines[i].points[1].y, c.lines[i][3]);
    }
    EXPECT_FLOAT_EQ(X - 100, c.advance);
    EXPECT_FLOAT_EQ(FE_S_GETDRAWWIDTH(), 1);  // the caller's width comes back
  }
}

TEST_F(MathGlyphs, WorkedRootGeometry) {
  // One character per call, as the formula drawer hands them over.
  X = 100;
  Y = 200;
  // Pen and HROOT carry over between calls: "@" ends at 127, the sign at 155, "5" at 182, and "ﾝ"
  // adds nothing but closes the root.
  for (const char* ch : {"@", "!", "5", "ﾝ"}) {
    A_S = Sj(ch);
    DrawMathGlyphs();
  }
  EXPECT_FLOAT_EQ(X, 182);
  EXPECT_EQ(HROOT, 0);
  auto signs = host.Of(DrawCall::kPolygon);
  ASSERT_EQ(signs.size(), 1u);
  const std::vector<platform::Pt> expected = {{131, 236}, {135, 224}, {143, 240}, {151, 196}, {159, 196}};
  ASSERT_EQ(signs[0].points.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(signs[0].points[i].x, expected[i].x);
    EXPECT_FLOAT_EQ(signs[0].points[i].y, expected[i].y);
  }
  // The plus-minus's three strokes, then the bar.
  auto lines = host.Of(DrawCall::kLine);
  ASSERT_EQ(lines.size(), 4u);
  // The first three lines are the "±" strokes; the fourth is the bar over "5", from the sign's end
  // 155 to the digit's end 182.
  const std::vector<DrawCall> bars(lines.begin() + 3, lines.end());
  EXPECT_FLOAT_EQ(bars[0].points[0].x, 155);
  EXPECT_FLOAT_EQ(bars[0].points[1].x, 182);
  EXPECT_FLOAT_EQ(bars[0].points[0].y, 196);
  EXPECT_EQ(bars[0].width, 3);
}

struct SignCase {
  const char* text;
  Num bun;
  float advance;
  Num hroot;  // after
  int width;
};

TEST_F(MathGlyphs, SignsAndTheBarTheyStart) {
  // "!" and "√" draw the same sign; the small "!" advances 26 and sets HROOT to 11, while "&" is a
  // width-5 polygon that opens no root.
  const SignCase cases[] = {
      {"!", 0, 28, 1, 3},
      {"√", 0, 28, 1, 3},
      {"!", 1, 26, 11, 3},
      {"&", 0, 36, 0, 5},
  };
  for (const SignCase& c : cases) {
    host.calls.clear();
    // Zeroed per case so that a root left open by the previous case cannot add a bar.
    HROOT = 0;
    Draw(c.text, c.bun);
    auto polys = host.Of(DrawCall::kPolygon);
    ASSERT_EQ(polys.size(), 1u) << c.text;
    EXPECT_EQ(polys[0].width, c.width);
    EXPECT_FLOAT_EQ(X - 100, c.advance);
    EXPECT_EQ(HROOT, c.hroot);
    EXPECT_FLOAT_EQ(TXM, X);
  }
  // A small root's bar runs 6 above its part's line.
  host.calls.clear();
  HROOT = 0;
  Draw("!3", 1);
  auto bars = host.Of(DrawCall::kLine);
  ASSERT_EQ(bars.size(), 1u);
  // 194 is 200 - 6; the bar runs from the small sign's end 126 to the "3"'s end 158, a small digit
  // advancing 32.
  EXPECT_FLOAT_EQ(bars[0].points[0].y, 194);
  EXPECT_FLOAT_EQ(bars[0].points[0].x, 126);
  EXPECT_FLOAT_EQ(bars[0].points[1].x, 158);
}

TEST_F(MathGlyphs, SecondRootSignEndsTheFirstBar) {
  Draw("!2!3ﾝ");  // signs to 128 and 183, digits to 155 and 210
  std::vector<std::pair<float, float>> bars;
  for (const DrawCall& l : host.Of(DrawCall::kLine)) bars.emplace_back(l.points[0].x, l.points[1].x);
  // The first bar ends at the "2" (155); no bar passes over the second sign.
  const std::vector<std::pair<float, float>> expected = {{128, 155}, {183, 210}};
  EXPECT_EQ(bars, expected);
  EXPECT_FLOAT_EQ(X, 210);
  EXPECT_EQ(HROOT, 0);
}

TEST_F(MathGlyphs, MarksAndBlanksDrawNothing) {
  struct Case {
    const char* text;
    Num bun;
    float advance;
  };
  // A blank advances 27 at either size but inks nothing; the closing mark and both raise marks
  // advance 0.
  const Case cases[] = {{" ", 0, 27}, {" ", 1, 27}, {"ﾝ", 0, 0}, {"^", 0, 0}, {"\\", 1, 0}};
  for (const Case& c : cases) {
    host.calls.clear();
    HROOT = 0;
    TXM = 0;
    Draw(c.text, c.bun);
    EXPECT_TRUE(Inked(host).empty()) << c.text;
    EXPECT_FLOAT_EQ(X - 100, c.advance) << c.text;
    EXPECT_EQ(HROOT, 0) << c.text;
  }
}

TEST_F(MathGlyphs, ParallelogramUnderARootRestartsTheBarAfterIt) {
  // An open root with its bar noted from 50: after "&" (to 136) the bar starts again at 136 and
  // ends with "2" at 163.
  HROOT = 1;
  TXM = 50;
  Draw("&2");
  auto bars = host.Of(DrawCall::kLine);
  ASSERT_EQ(bars.size(), 1u);  // none over the sign
  EXPECT_FLOAT_EQ(bars[0].points[0].x, 136);
  EXPECT_FLOAT_EQ(bars[0].points[1].x, 163);
}

TEST_F(MathGlyphs, EmptyRunMakesOnePass) {
  Draw("");
  // An empty run still advances like one character: 27 at the normal size, 32 at BUN 1 (where a
  // blank gives 27), 24 with a raise pending, which it uses up.
  EXPECT_FLOAT_EQ(X - 100, 27);
  Draw("", 1);
  EXPECT_FLOAT_EQ(X - 100, 32);
  Draw("", 0, 0, 1, 0);
  EXPECT_FLOAT_EQ(X - 100, 24);
  EXPECT_EQ(JYOU, 0);
  EXPECT_TRUE(Inked(host).empty());
}

TEST_F(MathGlyphs, ScriptLetterEndsBoldForTheRestOfTheRun) {
  // "l" is drawn bold at BUN 1 and the "5" after it is not; a new run of "5" at BUN 1 is bold
  // again, so the effect lasts only to the end of its run.
  Draw("l5", 1);
  auto glyphs = host.Of(DrawCall::kText);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_TRUE(glyphs[0].font.bold);
  EXPECT_FALSE(glyphs[1].font.bold);
  host.calls.clear();
  Draw("5", 1);
  EXPECT_TRUE(host.Of(DrawCall::kText)[0].font.bold);
}

}  // namespace

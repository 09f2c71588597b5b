// Formula texts in framed boxes: box corners, text places, the one-shot offsets,
// tall brackets kept across the measuring; and the stripping of markup.
#include <gtest/gtest.h>

#include "tests/engine/text/text_test_support.h"

namespace {

using namespace eng;
using namespace text_tests;

class TextBoxes : public ::testing::Test {
 protected:
  testing_support::EngineFixture engine;
  RecordingHost& host = engine.host;

  void SetBox(Num haba, Num tate, const std::string& text) {
    HABA = haba;
    TATE = tate;
    CCC1 = 5;
    CCC2 = 3;
    CCC3 = 13;
    A_S = Sj(text);
    X = 100;
    Y = 200;
  }
  DrawCall Box() const {
    auto boxes = host.Of(DrawCall::kBox);
    EXPECT_EQ(boxes.size(), 1u);
    return boxes.empty() ? DrawCall{} : boxes[0];
  }
  // The cell of the first glyph drawn in view: where the box's text began.
  platform::Pt FirstGlyph() const {
    auto glyphs = InView(host, DrawCall::kText);
    if (glyphs.empty()) {
      ADD_FAILURE() << "no glyph in view";
      return {0, 0};
    }
    return glyphs[0].points[0];
  }
};

struct AtCase {
  Num haba, tate, aaax, aaay;
  const char* text;  // "5" is 27 wide: its cell is the pen position
  float text_x, text_y;
  float frame_top, frame_bottom;
};

TEST_F(TextBoxes, BoxAtPlacesItsText) {
  const AtCase cases[] = {
      // A box too low for its text's cell and 8 units around it grows evenly about the text.
      {80, 50, 0, 0, "5", 126.5f, 203, 195, 255},
      {80, 50, 0, 0, "ﾀ5", 126.5f, 200, 192, 258},  // a text with the fraction mark is taken as 50 high
      {80, 120, 0, 0, "5", 126.5f, 238, 200, 320},
      {80, 120, 0, 0, "ﾀ5", 126.5f, 235, 200, 320},
      {80, 41, 0, 0, "5", 126.5f, 198, 190, 250},   // INT(-1.5) = -2
      {80, 50, -10, 4, "5", 116.5f, 207, 195, 255},  // the nudge moves the text, not the frame
      {20, 50, 0, 0, "5", 100, 203, 195, 255},      // wider than the box: from its left edge
  };
  for (const AtCase& c : cases) {
    host.calls.clear();
    SetBox(c.haba, c.tate, c.text);
    AAAX = c.aaax;
    AAAY = c.aaay;
    DrawTextBoxAt();
    DrawCall box = Box();
    EXPECT_TRUE(box.filled);
    EXPECT_EQ(box.colour, 3);
    EXPECT_EQ(box.fill, 13);
    EXPECT_FLOAT_EQ(box.points[0].x, 100);
    EXPECT_FLOAT_EQ(box.points[0].y, c.frame_top) << c.text << " " << c.tate;
    EXPECT_FLOAT_EQ(box.points[1].x, 100 + c.haba);
    EXPECT_FLOAT_EQ(box.points[1].y, c.frame_bottom) << c.text << " " << c.tate;
    platform::Pt at = FirstGlyph();
    EXPECT_FLOAT_EQ(at.x, c.text_x) << c.text << " " << c.tate;
    EXPECT_FLOAT_EQ(at.y, c.text_y) << c.text << " " << c.tate;
    EXPECT_FLOAT_EQ(X, 100 + c.haba);
    EXPECT_FLOAT_EQ(Y, 200);
    EXPECT_EQ(AAAX, 0);  // one-shot
    EXPECT_EQ(AAAY, 0);
    EXPECT_EQ(AA_S, "");
  }
}

TEST_F(TextBoxes, EmptyBoxDrawsOnlyTheBox) {
  SetBox(80, 50, "");
  DrawTextBoxAt();
  EXPECT_EQ(Inked(host).size(), 1u);
  EXPECT_FLOAT_EQ(X, 180);
}

struct OnLineCase {
  Num tate;
  const char* text;
  float top, bottom, text_x;
};

TEST_F(TextBoxes, BoxOnLineIsCentredOnTheLine) {
  const OnLineCase cases[] = {
      {60, "①", 192, 252, 127},   // a text 34 wide
      {36, "①", 204, 240, 127},
      {45, "①", 200, 245, 127},
      {60, "ﾀ①", 192, 252, 127},  // the fraction mark changes nothing here
  };
  for (const OnLineCase& c : cases) {
    host.calls.clear();
    SetBox(88, c.tate, c.text);
    AAAX = 7;  // not read here, nor reset
    DrawTextBoxOnLine();
    DrawCall box = Box();
    EXPECT_FLOAT_EQ(box.points[0].x, 100);
    EXPECT_FLOAT_EQ(box.points[0].y, c.top) << c.tate;
    EXPECT_FLOAT_EQ(box.points[1].x, 188);
    EXPECT_FLOAT_EQ(box.points[1].y, c.bottom) << c.tate;
    platform::Pt at = FirstGlyph();
    EXPECT_FLOAT_EQ(at.x, c.text_x);
    EXPECT_FLOAT_EQ(at.y, 200);
    EXPECT_FLOAT_EQ(X, 188);
    EXPECT_FLOAT_EQ(Y, 200);
    EXPECT_EQ(AAAX, 7);
  }
}

TEST_F(TextBoxes, TallBracketsSurviveTheMeasuring) {
  SetBox(200, 60, "(x)");
  KAKKO = 1;
  DrawTextBoxAt();
  // Measured tall (27 + 27 + 27 = 81) and drawn tall: the margin is (200 - 81) / 2.
  EXPECT_FLOAT_EQ(LT1, 59.5f);
  int tall_in_view = 0;
  for (const DrawCall& g : InView(host, DrawCall::kText))
    if (g.mag_y == 4) ++tall_in_view;
  EXPECT_EQ(tall_in_view, 2);
  EXPECT_EQ(KAKKO, 0);  // the drawing's tall ")" ends them, as in any text
}

TEST_F(TextBoxes, StackedBoxPlacesBothTexts) {
  SetBox(200, 88, "");
  A1_S = "1";
  A2_S = "2";
  DrawStackedTextBox();
  auto in_view = InView(host, DrawCall::kText);
  ASSERT_EQ(in_view.size(), 2u);
  EXPECT_FLOAT_EQ(in_view[0].points[0].y, 200);
  EXPECT_FLOAT_EQ(in_view[1].points[0].y, 244);
  EXPECT_FLOAT_EQ(in_view[0].points[0].x, 186.5f);
  EXPECT_FLOAT_EQ(X, 300);
  EXPECT_FLOAT_EQ(Y, 200);

  host.calls.clear();
  SetBox(200, 88, "");
  A1_S = "1";
  A2_S = "";
  DrawStackedTextBox();
  EXPECT_FLOAT_EQ(FirstGlyph().y, 225);
}

// A text with the fraction mark is taken as 50 high, in either half of the box.
TEST_F(TextBoxes, StackedBoxWithFractions) {
  struct Case {
    const char* upper;
    const char* lower;
    float fraction_top;  // YT of the fraction drawn
  };
  const Case cases[] = {
      {"ﾀ1/2ﾀ", "5", 197},  // 200 + INT((44 - 50) / 2)
      {"1", "ﾀ3/4ﾀ", 247},  // 200 + 50 + INT((44 - 50) / 2)
  };
  for (const Case& c : cases) {
    SetBox(200, 88, "");
    A1_S = Sj(c.upper);
    A2_S = Sj(c.lower);
    DrawStackedTextBox();
    EXPECT_FLOAT_EQ(YT, c.fraction_top) << c.upper << " " << c.lower;
    EXPECT_FLOAT_EQ(XT, 184) << c.upper << " " << c.lower;  // (200 - 32) / 2 in from 100
    EXPECT_FLOAT_EQ(X, 300);
    EXPECT_FLOAT_EQ(Y, 200);
  }
}

TEST_F(TextBoxes, StackedBoxDrawsBothTextsWithTheBracketsItFound) {
  SetBox(200, 88, "");
  A1_S = "(1)";
  A2_S = "(2)";
  KAKKO = 1;
  DrawStackedTextBox();
  int tall_in_view = 0;
  for (const DrawCall& g : InView(host, DrawCall::kText))
    if (g.mag_y == 4) ++tall_in_view;
  EXPECT_EQ(tall_in_view, 4);  // the upper text's ")" does not end them for the lower
}

TEST_F(TextBoxes, EachBoxIsTracedOnceWithItsText) {
  SetBox(80, 50, "x^2=ﾀ3/4ﾀ");
  DrawTextBoxAt();
  SetBox(80, 50, "①");
  DrawTextBoxOnLine();
  ASSERT_EQ(host.texts.size(), 2u);
  EXPECT_EQ(host.texts[0].routine, "DrawTextBoxAt");
  EXPECT_EQ(host.texts[0].text, Sj("x^2=ﾀ3/4ﾀ"));
  EXPECT_FLOAT_EQ(host.texts[0].x, 100);
  EXPECT_EQ(host.texts[0].colour, 5);
  EXPECT_EQ(host.texts[1].routine, "DrawTextBoxOnLine");
}

TEST_F(TextBoxes, StripMathMarkup) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"ﾀ3/4ﾀ", "3/4"},   {"x^2=ﾀ3/4ﾀ", "x23/4"}, {"!13ﾝ", "!13"}, {"^^==", ""},
      {"12", "12"},       {"", ""},
      {"タ^2", "タ2"},    // the trail byte 5E of "タ" stays
      {"澗岸", "澗岸"},   // 8A C0 and 8A DD keep their trail bytes
  };
  for (const Case& c : cases) {
    A_S = Sj(c.in);
    StripMathMarkup();
    EXPECT_EQ(A_S, Sj(c.out)) << c.in;
  }
}

}  // namespace

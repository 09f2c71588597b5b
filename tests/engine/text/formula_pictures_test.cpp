// Formula lines on the real canvas: reference pictures of every feature together, and
// erasing by drawing the same lines again in the background colour.
#include <gtest/gtest.h>

#include "platform/canvas/palette.h"
#include "tests/engine/text/text_test_support.h"
#include "tests/support/image_compare.h"

using platform::kCanvasHeight;
using platform::kCanvasWidth;

namespace {

using namespace eng;
using namespace text_tests;

struct Line {
  Num x, y;
  Num kakko;
  const char* text;
};

// Every markup feature, as the lessons put them on a page.
const Line kFormulaLines[] = {
    {60, 50, 0, "x^2=ﾀ3/4ﾀ"},
    {60, 150, 0, "x+ﾀ5/6ﾀ=@#ﾀ13/36ﾀﾝ=@ﾀ!13ﾝ/6ﾀ"},
    {60, 270, 1, "(x+ﾀ5/6ﾀ)\\2=ﾀ13/36ﾀ"},
    {60, 380, 0, "x=ﾀ-b@!b^2-4acﾝ/2aﾀ"},
    {700, 50, 0, "3*4/2=6　90%　AB'"},
    {700, 150, 0, "!x+1ﾝ=2.5　(x-1)^2"},
    {700, 270, 0, "l&c　∠ABC=45%"},
};

void DrawLines(Num colour) {
  for (const Line& line : kFormulaLines) {
    CCC1 = colour;
    KAKKO = line.kakko;
    DrawMath(line.text, line.x, line.y);
  }
}

// The boxes, plain text and small text of a page, in their colours or all in `erase`.
void DrawBoxesAndTexts(int erase) {
  auto colour = [&](Num c) { return erase >= 0 ? Num(erase) : c; };
  CCC1 = colour(0);
  DrawMath("x=", 700, 400);
  HABA = 88;
  TATE = 60;
  CCC1 = colour(5);
  CCC2 = colour(3);
  CCC3 = colour(13);
  A_S = Sj("①");
  DrawTextBoxOnLine();
  CCC1 = colour(0);
  DrawMath(",", X, Y);
  HABA = 120;
  TATE = 60;
  CCC1 = colour(5);
  A_S = Sj("ﾀ-3/2ﾀ");
  DrawTextBoxOnLine();
  CCC1 = colour(4);
  X = 60;
  Y = 540;
  AA_S = Sj("x^2+(2)=y　小さい文字");
  DrawSmallText();
  CCC1 = colour(9);
  X = 60;
  Y = 660;
  AA_S = Sj(" ①導入　②意説　③課1　P90 章の問題A x^2");
  DrawPlainText();
}

class FormulaPictures : public testing_support::HeadlessFixture, public ::testing::Test {};

TEST_F(FormulaPictures, EveryFeatureTogether) {
  DrawLines(0);
  DrawBoxesAndTexts(-1);
  EXPECT_TRUE(testing_support::MatchesReference(screen, "engine/text/reference/formula_page",
                                                testing_support::kWithText));
}

TEST_F(FormulaPictures, SmallModeTextsMatchTheFractionParts) {
  // The parts drawn alone in the small size, as the lessons reveal them, above the
  // whole fraction.
  CCC1 = 3;
  BUN = 1;
  DrawMath("-b@!b^2-4acﾝ", 100, 100);
  BUN = 1;
  DrawMath("2a", 100, 200);
  BUN = 0;
  CCC1 = 5;
  DrawMath("x=ﾀ-b@!b^2-4acﾝ/2aﾀ", 100, 300);
  EXPECT_TRUE(testing_support::MatchesReference(screen, "engine/text/reference/small_mode",
                                                testing_support::kWithText));
}

bool CanvasIsEmpty(const platform::Canvas& canvas) {
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x)
      if (canvas.At(x, y) != platform::kBackground) return false;
  return true;
}

// Texts that hand switches on to the next: a raise, small mode, tall brackets and open
// roots (the tall one over a fraction) running from one text into the next.
TEST_F(FormulaPictures, ErasingTextsThatCarrySwitchesLeavesNoTrace) {
  struct Piece {
    Num x, y;  // x < 0: on from where the last text ended
    const char* text;
  };
  const Piece pieces[] = {
      {60, 100, "2+ﾀ1/2ﾀ(x"}, {-1, 100, ")\\2=!3"}, {-1, 100, "+1ﾝ^"},
      {60, 220, "2+#ﾀ1/4ﾀ"}, {-1, 220, "=1ﾝ\\"},
  };
  auto draw = [&](Num colour) {
    KAKKO = 1;
    BUN = 1;
    JYOU = 1;
    JYOUK = 0;
    HROOT = 0;
    TXM = 0;
    for (const Piece& p : pieces) {
      CCC1 = colour;
      DrawMath(p.text, p.x < 0 ? X : p.x, p.y);
    }
  };
  draw(0);
  EXPECT_EQ(JYOUK, 1);
  EXPECT_EQ(HROOT, 0);
  EXPECT_FALSE(CanvasIsEmpty(screen.canvas()));
  draw(15);
  EXPECT_TRUE(CanvasIsEmpty(screen.canvas()));
}

// A formula line drawn, then drawn again in colour 15 with the switches it started
// with, leaves exactly the empty background: fractions, roots, tall brackets and all.
TEST_F(FormulaPictures, ErasingByRedrawLeavesNoTrace) {
  for (int colour : {0, 3, 5}) {
    S_PsCLS();
    DrawLines(colour);
    DrawBoxesAndTexts(colour == 0 ? -1 : colour);
    platform::Canvas& canvas = screen.canvas();
    ASSERT_FALSE(CanvasIsEmpty(canvas));
    DrawLines(15);
    DrawBoxesAndTexts(15);
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x)
        ASSERT_EQ(canvas.At(x, y), platform::kBackground)
            << "sample (" << x << ", " << y << ") left after erasing, colour " << colour;
    const platform::Picture& picture = screen.Present();
    for (int y = 0; y < platform::kLogicalHeight; ++y)
      for (int x = 0; x < platform::kLogicalWidth; ++x) ASSERT_EQ(picture.At(x, y), 0xFFFFFFu);
  }
}

}  // namespace

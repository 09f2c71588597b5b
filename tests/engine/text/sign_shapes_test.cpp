// The signs "×", "÷" and "±" of a formula's normal size, measured as ink on the
// canvas against the digits beside them: a multiplication sign drawn as tall as a
// digit reads as the letter X ("4×5" as "4X5"), and thin strokes beside bold digits
// fade on a projector.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/canvas/canvas.h"
#include "tests/engine/text/text_test_support.h"
#include "tests/support/image_compare.h"
#include "tests/support/ink.h"

namespace {

using namespace eng;
using namespace text_tests;
using testing_support::Area;
using testing_support::InkPieces;

class SignShapes : public testing_support::HeadlessFixture, public ::testing::Test {
 public:
  // The bounds of the ink of `utf8` drawn alone at (100, 200), in logical units.
  Area InkOf(const std::string& utf8) {
    screen.Clear();
    CCC1 = 0;
    BUN = 0;
    DrawMath(utf8, 100, 200);
    const auto pieces = InkPieces(screen.canvas(), {60, 150, 200, 280}, 0, 1);
    EXPECT_FALSE(pieces.empty()) << utf8;
    Area all{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Area& p : pieces) {
      all.x0 = std::min(all.x0, p.x0);
      all.y0 = std::min(all.y0, p.y0);
      all.x1 = std::max(all.x1, p.x1);
      all.y1 = std::max(all.y1, p.y1);
    }
    return all;
  }

  // The longest run of ink of the sign drawn last, straight across row y (`across`) or
  // straight down column x, in logical units: for a stroke at 45 degrees the run
  // across is its width times the square root of two.
  float LongestRun(float at, bool across) {
    const int line = static_cast<int>(at * platform::kSamples);
    const int from = (across ? 60 : 150) * platform::kSamples, to = (across ? 200 : 280) * platform::kSamples;
    int best = 0, run = 0;
    for (int i = from; i < to; ++i) {
      const int ink = across ? screen.canvas().At(i, line) : screen.canvas().At(line, i);
      run = ink == 0 ? run + 1 : 0;
      best = std::max(best, run);
    }
    return static_cast<float>(best) / platform::kSamples;
  }
  float RunAcross(float y) { return LongestRun(y, true); }
  float RunDown(float x) { return LongestRun(x, false); }
};

float Height(const Area& a) { return a.y1 - a.y0; }
float Width(const Area& a) { return a.x1 - a.x0; }
float MiddleY(const Area& a) { return (a.y0 + a.y1) / 2; }

// A bold digit's stem: the "1" straight across halfway down (the other digits' stems
// run from 5.3 to 6 units).
float DigitStem(SignShapes& t) { return t.RunAcross(MiddleY(t.InkOf("1"))); }

// The pen of the minus, the sign the others are drawn like: as heavy as the digits'
// stems, to within a unit.
float MinusPen(SignShapes& t) {
  const Area minus = t.InkOf("-");
  const float pen = t.RunDown(minus.x0 + Width(minus) / 2);
  EXPECT_NEAR(pen, DigitStem(t), 1.2f);
  return pen;
}

TEST_F(SignShapes, TimesIsASmallCrossOnTheMinusAxisWithTheDigitsPen) {
  const float pen = MinusPen(*this);
  const Area digit = InkOf("4");
  const Area minus = InkOf("-");
  const Area times = InkOf("*");
  const float ratio = Height(times) / Height(digit);
  // A digit's ink is about 36 units tall; the font's cross was 32 (0.9 of it).
  EXPECT_GE(ratio, 0.5f) << Height(times) << " of " << Height(digit);
  EXPECT_LE(ratio, 0.7f) << Height(times) << " of " << Height(digit);
  EXPECT_NEAR(Width(times), Height(times), 1.5f) << "a square cross, not an upright X";
  EXPECT_NEAR(MiddleY(times), MiddleY(minus), 1.0f) << "on the math axis";
  // Straight across the arms a little above the crossing, each arm's run is its
  // pen times the square root of two.
  const float arm = RunAcross(times.y0 + Height(times) / 4);
  EXPECT_GE(arm, pen * 1.41f - 0.4f) << "arms drawn with the minus's pen";
  // The advance stays the layout's.
  X = 100;
  EXPECT_FLOAT_EQ(DrawMath("*", 100, 200), 127);
}

TEST_F(SignShapes, DivideAndPlusMinusStandOnTheAxisWithTheDigitsPen) {
  const float pen = MinusPen(*this);
  const Area digit = InkOf("4");
  const Area minus = InkOf("-");
  struct Case {
    const char* sign;
    float min_ratio, max_ratio;  // of the sign's height to a digit's
  } cases[] = {{"/", 0.55f, 0.8f}, {"@", 0.7f, 0.95f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sign);
    const Area sign = InkOf(c.sign);
    const float ratio = Height(sign) / Height(digit);
    EXPECT_GE(ratio, c.min_ratio) << Height(sign) << " of " << Height(digit);
    EXPECT_LE(ratio, c.max_ratio) << Height(sign) << " of " << Height(digit);
    EXPECT_NEAR(MiddleY(sign), MiddleY(minus), 1.0f) << "centred on the axis";
    // The bars drawn with the minus's pen.
    EXPECT_GE(RunDown(sign.x0 + Width(sign) / 4), pen - 0.34f);
    EXPECT_FLOAT_EQ(DrawMath(c.sign, 100, 200), 127);
  }
}

}  // namespace

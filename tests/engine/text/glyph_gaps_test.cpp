// Neighbouring glyphs of a formula never touch: each is drawn in its own colour at the
// pen the one before it leaves, and no sample of the one lies within a logical unit of
// the other's ink. The italic letters overhang their advance in the face itself; the
// full-width signs stand left of the pen; fraction bars end in round caps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/canvas/canvas.h"
#include "tests/engine/text/text_test_support.h"
#include "tests/support/image_compare.h"

namespace {

using namespace eng;
using namespace text_tests;

struct Pair {
  const char* first;
  const char* second;
  Num bun;  // 1: the small size of fraction parts
};

const Pair kPairs[] = {
    {"x", "<", 0}, {"a", ">", 0}, {"x", "+", 0}, {"x", "-", 0}, {"a", "=", 0},
    {"x", "=", 0}, {"c", ")", 0}, {"x", "x", 0}, {"2", ".", 0}, {".", "4", 0},
    {"4", ">", 0}, {"x", "@", 0}, {"ﾀ3/2ﾀ", "@", 0}, {"@", "ﾀ!5ﾝ/2ﾀ", 0}, {"@", "!5ﾝ", 0},
    {"x", "-", 1}, {"a", "x", 1}, {"4", "4", 1}, {"8", "4", 1}, {"x", "@", 1},
    {"@", "!5ﾝ", 1}, {"3", "x", 1},
};

class GlyphGaps : public testing_support::HeadlessFixture, public ::testing::Test {};

// The smallest distance, in samples each way, from a sample of colour a to one of b;
// 1000 when either is missing.
int Closest(const platform::Canvas& canvas, int a, int b) {
  constexpr int kReach = 6;
  int best = 1000;
  for (int y = 0; y < platform::kCanvasHeight; ++y)
    for (int x = 0; x < platform::kCanvasWidth; ++x) {
      if (canvas.At(x, y) != a) continue;
      for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx) {
          int yy = y + dy, xx = x + dx;
          if (yy < 0 || xx < 0 || yy >= platform::kCanvasHeight || xx >= platform::kCanvasWidth) continue;
          if (canvas.At(xx, yy) == b) best = std::min(best, std::max(std::abs(dx), std::abs(dy)));
        }
    }
  return best;
}

TEST_F(GlyphGaps, NeighboursKeepAUnitApart) {
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(std::string(p.first) + " then " + p.second + (p.bun == 1 ? " (small)" : ""));
    screen.Clear();
    CCC1 = 0;
    BUN = p.bun;
    const Num after = DrawMath(p.first, 100, 200);
    CCC1 = 5;
    BUN = p.bun;
    DrawMath(p.second, after, 200);
    BUN = 0;
    // Ink a unit apart has at least that many samples between: the nearest samples
    // of the two are one more than that away.
    EXPECT_GT(Closest(screen.canvas(), 0, 5), platform::kSamples);
  }
}

}  // namespace

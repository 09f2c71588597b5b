// What the window keeps of the samples it showed: a comparison finds every sample that
// changed since, wherever it lies (block ends, the canvas's last columns and rows), and
// nothing where a page was drawn again sample for sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/canvas/palette.h"
#include "platform/canvas/shown_samples.h"

namespace {

using platform::kCanvasHeight;
using platform::kCanvasWidth;
using platform::Rect;

bool Covers(const std::vector<Rect>& rects, int x, int y) {
  return std::any_of(rects.begin(), rects.end(),
                     [&](const Rect& r) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; });
}

class ShownSamplesTest : public ::testing::Test {
 protected:
  ShownSamplesTest() {
    canvas.TakeChanged();
    shown.Keep(canvas);
  }
  // One sample changed by drawing a box of one logical unit around it.
  Rect Change(int lx, int ly, int colour) {
    canvas.DrawBox({static_cast<float>(lx), static_cast<float>(ly)}, {static_cast<float>(lx), static_cast<float>(ly)},
                   colour, 1, true, colour);
    return {lx * platform::kSamples, ly * platform::kSamples, (lx + 1) * platform::kSamples,
            (ly + 1) * platform::kSamples};
  }
  std::vector<Rect> Differing() {
    platform::Canvas::Changes changes = canvas.TakeChanged();
    changes.rects.insert(changes.rects.end(), changes.reset.begin(), changes.reset.end());
    return shown.TakeDiffering(canvas, changes.rects);
  }
  platform::Canvas canvas;
  platform::ShownSamples shown;
};

TEST_F(ShownSamplesTest, EveryChangedSampleIsFoundAndOnlyOnce) {
  struct Case {
    int x, y;  // logical units
  } cases[] = {{0, 0}, {10, 0}, {11, 5}, {1349, 0}, {1343, 719}, {1349, 719}, {675, 360}, {0, 719}};
  for (int colour : {0, 7, 14}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "colour " << colour << " at " << c.x << ", " << c.y);
      const Rect samples = Change(c.x, c.y, colour);
      const std::vector<Rect> found = Differing();
      for (int y = samples.y0; y < samples.y1; ++y)
        for (int x = samples.x0; x < samples.x1; ++x) ASSERT_TRUE(Covers(found, x, y)) << x << ", " << y;
      for (const Rect& r : found) EXPECT_LE(r.y1 - r.y0, samples.y1 - samples.y0 + 2);  // not the page
      // Nothing changed since: nothing is found again.
      EXPECT_TRUE(Differing().empty());
      // Put back: found as a change again.
      Change(c.x, c.y, platform::kBackground);
      EXPECT_TRUE(Covers(Differing(), samples.x0, samples.y0));
    }
  }
}

TEST_F(ShownSamplesTest, APageDrawnAgainAfterAClearDiffersNowhere) {
  auto page = [&] {
    canvas.Clear();
    canvas.DrawBox({22, 10}, {1320, 600}, 15, 2, true, 10);
    canvas.DrawLine({100, 100}, {150, 560}, 3, 3);
    canvas.DrawText({44, 620}, 1, 1, 0, platform::Font{}, "x+y");
  };
  page();
  EXPECT_FALSE(Differing().empty());
  page();
  EXPECT_TRUE(Differing().empty());
  // A clear with nothing drawn after it: the page's samples are found where they were.
  canvas.Clear();
  const std::vector<Rect> found = Differing();
  EXPECT_TRUE(Covers(found, 22 * 3 + 30, 10 * 3 + 30));
  EXPECT_TRUE(Covers(found, 101 * 3, 101 * 3 + 60));
}

}  // namespace

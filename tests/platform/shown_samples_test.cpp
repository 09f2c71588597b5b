// What the window keeps of the samples it showed: a comparison finds every sample that
// changed since, wherever it lies (block ends, the canvas's last columns and rows), and
// nothing where a page was drawn again sample for sample. With it, what the canvas
// knows that lets the window skip work: the tiles a fill covers wholly, the tiles a
// slanting stroke crosses, and a clear that waits for the next drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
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
    std::vector<Rect> differing = shown.CompareAndKeep(canvas, changes.rects);
    shown.KeepLeft(canvas);
    return differing;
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

// A tile known to hold one value when kept and another now (a panel cleared away,
// another panel's fill) differs wholly and is taken without reading its samples; what
// is kept of them must still be right for the next comparison, which reads them.
TEST_F(ShownSamplesTest, TilesOfAnotherKnownValueDifferWhollyAndAreKeptAsThatValue) {
  const Rect panel{22 * platform::kSamples, 10 * platform::kSamples, 1321 * platform::kSamples,
                   601 * platform::kSamples};
  auto panel_page = [&](int fill) {
    canvas.Clear();
    canvas.DrawBox({22, 10}, {1320, 600}, fill, 2, true, fill);
  };
  auto every_sample_found = [&](const std::vector<Rect>& found) {
    for (int y = panel.y0; y < panel.y1; y += 7)
      for (int x = panel.x0; x < panel.x1; x += 5)
        if (!Covers(found, x, y)) return false;
    return true;
  };
  panel_page(10);
  EXPECT_TRUE(every_sample_found(Differing()));
  panel_page(4);  // another fill over the same tiles
  EXPECT_TRUE(every_sample_found(Differing()));
  canvas.Clear();  // the panel gone: the tiles are the background again
  EXPECT_TRUE(every_sample_found(Differing()));
  EXPECT_TRUE(Differing().empty());
  // A text on the cleared tiles: only its own samples differ from those kept as the
  // background, though no sample of those tiles was read when they were kept.
  canvas.DrawText({600, 300}, 1, 1, 0, platform::Font{}, "x");
  const std::vector<Rect> text = Differing();
  ASSERT_FALSE(text.empty());
  for (const Rect& r : text) {
    EXPECT_GE(r.x0, 595 * platform::kSamples);
    EXPECT_LE(r.x1, 620 * platform::kSamples);
  }
  panel_page(4);
  EXPECT_TRUE(every_sample_found(Differing()));
  panel_page(4);
  EXPECT_TRUE(Differing().empty());
}

// Where most of the canvas differs (a panel page giving way to the white page, a page
// of ink all over), the whole canvas is returned and the rest is kept without being
// compared or, for tiles known to hold one value, without being written: every later
// comparison must still find exactly what changed.
TEST_F(ShownSamplesTest, WhereMostDiffersTheWholeCanvasIsReturnedAndWhatIsKeptStaysRight) {
  const Rect whole{0, 0, kCanvasWidth, kCanvasHeight};
  auto is_whole = [&](const std::vector<Rect>& found) {
    return found.size() == 1 && found[0].x0 == 0 && found[0].y0 == 0 && found[0].x1 == whole.x1 &&
           found[0].y1 == whole.y1;
  };
  auto near = [](const std::vector<Rect>& found, int lx0, int lx1) {
    if (found.empty()) return false;
    for (const Rect& r : found)
      if (r.x0 < lx0 * platform::kSamples || r.x1 > lx1 * platform::kSamples) return false;
    return true;
  };
  auto panel_page = [&] {
    canvas.Clear();
    canvas.DrawBox({22, 10}, {1320, 600}, 15, 2, true, 10);
    canvas.DrawText({44, 40}, 2, 2, 3, platform::Font{}, "x+y");
  };
  auto striped_page = [&] {  // ink in every tile: nothing is known without reading it
    canvas.Clear();
    for (int i = 0; i < 240; ++i) canvas.DrawLine({0, 3.0f * i}, {1349, 3.0f * i}, 5, 1);
  };
  panel_page();
  EXPECT_TRUE(is_whole(Differing()));
  panel_page();
  EXPECT_TRUE(Differing().empty());
  // The panel's tiles kept as its value alone: a text on it differs in its own samples,
  // and the same page drawn again nowhere.
  canvas.DrawText({500, 300}, 1, 1, 0, platform::Font{}, "y");
  EXPECT_TRUE(near(Differing(), 495, 525));
  panel_page();
  canvas.DrawText({500, 300}, 1, 1, 0, platform::Font{}, "y");
  EXPECT_TRUE(Differing().empty());
  canvas.Clear();
  canvas.DrawText({600, 300}, 1, 1, 0, platform::Font{}, "x");
  EXPECT_TRUE(is_whole(Differing()));
  EXPECT_TRUE(Differing().empty());
  canvas.DrawText({200, 200}, 1, 1, 0, platform::Font{}, "y");
  EXPECT_TRUE(near(Differing(), 195, 225));
  // The comparison finds half the canvas differing and keeps the rest uncompared.
  striped_page();
  EXPECT_TRUE(is_whole(Differing()));
  striped_page();
  EXPECT_TRUE(Differing().empty());
  canvas.DrawLine({700, 301}, {710, 301}, 0, 1);
  EXPECT_TRUE(near(Differing(), 690, 720));
  panel_page();
  EXPECT_TRUE(is_whole(Differing()));
  // A clear with nothing drawn: the panel's tiles are known to be the background again.
  canvas.Clear();
  EXPECT_TRUE(is_whole(Differing()));
  // A fill over the whole canvas, its last column of tiles (partly off the canvas)
  // included, kept as its value alone; then a text reaching the canvas's right edge:
  // the tile it is drawn on is written out as a comparison packs the row's end.
  auto filled_page = [&] {
    canvas.Clear();
    canvas.DrawBox({-10, -10}, {1360, 730}, 4, 1, true, 4);
  };
  auto text = [&] { canvas.DrawText({1338, 600}, 1, 1, 0, platform::Font{}, "z"); };
  filled_page();
  EXPECT_TRUE(is_whole(Differing()));
  text();
  EXPECT_TRUE(near(Differing(), 1333, 1350));
  filled_page();
  text();
  EXPECT_TRUE(Differing().empty());
}

}  // namespace

namespace {

// What the canvas claims of a tile (that all its samples hold one value) is true after
// boxes filled at whole and fractional places, partly off the canvas, frames of every
// width, texts and lines over them, and clears.
TEST(CanvasUniformTiles, EveryTileKnownToHoldOneValueHoldsIt) {
  platform::Canvas canvas;
  constexpr int kTile = platform::Tiles::kSize;
  auto check = [&](const char* after) {
    int known = 0, wrong = 0;
    for (int ty = 0; ty < platform::Tiles::kRows; ++ty)
      for (int tx = 0; tx < platform::Tiles::kColumns; ++tx) {
        const int value = canvas.UniformValue(tx, ty);
        if (value == 0) continue;
        ++known;
        for (int y = ty * kTile; y < std::min((ty + 1) * kTile, kCanvasHeight); ++y)
          for (int x = tx * kTile; x < std::min((tx + 1) * kTile, kCanvasWidth); ++x)
            if (canvas.At(x, y) + platform::Canvas::kStoredOffset != value && ++wrong <= 3)
              ADD_FAILURE() << after << ": tile " << tx << ", " << ty << " said " << value << ", sample " << x
                            << ", " << y << " holds " << canvas.At(x, y) + platform::Canvas::kStoredOffset;
      }
    return known;
  };
  EXPECT_GT(check("a new canvas"), 0);
  struct Box {
    float x0, y0, x1, y1;
    int width, fill;
  } boxes[] = {{22, 10, 1320, 600, 2, 10},       {100.3f, 50.5f, 400.7f, 300.2f, 0, 13},
               {-40, -40, 200, 200, 1, 4},       {1200.5f, 600.5f, 1400, 800, 3, 11},
               {300, 300, 310, 305, 5, 7},       {0, 0, 1349, 719, 1, 15},
               {500.25f, 100.75f, 900.5f, 140, 4, 12}, {1e9f, 0, 2e9f, 100, 1, 3}};
  for (const Box& b : boxes) {
    canvas.DrawBox({b.x0, b.y0}, {b.x1, b.y1}, 0, b.width, true, b.fill);
    check("a filled box");
  }
  EXPECT_GT(check("the boxes"), 0);
  canvas.DrawText({200, 200}, 2, 2, 0, platform::Font{}, "x+y=1");
  canvas.DrawLine({10, 700}, {1340, 20}, 5, 3);
  canvas.DrawCircle({700, 360}, 200, 3, 2, 0, 0, true, 9);
  canvas.DrawBox({600, 50}, {1000, 650}, 1, 2, false, 0);  // a frame alone: its inside stays known
  check("texts, lines, a circle and a frame");
  canvas.Clear();
  EXPECT_EQ(check("a clear"), platform::Tiles::kRows * platform::Tiles::kColumns);
}

}  // namespace

namespace {

// Slanting strokes are marked piece by piece along their length: every sample they
// cover still lies in a changed rectangle, and a long diagonal no longer marks its
// whole bounding box.
TEST(CanvasChanges, EverySampleOfASlantingStrokeIsInAChangedRectangle) {
  struct Case {
    platform::Pt a, b;
    int width;
  } cases[] = {{{100, 100}, {150, 560}, 3},    {{10.5f, 700.25f}, {1340, 20.75f}, 1}, {{0, 0}, {1349, 719}, 8},
               {{-50, 300}, {1400, 310}, 5},   {{600, -20}, {610, 740}, 2},          {{700, 300}, {700.4f, 300.2f}, 4},
               {{1349, 0}, {0, 719}, 16}};
  for (const Case& c : cases) {
    for (bool polyline : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y << " width "
                                      << c.width << (polyline ? " as a polyline" : ""));
      platform::Canvas canvas;
      canvas.TakeChanged();
      if (polyline)
        canvas.DrawPolygon({c.a, {(c.a.x + c.b.x) / 2, c.a.y}, c.b}, 0, c.width, false, 0);
      else
        canvas.DrawLine(c.a, c.b, 0, c.width);
      const std::vector<Rect> changed = canvas.TakeChanged().rects;
      long long area = 0;
      for (const Rect& r : changed) area += static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
      int outside = 0;
      for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
          if (canvas.At(x, y) != platform::kBackground && !Covers(changed, x, y)) ++outside;
      EXPECT_EQ(outside, 0);
      if (!polyline && c.width == 3) {  // the first case: half its bounding box at most
        EXPECT_LT(area, 50 * 460 * platform::kSamples * platform::kSamples / 2) << "a diagonal marked its box";
      }
    }
  }
}

}  // namespace

namespace {

// A clear sets the page back only when the next drawing begins, and not under a panel
// that covers whole tiles: whatever comes first after it, nothing of the last page
// shows outside what is drawn anew: neither in the samples read one by one while the
// clear may still be pending (read without setting anything back) nor in the rows read
// afterwards (which set back what is left).
TEST(CanvasClear, NothingOfTheLastPageShowsWhateverIsDrawnFirst) {
  const std::vector<std::pair<const char*, std::function<void(platform::Canvas&)>>> firsts = {
      {"a panel", [](platform::Canvas& c) { c.DrawBox({100.5f, 80.25f}, {900.75f, 500.5f}, 0, 2, true, 10); }},
      {"a frame", [](platform::Canvas& c) { c.DrawBox({100, 80}, {900, 500}, 0, 2, false, 0); }},
      {"a line", [](platform::Canvas& c) { c.DrawLine({10, 10}, {1300, 700}, 0, 3); }},
      {"a text", [](platform::Canvas& c) { c.DrawText({40, 40}, 1, 1, 0, platform::Font{}, "x"); }},
      {"a circle", [](platform::Canvas& c) { c.DrawCircle({600, 300}, 50, 0, 1, 0, 0, true, 4); }},
      {"nothing", [](platform::Canvas&) {}},
  };
  for (const auto& [what, first] : firsts) {
    SCOPED_TRACE(what);
    platform::Canvas canvas, fresh;
    for (int i = 0; i < 40; ++i) {  // a busy last page
      canvas.DrawBox({i * 30.f, i * 15.f}, {i * 30.f + 200, i * 15.f + 100}, i % 15, 3, true, (i + 5) % 15);
      canvas.DrawText({i * 31.f, 700.f - i * 17}, 2, 2, i % 15, platform::Font{}, "2x^2-3x");
    }
    canvas.Clear();
    first(canvas);
    first(fresh);
    int differ = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) differ += canvas.At(x, y) != fresh.At(x, y);
    EXPECT_EQ(differ, 0);
    int rows_differ = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      rows_differ += !std::equal(canvas.Row(y), canvas.Row(y) + kCanvasWidth, fresh.Row(y));
    EXPECT_EQ(rows_differ, 0);
  }
}

}  // namespace

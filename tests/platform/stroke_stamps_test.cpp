// Lines and open polylines met again are written from stamps: runs of samples Cairo
// rasterised once for the same stroke elsewhere, moved by whole samples. The runs must
// cover exactly the samples Cairo covers at the new place (its fixed-point rounding of
// half and odd fractional positions included), or erasing a bar by drawing it again
// in the background would leave traces. Strokes Cairo clips at the canvas's edges and
// strokes with unusual coordinates are left to Cairo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/palette.h"
#include "platform/canvas/strokes.h"
#include "tests/support/cairo_canvas.h"

namespace {

using platform::kBackground;
using platform::kCanvasHeight;
using platform::kCanvasWidth;
using platform::kSamples;
using platform::Pt;
using testing_support::CairoCanvas;

struct Stroke {
  std::vector<Pt> points;
  int width;
};

std::string Describe(const Stroke& s) {
  std::string out = "width " + std::to_string(s.width) + " through";
  for (const Pt& p : s.points) out += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  return out;
}

std::vector<Pt> Moved(const std::vector<Pt>& points, float dx, float dy) {
  std::vector<Pt> out;
  for (const Pt& p : points) out.push_back({p.x + dx, p.y + dy});
  return out;
}

// The shapes the formulas draw (bars, the two root signs, the parallelogram) and lines
// in every direction, relative to their first point.
const std::vector<std::vector<Pt>> kShapes = {
    {{0, 0}, {0, 0}},  // a dot
    {{0, 0}, {40, 0}},
    {{0, 0}, {-40, 0}},
    {{0, 0}, {0, 40}},
    {{0, 0}, {0, -7.25f}},
    {{0, 0}, {30, 30}},
    {{0, 0}, {30, -30}},
    {{0, 0}, {37, 5}},
    {{0, 0}, {5, -37}},
    {{0, 0}, {-23, -17}},
    {{0, 0}, {100.333336f, 0}},
    {{0, 0}, {12.5f, 0.5f}},
    {{0, 0}, {400, 0}},
    {{0, 0}, {0, 300}},
    {{0, 24}, {4, 13}, {12, 29}, {20, -6}, {22, -6}},
    {{0, 36}, {4, 24}, {12, 40}, {20, -4}, {28, -4}},
    {{0, 40}, {21, 40}, {28, 8}, {7, 8}, {0, 40}},
    {{0, 0}, {10, 0}, {10, 0}, {20, 10}, {20, 10}, {0, 20}},
};
const int kWidths[] = {1, 2, 3, 4, 5, 6, 7, 8, 12, 16, 0, -2};
// Fractions of a unit the first point lies off a whole one: whole, half, odd ones.
const float kFractions[] = {0, 0.5f, 0.25f, 1.0f / 3, 2.0f / 3, 0.7f, 0.1f, 0.9f};

// The samples around a stroke (as far as its ink can reach), row by row: whether each
// is covered.
struct Window {
  int x0, y0, x1, y1;
  static Window Around(const Stroke& s) {
    float lx = s.points[0].x, hx = lx, ly = s.points[0].y, hy = ly;
    for (const Pt& p : s.points) {
      lx = std::min(lx, p.x);
      hx = std::max(hx, p.x);
      ly = std::min(ly, p.y);
      hy = std::max(hy, p.y);
    }
    const int reach = 2 * std::max(s.width, 1) * kSamples + 8;
    return {std::max(static_cast<int>(std::floor(lx * kSamples)) - reach, 0),
            std::max(static_cast<int>(std::floor(ly * kSamples)) - reach, 0),
            std::min(static_cast<int>(std::ceil(hx * kSamples)) + reach, kCanvasWidth),
            std::min(static_cast<int>(std::ceil(hy * kSamples)) + reach, kCanvasHeight)};
  }
  int Width() const { return x1 - x0; }
};

std::vector<bool> StampSamples(const platform::GlyphCache::Image& stamp, int ox, int oy, const Window& w) {
  std::vector<bool> covered(static_cast<std::size_t>(w.Width()) * (w.y1 - w.y0));
  for (const platform::GlyphCache::Run& r : stamp.runs)
    for (int x = ox + r.dx0; x < ox + r.dx1; ++x) {
      const int y = oy + r.dy;
      if (x < w.x0 || x >= w.x1 || y < w.y0 || y >= w.y1) {
        ADD_FAILURE() << "a run outside the stroke's reach at (" << x << ", " << y << ")";
        continue;
      }
      covered[static_cast<std::size_t>(y - w.y0) * w.Width() + (x - w.x0)] = true;
    }
  return covered;
}

// Cairo's samples of the stroke; the stroke is erased again afterwards.
std::vector<bool> CairoSamples(CairoCanvas& cairo, const Stroke& s, const Window& w) {
  cairo.Stroke(s.points, 0, s.width);
  std::vector<bool> covered(static_cast<std::size_t>(w.Width()) * (w.y1 - w.y0));
  for (int y = w.y0; y < w.y1; ++y)
    for (int x = w.x0; x < w.x1; ++x)
      covered[static_cast<std::size_t>(y - w.y0) * w.Width() + (x - w.x0)] = cairo.At(x, y) == 0;
  cairo.Stroke(s.points, kBackground, s.width);
  return covered;
}

std::vector<Stroke> StrokeTable() {
  std::vector<Stroke> table;
  int i = 0;
  for (const auto& shape : kShapes)
    for (int width : kWidths)
      for (float fx : kFractions) {
        // Places spread over the page, the y fraction another than the x one.
        const float fy = kFractions[(++i * 3) % std::size(kFractions)];
        const float x = static_cast<float>(60 + (i * 97) % 700) + fx;
        const float y = static_cast<float>(80 + (i * 53) % 250) + fy;
        table.push_back({Moved(shape, x, y), width});
      }
  return table;
}

// A stamp is made at one place and written at another, a whole number of units away:
// the samples must be Cairo's at the second place.
TEST(StrokeStamps, AStampMovedByWholeSamplesCoversWhatCairoCoversThere) {
  CairoCanvas cairo;
  for (const Stroke& s : StrokeTable()) {
    SCOPED_TRACE(Describe(s));
    platform::StrokeStamps stamps;
    // Another place the stroke moves to exactly (floats of larger magnitude may
    // round a fraction off).
    std::vector<Pt> elsewhere;
    for (Pt d : {Pt{150, 50}, Pt{-40, -30}, Pt{64, 32}, Pt{3, -2}, Pt{-1, 1}, Pt{1, 0}}) {
      elsewhere = Moved(s.points, d.x, d.y);
      bool exact = true;
      for (std::size_t k = 0; k < s.points.size(); ++k)
        exact = exact && double{elsewhere[k].x} - s.points[k].x == d.x &&
                double{elsewhere[k].y} - s.points[k].y == d.y && elsewhere[k].x > 20 && elsewhere[k].y > 20;
      if (exact) break;
      elsewhere.clear();
    }
    ASSERT_FALSE(elsewhere.empty());
    int ox = 0, oy = 0;
    EXPECT_EQ(stamps.Get(elsewhere.data(), elsewhere.size(), s.width, &ox, &oy), nullptr)
        << "a stroke met once is Cairo's";
    const platform::GlyphCache::Image* made = stamps.Get(elsewhere.data(), elsewhere.size(), s.width, &ox, &oy);
    ASSERT_NE(made, nullptr);
    const platform::GlyphCache::Image* stamp = stamps.Get(s.points.data(), s.points.size(), s.width, &ox, &oy);
    ASSERT_EQ(stamp, made) << "the same stroke moved takes the same stamp";
    const Window w = Window::Around(s);
    EXPECT_TRUE(StampSamples(*stamp, ox, oy, w) == CairoSamples(cairo, s, w));
  }
}

// Strokes whose samples cannot be moved (Cairo clips them at the canvas's edges, or
// their coordinates are not exact) and strokes too long, too wide or of too many
// points to keep are never stamped.
TEST(StrokeStamps, UnusualStrokesAreLeftToCairo) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Stroke> kCases = {
      {{{0, 100}, {40, 100}}, 3},          // its cap leaves the canvas
      {{{100, 0}, {100, 40}}, 1},
      {{{1349, 100}, {1300, 100}}, 3},
      {{{100, 719}, {140, 719}}, 3},
      {{{-20, 100}, {40, 100}}, 3},        // starts outside
      {{{100, 100}, {100, 800}}, 3},       // ends outside
      {{{20, 100}, {1320, 100}}, 3},       // longer than a stamp
      {{{100, 100}, {140, 100}}, 17},      // wider
      {{{100, 100}, {110, 100}, {120, 110}, {130, 100}, {140, 110}, {150, 100}, {160, 110}}, 3},
      {{{100, 100}, {nan, 100}}, 3},
      {{{inf, 100}, {140, 100}}, 3},
      {{{100, 100}, {140, 1e-9f}}, 3},     // not exact at a 2^-24 sample
  };
  platform::StrokeStamps stamps;
  for (const Stroke& s : kCases) {
    SCOPED_TRACE(Describe(s));
    int ox = 0, oy = 0;
    for (int again = 0; again < 3; ++again)
      EXPECT_EQ(stamps.Get(s.points.data(), s.points.size(), s.width, &ox, &oy), nullptr);
  }
  EXPECT_EQ(stamps.size(), 0u);
}

// Figures draw ever new lines for hours: the stamps kept stay bounded.
TEST(StrokeStamps, ManyDifferentStrokesKeepTheCacheBounded) {
  platform::StrokeStamps stamps;
  int ox = 0, oy = 0;
  for (std::size_t i = 0; i < 3 * platform::StrokeStamps::kMaxStamps; ++i) {
    const Pt line[] = {{100, 100}, {100 + static_cast<float>(i % 400) / 4, 100 + static_cast<float>(i / 400)}};
    stamps.Get(line, 2, 3, &ox, &oy);
    EXPECT_NE(stamps.Get(line, 2, 3, &ox, &oy), nullptr);
    ASSERT_LE(stamps.size(), platform::StrokeStamps::kMaxStamps);
  }
}

// The canvas's own drawing: every stroke drawn a second time (from its stamp where it
// has one, near the edges by Cairo) leaves the samples Cairo leaves, and drawing them
// all again in the background restores the page.
TEST(StrokeStamps, TheCanvasDrawsStrokesAsCairoDoes) {
  std::vector<Stroke> strokes;
  int i = 0;
  for (const auto& shape : kShapes)
    for (int width : {1, 3, 4, 5, 8})
      for (float fx : {0.0f, 0.5f, 1.0f / 3, 0.7f})
        for (float fy : {0.0f, 0.5f, 2.0f / 3, 0.1f}) {
          const float x = static_cast<float>(10 + (i * 131) % 1300) + fx;
          const float y = static_cast<float>(5 + (i * 71) % 680) + fy;
          strokes.push_back({Moved(shape, x, y), width});
          ++i;
        }
  // Along and across the edges and corners.
  for (int width : {1, 3, 5}) {
    strokes.push_back({{{0, 0}, {1349, 0}}, width});
    strokes.push_back({{{0, 719}, {200, 719}}, width});
    strokes.push_back({{{1349, 0}, {1349, 719}}, width});
    strokes.push_back({{{0.5f, 300}, {0.5f, 340}}, width});
    strokes.push_back({{{-10, 500}, {30, 520}}, width});
    strokes.push_back({{{1340, 700}, {1360, 740}}, width});
    strokes.push_back({{{1.f / 3, 1.f / 3}, {30, 30}}, width});
    strokes.push_back({{{1348.5f, 718.5f}, {1300, 718.5f}}, width});
  }
  auto draw = [&](platform::Canvas& canvas, CairoCanvas* cairo, bool erase) {
    int colour = 0;
    for (const Stroke& s : strokes) {
      colour = erase ? kBackground : (colour + 1) % kBackground;
      if (cairo != nullptr) cairo->Stroke(s.points, colour, s.width);
      if (s.points.size() == 2)
        canvas.DrawLine(s.points[0], s.points[1], colour, s.width);
      else
        canvas.DrawPolygon(s.points, colour, s.width, false, colour);
    }
  };
  auto count_differences = [](platform::Canvas& canvas, CairoCanvas& cairo) {
    int differ = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) differ += canvas.At(x, y) != cairo.At(x, y) ? 1 : 0;
    return differ;
  };
  platform::Canvas canvas;
  CairoCanvas cairo;
  draw(canvas, nullptr, false);  // met once: drawn by Cairo, and remembered
  canvas.Clear();
  draw(canvas, nullptr, false);  // stamped
  canvas.Clear();
  draw(canvas, &cairo, false);
  EXPECT_EQ(count_differences(canvas, cairo), 0);
  draw(canvas, &cairo, true);
  EXPECT_EQ(count_differences(canvas, cairo), 0);
  for (int y = 0; y < kCanvasHeight; y += 1)
    for (int x = 0; x < kCanvasWidth; ++x)
      if (canvas.At(x, y) != kBackground) FAIL() << "a trace left at (" << x << ", " << y << ")";
}

}  // namespace

// Circles and arcs drawn again at the same place are written from stamps: the runs
// of their fill and outline, rasterised by Cairo on a scratch image the first time
// they came again. The runs must be exactly Cairo's samples on the canvas, or a dot
// blinking in two colours, or a point an animation erases by drawing it again in the
// background, would leave traces. Circles Cairo clips at the canvas's edges and
// unusual arguments are left to Cairo.
#include <gtest/gtest.h>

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
using platform::Pt;
using testing_support::CairoCanvas;

struct Circle {
  Pt centre;
  float radius;
  int width;
  float start, end;  // in turns; equal: the whole circle
  bool filled;
};

std::string Describe(const Circle& c) {
  return "centre (" + std::to_string(c.centre.x) + ", " + std::to_string(c.centre.y) + ") radius " +
         std::to_string(c.radius) + " width " + std::to_string(c.width) + " from " + std::to_string(c.start) +
         " to " + std::to_string(c.end) + (c.filled ? " filled" : "");
}

// Whole circles, arcs and sectors of the sizes the lessons draw (the entry field's dot,
// a graph's points, a figure's arcs) and beyond, at whole, half and odd fractions of a
// unit, spread over the page; and along and across the edges and corners.
std::vector<Circle> CircleTable() {
  const float kRadii[] = {0.5f, 1, 2.5f, 4, 7.3f, 16, 33.3f, 90};
  const int kWidths[] = {1, 2, 3, 5, 8, 0};
  const float kArcs[][2] = {{0, 0}, {0, 0.25f}, {0.1f, 0.85f}, {0.9f, 0.2f}, {-0.25f, 0.25f}, {0.5f, 0.5001f}};
  const float kFractions[] = {0, 0.5f, 1.0f / 3, 2.0f / 3, 0.7f, 0.1f};
  std::vector<Circle> table;
  int i = 0;
  for (float radius : kRadii)
    for (int width : kWidths)
      for (const auto& arc : kArcs) {
        ++i;
        const float fx = kFractions[i % 6], fy = kFractions[(i * 5 + 1) % 6];
        const float x = static_cast<float>(100 + (i * 137) % 1150) + fx;
        const float y = static_cast<float>(100 + (i * 61) % 520) + fy;
        table.push_back({{x, y}, radius, width, arc[0], arc[1], i % 2 == 0});
      }
  for (int width : {1, 3, 5})
    for (bool filled : {false, true}) {
      table.push_back({{0, 0}, 6, width, 0, 0, filled});
      table.push_back({{1349, 719}, 6, width, 0, 0, filled});
      table.push_back({{3, 360}, 4, width, 0, 0, filled});
      table.push_back({{700, 717.5f}, 4, width, 0.25f, 0.75f, filled});
      table.push_back({{1346.2f, 5}, 30, width, 0, 0, filled});
    }
  return table;
}

int CountDifferences(platform::Canvas& canvas, CairoCanvas& cairo) {
  int differ = 0;
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x) differ += canvas.At(x, y) != cairo.At(x, y) ? 1 : 0;
  return differ;
}

// Every circle drawn three times in other colours (met once, then stamped, then
// written from its stamp), then erased: after each round the canvas holds Cairo's
// samples, and no trace is left.
TEST(CircleStamps, TheCanvasDrawsCirclesAsCairoDoes) {
  const std::vector<Circle> circles = CircleTable();
  platform::Canvas canvas;
  CairoCanvas cairo;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round == 3 ? "erased" : "round " + std::to_string(round));
    int colour = round;
    for (const Circle& c : circles) {
      colour = (colour + 1) % kBackground;
      const int outline = round == 3 ? kBackground : colour;
      const int fill = round == 3 ? kBackground : (colour + 5) % kBackground;
      cairo.Circle(c.centre, c.radius, outline, c.width, c.start, c.end, c.filled, fill);
      canvas.DrawCircle(c.centre, c.radius, outline, c.width, c.start, c.end, c.filled, fill);
    }
    EXPECT_EQ(CountDifferences(canvas, cairo), 0);
  }
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x)
      if (canvas.At(x, y) != kBackground) FAIL() << "a trace left at (" << x << ", " << y << ")";
}

// A stamp serves the second drawing at the same place and every one after; another
// place, radius, pen, arc or fill is another circle.
TEST(CircleStamps, AStampServesItsOwnCircleAlone) {
  platform::CircleStamps stamps;
  const Circle dot{{508, 608}, 4, 1, 0, 0, true};
  auto get = [&](const Circle& c) { return stamps.Get(c.centre, c.radius, c.width, c.start, c.end, c.filled); };
  EXPECT_EQ(get(dot), nullptr) << "a circle met once is Cairo's";
  const platform::CircleStamps::Stamp* made = get(dot);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(get(dot), made);
  EXPECT_FALSE(made->fill.runs.empty());
  EXPECT_FALSE(made->outline.runs.empty());
  const std::vector<Circle> others = {
      {{509, 608}, 4, 1, 0, 0, true},   {{508, 608.5f}, 4, 1, 0, 0, true}, {{508, 608}, 4.5f, 1, 0, 0, true},
      {{508, 608}, 4, 2, 0, 0, true},   {{508, 608}, 4, 1, 0, 0.5f, true}, {{508, 608}, 4, 1, 0, 0, false},
  };
  for (const Circle& c : others) {
    SCOPED_TRACE(Describe(c));
    EXPECT_EQ(get(c), nullptr);
  }
  EXPECT_EQ(stamps.size(), 1u);
}

// Circles Cairo clips at the canvas's edges, circles too large or too wide to keep, and
// arguments that are not finite or not a positive radius are never stamped.
TEST(CircleStamps, UnusualCirclesAreLeftToCairo) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Circle> kCases = {
      {{4, 300}, 4, 1, 0, 0, true},  // its ink reaches the left edge
      {{600, 2}, 4, 3, 0, 0, false},
      {{1347, 300}, 4, 1, 0, 0, true},
      {{600, 717}, 1, 5, 0, 0, false},
      {{-30, 300}, 4, 1, 0, 0, true},  // wholly outside
      {{600, 360}, 300, 1, 0, 0, false},  // larger than a stamp
      {{600, 360}, 4, 17, 0, 0, false},   // wider
      {{600, 360}, 0, 3, 0, 0, true},
      {{600, 360}, -4, 3, 0, 0, true},
      {{nan, 360}, 4, 1, 0, 0, true},
      {{600, inf}, 4, 1, 0, 0, true},
      {{600, 360}, nan, 1, 0, 0, true},
      {{600, 360}, 4, 1, 0, inf, false},
  };
  platform::CircleStamps stamps;
  for (const Circle& c : kCases) {
    SCOPED_TRACE(Describe(c));
    for (int again = 0; again < 3; ++again)
      EXPECT_EQ(stamps.Get(c.centre, c.radius, c.width, c.start, c.end, c.filled), nullptr);
  }
}

// An animation draws ever new circles for hours: the stamps kept stay bounded.
TEST(CircleStamps, ManyDifferentCirclesKeepTheCacheBounded) {
  platform::CircleStamps stamps;
  for (std::size_t i = 0; i < 3 * platform::CircleStamps::kMaxStamps; ++i) {
    const Pt centre{100 + static_cast<float>(i % 500) * 2, 100 + static_cast<float>(i / 500) * 20};
    stamps.Get(centre, 3, 1, 0, 0, true);
    EXPECT_NE(stamps.Get(centre, 3, 1, 0, 0, true), nullptr);
    ASSERT_LE(stamps.size(), platform::CircleStamps::kMaxStamps);
  }
}

}  // namespace

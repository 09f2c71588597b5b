/*
 * Measures where ink of given palette colours lies on a platform::Canvas, working in samples. Each
 * canvas function turns its logical-unit Area into a clamped sample rectangle with ToSamples and
 * scans it through canvas.At. Results are turned back into logical units by dividing by kSamples.
 * InkDistance finds the nearest pair of two colours, InkPieces labels connected pieces by flood
 * fill, and InkSamples counts non-background samples. Gap compares two boxes without reading the
 * canvas.
 */
#include "tests/support/ink.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace testing_support {

namespace {

using platform::kCanvasHeight;
using platform::kCanvasWidth;
using platform::kSamples;

struct SampleRect {
  int x0, y0, x1, y1;
};

// Rounds each edge to the nearest sample and clamps it to the canvas, x edges to [0, kCanvasWidth]
// and y edges to [0, kCanvasHeight], so an area reaching off the canvas is cut to it.
SampleRect ToSamples(Area area) {
  auto clamp = [](float v, int hi) { return std::clamp(static_cast<int>(std::lround(v * kSamples)), 0, hi); };
  return {clamp(area.x0, kCanvasWidth), clamp(area.y0, kCanvasHeight), clamp(area.x1, kCanvasWidth),
          clamp(area.y1, kCanvasHeight)};
}

}  // namespace

float InkDistance(const platform::Canvas& canvas, Area area, int a, int b, float limit) {
  const SampleRect r = ToSamples(area);
  // Only samples within reach in each direction of an a sample are searched, and best starts at
  // reach squared, so a pair farther apart than the limit never lowers it.
  const int reach = static_cast<int>(std::ceil(limit * kSamples));
  long best = static_cast<long>(reach) * reach;
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      if (canvas.At(x, y) != a) continue;
      for (int yy = std::max(r.y0, y - reach); yy < std::min(r.y1, y + reach + 1); ++yy) {
        for (int xx = std::max(r.x0, x - reach); xx < std::min(r.x1, x + reach + 1); ++xx) {
          if (canvas.At(xx, yy) != b) continue;
          // Squared distances in long avoid a square root per pair; the root is taken once at the
          // end.
          const long d = static_cast<long>(xx - x) * (xx - x) + static_cast<long>(yy - y) * (yy - y);
          best = std::min(best, d);
        }
      }
    }
  }
  // The distance is converted back to logical units and capped at limit, because reach was rounded
  // up to whole samples.
  return std::min(limit, static_cast<float>(std::sqrt(static_cast<double>(best))) / kSamples);
}

std::vector<Area> InkPieces(const platform::Canvas& canvas, Area area, int colour, int min_samples) {
  const SampleRect r = ToSamples(area);
  const int w = r.x1 - r.x0, h = r.y1 - r.y0;
  // seen marks samples already put into a piece and is indexed relative to the rectangle; an empty
  // rectangle gives size 0 and its loops never run.
  std::vector<char> seen(static_cast<std::size_t>(std::max(0, w * h)), 0);
  std::vector<Area> pieces;
  std::vector<std::pair<int, int>> stack;
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      const std::size_t i = static_cast<std::size_t>((y - r.y0) * w + (x - r.x0));
      if (seen[i] || canvas.At(x, y) != colour) continue;
      seen[i] = 1;
      // A depth-first fill over the 8 neighbours, marking each sample when it is pushed so none is
      // counted twice; samples touching only diagonally join one piece.
      stack.assign(1, {x, y});
      int count = 0, x0 = x, y0 = y, x1 = x, y1 = y;
      while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        ++count;
        x0 = std::min(x0, cx), x1 = std::max(x1, cx), y0 = std::min(y0, cy), y1 = std::max(y1, cy);
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = cx + dx, ny = cy + dy;
            if (nx < r.x0 || nx >= r.x1 || ny < r.y0 || ny >= r.y1) continue;
            const std::size_t j = static_cast<std::size_t>((ny - r.y0) * w + (nx - r.x0));
            if (seen[j] || canvas.At(nx, ny) != colour) continue;
            seen[j] = 1;
            stack.push_back({nx, ny});
          }
        }
      }
      // Pieces below min_samples stay marked in seen, so their samples do not start another piece.
      if (count >= min_samples) {
        const float s = static_cast<float>(kSamples);
        // The box is half-open: a one-sample piece at (x, y) spans x / kSamples to (x + 1) /
        // kSamples.
        pieces.push_back({x0 / s, y0 / s, (x1 + 1) / s, (y1 + 1) / s});
      }
    }
  }
  return pieces;
}

float Gap(const Area& a, const Area& b) {
  // On each axis the separation is the positive space between the boxes, or 0 when their spans
  // overlap; boxes (0,0,1,1) and (4,5,6,6) give dx 3, dy 4 and a gap of 5.
  const float dx = std::max({0.0f, b.x0 - a.x1, a.x0 - b.x1});
  const float dy = std::max({0.0f, b.y0 - a.y1, a.y0 - b.y1});
  return std::sqrt(dx * dx + dy * dy);
}

int InkSamples(const platform::Canvas& canvas, Area area) {
  const SampleRect r = ToSamples(area);
  int n = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) n += canvas.At(x, y) != 15;
  return n;
}

}  // namespace testing_support

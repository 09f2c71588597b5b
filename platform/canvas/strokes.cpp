#include "platform/canvas/strokes.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/canvas/canvas.h"

namespace platform {

namespace {

// Pen widths stamped at the most: the lessons draw at 1 to 5.
constexpr int kMaxWidth = 16;
// The largest stamp, in samples each way and in all: longer strokes are rare, and
// their scratch image would cost more to scan than stroking them does.
constexpr int kMaxSpan = 1536;
constexpr long kMaxArea = 1L << 19;
// Strokes met once kept at the most, and runs of stamps (about 6 bytes each).
constexpr std::size_t kMaxSeen = 8192;
constexpr std::size_t kMaxRuns = 200'000;
// Coordinates in samples are moved by whole samples exactly only where adding and
// subtracting them is exact: every one a multiple of 2^-24 below 2^24 (any float
// position of 1 unit and more is).
constexpr double kGrid = 16777216.0;

bool OnGrid(double v) {
  const double scaled = v * kGrid;
  return std::abs(v) < kGrid && std::floor(scaled) == scaled;
}

// Samples beyond a stroke's points its ink may reach: half the pen, and a margin for
// the round caps' polygon and the rasteriser's rounding.
int Reach(int width) { return (width * kSamples + 1) / 2 + 2; }

// Whether `key` is met for the second time since it was last stamped or forgotten: a
// stamp pays for itself only when its figure comes again, so the first time it is only
// remembered (among a bounded number of others).
template <typename Set, typename Key>
bool MetAgain(Set& seen, const Key& key) {
  if (seen.size() >= kMaxSeen) seen.clear();
  if (seen.insert(key).second) return false;
  seen.erase(key);
  return true;
}

// Before one more stamp is kept: a cache holding `most` stamps, or more runs than its
// share, starts afresh, so hours of figures cannot grow it.
template <typename Map>
void MakeRoom(Map& stamps, std::size_t& run_count, std::size_t most) {
  if (stamps.size() < most && run_count <= kMaxRuns) return;
  stamps.clear();
  run_count = 0;
}

// A context drawing on the scratch image `surface` as the canvas's context draws, its
// origin moved by (dx, dy) samples (whole numbers, so that every point Cairo takes is
// the canvas's less a whole number, exactly), in a translucent colour as on the canvas
// (palette index + 1 as the alpha), with round caps and joins.
cairo_t* ScratchContext(cairo_surface_t* surface, double dx, double dy) {
  cairo_t* cr = CreateSampleContext(surface);
  cairo_set_source_rgba(cr, 0, 0, 0, 1 / 255.0);
  cairo_matrix_t ctm;
  cairo_matrix_init(&ctm, kSamples, 0, 0, kSamples, dx, dy);
  cairo_set_matrix(cr, &ctm);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  return cr;
}

}  // namespace

std::size_t StrokeStamps::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = MixHash(static_cast<std::uint64_t>(k.width), static_cast<std::uint64_t>(k.n));
  for (double v : k.v) h = MixHash(h, std::bit_cast<std::uint64_t>(v));
  return static_cast<std::size_t>(h);
}

const GlyphCache::Image* StrokeStamps::Get(const Pt* points, std::size_t n, int width, int* ox, int* oy) {
  if (n == 0 || n > kMaxPoints || width > kMaxWidth) return nullptr;
  width = std::max(width, 1);
  // Each point where Cairo takes it, in samples.
  std::array<double, 2 * kMaxPoints> at;
  double x0 = kGrid, y0 = kGrid, x1 = -kGrid, y1 = -kGrid;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = (points[i].x + kCentre) * kSamples, y = (points[i].y + kCentre) * kSamples;
    if (!OnGrid(x) || !OnGrid(y)) return nullptr;  // NaN and infinities fail too
    at[2 * i] = x;
    at[2 * i + 1] = y;
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  // Wholly inside the canvas, with room to spare: Cairo clips what leaves it.
  const int reach = Reach(width);
  if (x0 - reach < 0 || y0 - reach < 0 || x1 + reach > kCanvasWidth || y1 + reach > kCanvasHeight) return nullptr;
  if (x1 - x0 > kMaxSpan || y1 - y0 > kMaxSpan || (x1 - x0 + 2 * reach) * (y1 - y0 + 2 * reach) > kMaxArea)
    return nullptr;

  const double ix = std::floor(at[0]), iy = std::floor(at[1]);
  Key key;
  key.width = width;
  key.n = static_cast<int>(n);
  key.v[0] = at[0] - ix + 0.0;  // + 0.0: no -0 apart from 0
  key.v[1] = at[1] - iy + 0.0;
  for (std::size_t i = 1; i < n; ++i) {
    key.v[2 * i] = at[2 * i] - at[0] + 0.0;
    key.v[2 * i + 1] = at[2 * i + 1] - at[1] + 0.0;
  }
  *ox = static_cast<int>(ix);
  *oy = static_cast<int>(iy);
  auto found = stamps_.find(key);
  if (found != stamps_.end()) return &found->second;
  if (!MetAgain(seen_, key)) return nullptr;
  MakeRoom(stamps_, run_count_, kMaxStamps);
  // The stroke at its own coordinates, moved by whole samples so that its first
  // point's sample falls on (-left, -top) of a scratch image: Cairo takes the same
  // fixed-point coordinates as on the canvas, less whole samples.
  const int left = static_cast<int>(std::floor(x0 - ix)) - reach;
  const int top = static_cast<int>(std::floor(y0 - iy)) - reach;
  const int w = static_cast<int>(std::ceil(x1 - ix)) + reach - left + 1;
  const int h = static_cast<int>(std::ceil(y1 - iy)) + reach - top + 1;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = ScratchContext(surface, -ix - left, -iy - top);
  cairo_set_line_width(cr, width);
  for (std::size_t i = 0; i < n; ++i) cairo_line_to(cr, points[i].x + kCentre, points[i].y + kCentre);
  cairo_stroke(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (data == nullptr) throw std::runtime_error("cannot rasterise a stroke");
  bool at_edge = false;
  GlyphCache::Image image = ScanRuns(data, cairo_image_surface_get_stride(surface), w, h, left, top, at_edge);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  // Ink at the scratch image's edge may have been cut off: that stroke is Cairo's.
  if (at_edge) return nullptr;
  run_count_ += image.runs.size();
  return &stamps_.emplace(key, std::move(image)).first->second;
}

}  // namespace platform

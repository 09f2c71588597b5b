#pragma once
// Open strokes (lines, and the polylines of root signs) as the canvas draws them with
// round caps and joins, rasterised once by Cairo and kept as runs of samples. A page
// of formulas strokes the same bars and signs at many places; stroking one through
// Cairo costs tens of microseconds, writing its runs a few.
//
// What Cairo draws for a stroke depends on its points only through their positions in
// samples rounded to Cairo's fixed point (1/256 of a sample), and on nothing of their
// place: the same stroke moved by whole samples covers the same samples moved. A stamp
// is therefore kept per pen width, per vector from the first point to each other one,
// and per fraction of a sample by which the first point lies off a whole sample.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/canvas/glyph_cache.h"
#include "platform/host.h"

namespace platform {

class StrokeStamps {
 public:
  // Pen positions name pixels (a line at x = 100 of width 1 covers logical column
  // 100), so strokes run through the pixel centres.
  static constexpr double kCentre = 0.5;
  // Polylines of more points than this are stroked by Cairo each time.
  static constexpr std::size_t kMaxPoints = 6;
  // Stamps kept at the most; beyond them the cache starts afresh, so hours of figures
  // cannot grow it.
  static constexpr std::size_t kMaxStamps = 2048;

  // The stamp of the open polyline through `points` (logical units, strokes through
  // the pixel centres as Canvas::DrawLine draws them) at pen width `width`, its runs
  // relative to the sample (*ox, *oy). nullptr where Cairo must stroke it itself:
  // strokes not wholly inside the canvas, very long or wide ones, coordinates that are
  // not finite or not exact enough to move by whole samples, and strokes seen for the
  // first time (a stamp pays for itself only when the stroke comes again).
  const GlyphCache::Image* Get(const Pt* points, std::size_t n, int width, int* ox, int* oy);

  std::size_t size() const { return stamps_.size(); }

 private:
  struct Key {
    int width = 0;
    int n = 0;
    // The first point's fraction of a sample, then each other point from the first,
    // in samples.
    std::array<double, 2 * kMaxPoints> v{};
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  static GlyphCache::Image Rasterise(const Key& key);

  std::unordered_map<Key, GlyphCache::Image, KeyHash> stamps_;
  std::unordered_set<Key, KeyHash> seen_;  // strokes met once, not stamped yet
  std::size_t run_count_ = 0;
};

}  // namespace platform

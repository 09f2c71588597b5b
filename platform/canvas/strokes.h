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
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/canvas/glyphs.h"
#include "platform/host.h"

namespace platform {

// The path of a whole circle (start == end) or of an arc from `start` to `end` (in
// turns) about (cx, cy), in logical units: a filled arc is a sector, closed through
// the centre. What the canvas fills and strokes, and what a circle's stamp is made of.
void CirclePath(cairo_t* cr, double cx, double cy, float radius, float start, float end, bool filled);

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

// Circles and arcs drawn again at the very same place, kept as the runs of their fill
// and of their outline. The entry field's dot is the same circle drawn in two colours
// in turn, four times a second for as long as a learner thinks; an animation draws its
// points again at the places it left. Filling and stroking a circle through Cairo is
// most of what a blink of the dot costs.
//
// A circle's path passes through points that lie on no grid (the control points of its
// curves), so moved by whole samples its fixed-point rounding could change: unlike a
// stroke's, a circle's stamp serves its own centre, radius, pen and arc alone. It is
// rasterised on a scratch image whose origin lies a whole number of samples off the
// canvas's, where Cairo takes the same fixed-point coordinates less those samples.
class CircleStamps {
 public:
  struct Stamp {
    GlyphCache::Image fill;     // the fill's runs (none where the circle is not filled)
    GlyphCache::Image outline;  // the outline's, written after the fill
    int ox = 0, oy = 0;         // the sample the runs are relative to
  };
  // Stamps kept at the most (and runs, as for strokes); beyond them the cache starts
  // afresh, so hours of animation cannot grow it.
  static constexpr std::size_t kMaxStamps = 256;

  // The stamp of the circle DrawCircle draws with these arguments, or nullptr where
  // Cairo must draw it: circles not wholly inside the canvas, very large or wide ones,
  // a radius that is not positive, arguments that are not finite, and circles met for
  // the first time.
  const Stamp* Get(Pt centre, float radius, int width, float start, float end, bool filled);

  std::size_t size() const { return stamps_.size(); }

 private:
  struct Key {
    std::uint32_t x = 0, y = 0, radius = 0, start = 0, end = 0;  // the floats' bits
    int width = 0;
    bool filled = false;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  // A circle whose ink reached the scratch image's border keeps no runs: it is Cairo's.
  std::unordered_map<Key, std::optional<Stamp>, KeyHash> stamps_;
  std::unordered_set<Key, KeyHash> seen_;
  std::size_t run_count_ = 0;
};

}  // namespace platform

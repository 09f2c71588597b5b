#pragma once
// Glyph images, rasterised once by Cairo and kept as runs of samples. Compositing a
// glyph through Cairo costs tens of microseconds; writing its runs costs a few, and a
// page of formulas draws hundreds of glyphs.
#include <cstdint>
#include <unordered_map>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace platform {

// One glyph of a text, in logical units.
struct PlacedGlyph {
  cairo_font_face_t* face = nullptr;
  unsigned long index = 0;
  double em_x = 0, em_y = 0;  // the font matrix: the em square's width and height
  double x = 0, y = 0;        // the origin, on the baseline
};

// Draws one glyph with Cairo in the context's source colour: what the cache's runs
// stand in for.
void ShowGlyph(cairo_t* cr, const PlacedGlyph& glyph);

// The samples a glyph covers on the canvas, as Cairo draws it there (see
// CreateSampleContext): rasterised on first use, then kept. Cairo puts a glyph's image
// at its origin rounded to a whole sample and clips it to the glyph's extents (which
// cuts off a little of some bold and italic glyphs); an image is kept per fraction of
// a sample by which the origin lies off the rounded one, so that whatever Cairo does
// with that fraction is done alike here.
class GlyphCache {
 public:
  // Covered samples [dx0, dx1) of row dy, relative to the glyph's rounded origin.
  struct Run {
    std::int16_t dy, dx0, dx1;
  };
  struct Image {
    std::vector<Run> runs;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the bounds of the runs, half-open
  };

  GlyphCache();
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // The sample a glyph origin at logical coordinate v is rounded to; runs are relative to it.
  static double RoundedOrigin(double v);
  // Only glyphs with Cachable() sizes have images.
  static bool Cachable(const PlacedGlyph& glyph);
  const Image& Get(const PlacedGlyph& glyph);

 private:
  struct Key {
    cairo_font_face_t* face;
    unsigned long index;
    double em_x, em_y;
    double phase_x, phase_y;  // the origin's offset from the rounded one, in samples
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  Image Rasterise(const PlacedGlyph& glyph);

  cairo_t* measure_ = nullptr;  // for glyph extents only
  std::unordered_map<Key, Image, KeyHash> images_;
  std::size_t run_count_ = 0;
};

// Mixes one more 64-bit part into a hash of cache keys (std::hash of a double goes
// through a byte-wise hash, a good part of a glyph's lookup).
inline std::uint64_t MixHash(std::uint64_t h, std::uint64_t part) {
  h ^= part + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xFF51AFD7ED558CCDull;
}

// The covered (non-zero) samples of an A8 image of w x h samples as runs, its sample
// (0, 0) standing at (left, top); `at_edge` tells whether any run touches the image's
// border (where the image may have cut the ink off).
GlyphCache::Image ScanRuns(const unsigned char* data, int stride, int w, int h, int left, int top,
                           bool& at_edge);

}  // namespace platform

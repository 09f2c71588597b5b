#include "platform/canvas/glyph_cache.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "platform/canvas/canvas.h"

namespace platform {

namespace {

// Glyphs larger than this (in logical units) are drawn by Cairo each time: none of
// the lessons' texts comes near it, and their runs would not fit the cache's offsets.
constexpr double kMaxCachedEm = 720;
// Runs kept at the most (about 6 bytes each); beyond it the cache starts afresh, so
// hours of changing texts cannot grow it.
constexpr std::size_t kMaxCachedRuns = 1'000'000;

}  // namespace

void ShowGlyph(cairo_t* cr, const PlacedGlyph& glyph) {
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, glyph.em_x, glyph.em_y);
  cairo_set_font_face(cr, glyph.face);
  cairo_set_font_matrix(cr, &matrix);
  cairo_glyph_t g{glyph.index, glyph.x, glyph.y};
  cairo_show_glyphs(cr, &g, 1);
}

std::size_t GlyphCache::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = MixHash(reinterpret_cast<std::uintptr_t>(k.face), k.index);
  for (double part : {k.em_x, k.em_y, k.phase_x, k.phase_y}) h = MixHash(h, std::bit_cast<std::uint64_t>(part + 0.0));
  return static_cast<std::size_t>(h);
}

GlyphCache::GlyphCache() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  measure_ = CreateSampleContext(surface);
  cairo_surface_destroy(surface);  // the context keeps it
}

GlyphCache::~GlyphCache() { cairo_destroy(measure_); }

double GlyphCache::RoundedOrigin(double v) {
  // As Cairo rounds (halves up). Runs are measured from this sample at the same
  // fraction, so the images land where Cairo puts them even where the two roundings
  // would part.
  return std::floor(v * kSamples + 0.5);
}

bool GlyphCache::Cachable(const PlacedGlyph& glyph) {
  return glyph.em_x > 0 && glyph.em_y > 0 && glyph.em_x <= kMaxCachedEm && glyph.em_y <= kMaxCachedEm;
}

const GlyphCache::Image& GlyphCache::Get(const PlacedGlyph& glyph) {
  const Key key{glyph.face, glyph.index, glyph.em_x, glyph.em_y,
                glyph.x * kSamples - RoundedOrigin(glyph.x), glyph.y * kSamples - RoundedOrigin(glyph.y)};
  auto found = images_.find(key);
  if (found != images_.end()) return found->second;
  if (run_count_ > kMaxCachedRuns) {
    images_.clear();
    run_count_ = 0;
  }
  Image image = Rasterise(glyph);
  run_count_ += image.runs.size();
  return images_.emplace(key, std::move(image)).first->second;
}

GlyphCache::Image GlyphCache::Rasterise(const PlacedGlyph& glyph) {
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, glyph.em_x, glyph.em_y);
  cairo_set_font_face(measure_, glyph.face);
  cairo_set_font_matrix(measure_, &matrix);
  cairo_glyph_t g{glyph.index, 0, 0};
  cairo_text_extents_t e;
  cairo_glyph_extents(measure_, &g, 1, &e);
  // The extents are the outline's; a margin takes the samples the rasteriser and the
  // synthetic bold add, and grows until no ink reaches the image's edge.
  for (int margin = 4;; margin *= 2) {
    const int left = static_cast<int>(std::floor(e.x_bearing * kSamples)) - margin;
    const int top = static_cast<int>(std::floor(e.y_bearing * kSamples)) - margin;
    const int w = static_cast<int>(std::ceil((e.x_bearing + e.width) * kSamples)) + margin - left;
    const int h = static_cast<int>(std::ceil((e.y_bearing + e.height) * kSamples)) + margin - top;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = CreateSampleContext(surface);
    // A translucent colour as on the canvas (palette index + 1 as the alpha): Cairo
    // takes another way for an opaque one, which clips glyphs differently.
    cairo_set_source_rgba(cr, 0, 0, 0, 1 / 255.0);
    // The glyph at its own coordinates, moved by whole samples so that its rounded
    // origin falls on (-left, -top): it meets the same rounding and clipping as on
    // the canvas.
    cairo_matrix_t ctm;
    cairo_matrix_init(&ctm, kSamples, 0, 0, kSamples, -left - RoundedOrigin(glyph.x),
                      -top - RoundedOrigin(glyph.y));
    cairo_set_matrix(cr, &ctm);
    ShowGlyph(cr, glyph);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    if (data == nullptr) throw std::runtime_error("cannot rasterise a glyph");
    bool at_edge = false;
    Image image = ScanRuns(data, stride, w, h, left, top, at_edge);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (!at_edge || margin >= 256) return image;
  }
}

GlyphCache::Image ScanRuns(const unsigned char* data, int stride, int w, int h, int left, int top,
                           bool& at_edge) {
  using Run = GlyphCache::Run;
  GlyphCache::Image image;
  at_edge = false;
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < w;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      int end = x;
      while (end < w && row[end] != 0) ++end;
      at_edge = at_edge || y == 0 || y == h - 1 || x == 0 || end == w;
      const Run run{static_cast<std::int16_t>(y + top), static_cast<std::int16_t>(x + left),
                    static_cast<std::int16_t>(end + left)};
      if (image.runs.empty()) image = {{}, run.dx0, run.dy, run.dx1, run.dy + 1};
      image.runs.push_back(run);
      image.x0 = std::min<int>(image.x0, run.dx0);
      image.x1 = std::max<int>(image.x1, run.dx1);
      image.y1 = run.dy + 1;
      x = end;
    }
  }
  return image;
}

}  // namespace platform

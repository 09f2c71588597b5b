#include "platform/canvas/glyphs.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <array>
#include <bit>
#include <map>
#include <tuple>
#include <stdexcept>

#include "common/cp932.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/fonts.h"

namespace platform {

namespace {

// Glyphs larger than this (in logical units) are drawn by Cairo each time: none of
// the lessons' texts comes near it, and their runs would not fit the cache's offsets.
constexpr double kMaxCachedEm = 720;
// Runs kept at the most (about 6 bytes each); beyond it the cache starts afresh, so
// hours of changing texts cannot grow it.
constexpr std::size_t kMaxCachedRuns = 1'000'000;

}  // namespace

namespace {

// Where a glyph's ink may lie across its cell, in logical units from the cell's left,
// and (when top < bottom) from the cell's top.
struct InkSpan {
  double lo, hi;
  double top = 0, bottom = 0;
};

// The ink of every glyph stays half a unit inside the space its text gives it, so
// that neighbours are at least one unit apart however the glyphs meet. For most
// glyphs that space is the cell. A few are set by the formula layout in cells wider
// than their advance, and keep to the part the advance leaves them:
// - the small-size letters (the italic formula letters) stand 4 units right of the
//   pen in cells 40 wide (48 in fraction parts) and advance 27 (32): their ink ends
//   at 9/16 of the cell, and begins no further left than the face's own "x" does,
//   a unit left of the cell, so that nothing before a letter comes closer to it
//   than the face itself brings it;
// - the full-width signs stand 4 units left of the pen, and beside a stacked
//   fraction they keep clear of its bar (a round cap 2 units past each end); the
//   plus-minus keeps 3 units clear of a bar before or after it, and is about as tall as the formula's plus (10 to 34 down a 48-unit
//   cell) and stands so that a fraction bar beside it (25.5 down) runs midway
//   between its cross bar and its lower bar;
// - the raised digits (the Gothic face at the small size) of a fraction's numerator
//   have their cell's top 4 units above the numerator's, where the bar of a tall root
//   across the fraction runs (3 wide): their ink starts 3 units down the cell, a unit
//   clear of that bar;
// - the half-width period stands 3 units left of the pen and advances 8;
// - the prime and the degree sign advance 12 from their cell's start.
InkSpan InkSpanOf(const Font& font, char32_t cp, bool wide, bool fixed_pitch, double cell_w,
                  double cell_h) {
  constexpr double kInset = 0.5;
  if (!fixed_pitch && font.size <= kSmallLetterSize) return {-1, cell_w * 9 / 16};
  if (fixed_pitch && wide && cp == U'\u00B1')
    return {cell_w * 18 / 64, cell_w * 52 / 64, cell_h * 6 / 48, cell_h * 36 / 48};
  if (fixed_pitch && wide && (cp == U'\u00D7' || cp == U'\u00F7'))
    return {cell_w * 15 / 64, cell_w * 57 / 64};
  if (fixed_pitch && font.size <= kSmallLetterSize) return {kInset, cell_w - kInset, 3, cell_h - kInset};
  if (cp == U'.' && !wide) return {cell_w * 7 / 48, cell_w * 21 / 48};
  if (cp == U'\'') return {kInset, cell_w * 23 / 48};
  if (cp == U'\u00B0') return {kInset, cell_w * 23 / 96};
  return {kInset, cell_w - kInset};
}

// The glyph's ink as the canvas draws it, in logical units from its origin.
struct Ink {
  double x0, x1, y0, y1;
};

Ink MeasureInk(const PlacedGlyph& glyph) {
  static GlyphCache measured;  // the texts of one process share the faces
  PlacedGlyph at_zero = glyph;
  at_zero.x = at_zero.y = 0;
  const GlyphCache::Image& image = measured.Get(at_zero);
  if (image.runs.empty()) return {0, 0, 0, 0};
  return {static_cast<double>(image.x0) / kSamples, static_cast<double>(image.x1) / kSamples,
          static_cast<double>(image.y0) / kSamples, static_cast<double>(image.y1) / kSamples};
}

// Narrows the glyph (its em width) and moves it along the line until its ink lies in
// `span` from the cell at (cell_x, cell_y); with a vertical span, the same up and down.
// The ink lands on whole samples, so the fit aims a sample inside the span and checks
// what the canvas would draw.
void FitInk(PlacedGlyph& glyph, double cell_x, double cell_y, InkSpan span) {
  struct Fit {
    double em_x, em_y, dx, dy;
  };
  if (!GlyphCache::Cachable(glyph)) return;
  // The spans from the glyph's origin; the fit depends on nothing else.
  const double ox = glyph.x - cell_x, oy = glyph.y - cell_y;
  const bool vertical = span.top < span.bottom;
  const std::array<double, 4> from_origin{span.lo - ox, span.hi - ox, span.top - oy, span.bottom - oy};
  using Key = std::tuple<cairo_font_face_t*, unsigned long, double, double, std::array<double, 4>>;
  static std::map<Key, Fit> fits;
  const Key key{glyph.face, glyph.index, glyph.em_x, glyph.em_y, from_origin};
  auto found = fits.find(key);
  if (found == fits.end()) {
    constexpr double kAim = 1.0 / kSamples;
    // Moves and scales one axis: ink [a0, a1] measured at the size `em`, wanted in [lo, hi].
    auto fit_axis = [&](double a0, double a1, double lo, double hi, double& em, double& d) {
      const double within = (hi - kAim) - (lo + kAim);
      double scale = 1;
      if (a1 - a0 > within) scale = within / (a1 - a0);
      em *= scale;
      a0 = a0 * scale + d;
      a1 = a1 * scale + d;
      if (a0 < lo + kAim) d += lo + kAim - a0;
      else if (a1 > hi - kAim) d -= a1 - (hi - kAim);
    };
    PlacedGlyph trial = glyph;
    Fit fit{glyph.em_x, glyph.em_y, 0, 0};
    for (int round = 0; round < 4; ++round) {
      trial.em_x = fit.em_x;
      trial.em_y = fit.em_y;
      const Ink ink = MeasureInk(trial);
      if (ink.x1 <= ink.x0) break;
      const bool x_in = ink.x0 + fit.dx >= from_origin[0] && ink.x1 + fit.dx <= from_origin[1];
      const bool y_in = !vertical || (ink.y0 + fit.dy >= from_origin[2] && ink.y1 + fit.dy <= from_origin[3]);
      if (x_in && y_in) break;
      if (!x_in) fit_axis(ink.x0, ink.x1, from_origin[0], from_origin[1], fit.em_x, fit.dx);
      if (!y_in) fit_axis(ink.y0, ink.y1, from_origin[2], from_origin[3], fit.em_y, fit.dy);
    }
    found = fits.emplace(key, fit).first;
  }
  glyph.em_x = found->second.em_x;
  glyph.em_y = found->second.em_y;
  glyph.x += found->second.dx;
  glyph.y += found->second.dy;
}

}  // namespace

double LayOutText(Pt at, int mag_x, int mag_y, const Font& font, const std::string& text,
                  std::vector<PlacedGlyph>& glyphs) {
  const double cell_w = static_cast<double>(font.size) * mag_x;
  const double cell_h = static_cast<double>(font.size) * mag_y;
  const double baseline = at.y + kAscent * cell_h;
  double x = at.x;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t len = common::CharLength(text, pos);
    const bool wide = len == 2;
    const double w = wide ? cell_w : cell_w / 2;
    char32_t cp = common::Cp932CharToCodePoint(text.substr(pos, len));
    pos += len;
    if (cp > U' ' && cp != U'\u3000') {
      GlyphSource g = FindGlyph(font, cp);
      if (g.face != nullptr) {
        PlacedGlyph placed{g.face, g.index, cell_w, cell_h, x, baseline};
        if (g.scale != 1) {
          // A smaller em, its ink where IPAGothic's stands: centred across the cell,
          // a quarter of the room left above it and three quarters below.
          placed.em_x = cell_w * g.scale;
          placed.em_y = cell_h * g.scale;
          placed.x = x + (w - placed.em_x) / 2;
          placed.y = at.y + (cell_h - placed.em_y) * 3 / 4 + kAscent * placed.em_y;
        }
        if (!g.fixed_pitch) {
          // A proportional glyph (the italic letters of formulas) is never stretched
          // wider than it is high, and stands at the left of its cell.
          // Drawn from a small size (the formula letters are size 8, magnified), its
          // baseline lies lower in the cell than the Gothic one: the formula layout
          // places these letters higher than the digits beside them (22 units above
          // a 48-unit digit cell, 12 above small text), and with this baseline both
          // sit on one line. Letters set at a large size (the axis name) keep the
          // face's own baseline.
          placed.em_x = std::min(cell_w, cell_h);
          if (font.size <= kSmallLetterSize) placed.y = at.y + kLetterBaseline * cell_h;
        }
        FitInk(placed, x, at.y, InkSpanOf(font, cp, wide, g.fixed_pitch, w, cell_h));
        glyphs.push_back(placed);
      }
    }
    x += w;
  }
  return x;
}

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

#include "platform/canvas/ink_fitting.h"

#include <array>
#include <map>
#include <tuple>

#include "platform/canvas/tiles.h"

namespace platform {

namespace {

struct Fit {
  double em_x, em_y, dx, dy;
};
// A glyph's face, index and em, and its span from its origin.
using Key = std::tuple<cairo_font_face_t*, unsigned long, double, double, std::array<double, 4>>;
// The fits of one process (the texts share the faces), started afresh when full.
std::map<Key, Fit>& Fits() {
  static std::map<Key, Fit> fits;
  return fits;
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

}  // namespace

void FitInk(PlacedGlyph& glyph, double cell_x, double cell_y, InkSpan span) {
  if (!GlyphCache::Cachable(glyph)) return;
  // The spans from the glyph's origin; the fit depends on nothing else.
  const double ox = glyph.x - cell_x, oy = glyph.y - cell_y;
  const bool vertical = span.top < span.bottom;
  const std::array<double, 4> from_origin{span.lo - ox, span.hi - ox, span.top - oy, span.bottom - oy};
  std::map<Key, Fit>& fits = Fits();
  const Key key{glyph.face, glyph.index, glyph.em_x, glyph.em_y, from_origin};
  auto found = fits.find(key);
  if (found == fits.end()) {
    if (fits.size() >= kMaxFittedInks) fits.clear();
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

std::size_t FittedInkCount() { return Fits().size(); }

}  // namespace platform

#include "platform/canvas/text_layout.h"

#include <algorithm>

#include "common/cp932.h"
#include "platform/canvas/fonts.h"
#include "platform/canvas/formula_spacing.h"
#include "platform/canvas/ink_fitting.h"

namespace platform {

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

}  // namespace platform

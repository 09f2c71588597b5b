#pragma once
// The formula's spacing rules, as they reach the glyphs: how much of its cell each
// glyph's ink may take, so that neighbours keep clear of each other and of the bars
// the formula layout draws beside them (a fraction's bar beside a sign, a root's bar
// over a numerator). The layout of a formula places cells; these rules say where the
// ink sits inside them.
#include "platform/host.h"

namespace platform {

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
//   plus-minus keeps 3 units clear of a bar before or after it, is about as tall
//   as the formula's plus (10 to 34 down a 48-unit cell) and stands so that a
//   fraction bar beside it (25.5 down) runs midway between its cross bar and its
//   lower bar;
// - the raised digits (the Gothic face at the small size) of a fraction's numerator
//   have their cell's top 4 units above the numerator's, where the bar of a tall root
//   across the fraction runs (3 wide): their ink starts 3 units down the cell, a unit
//   clear of that bar;
// - the half-width period stands 3 units left of the pen and advances 8;
// - the prime and the degree sign advance 12 from their cell's start.
InkSpan InkSpanOf(const Font& font, char32_t cp, bool wide, bool fixed_pitch, double cell_w,
                  double cell_h);

}  // namespace platform

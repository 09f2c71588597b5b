#pragma once
// Ink fitting: a glyph narrowed and moved until its ink, as the canvas draws it, lies
// in the span its text gives it (formula_spacing.h). Each fit is worked out once per
// glyph, size and span, and kept.
#include <cstddef>

#include "platform/canvas/formula_spacing.h"
#include "platform/canvas/glyph_cache.h"

namespace platform {

// Narrows the glyph (its em width) and moves it along the line until its ink lies in
// `span` from the cell at (cell_x, cell_y); with a vertical span, the same up and down.
// The ink lands on whole samples, so the fit aims a sample inside the span and checks
// what the canvas would draw.
void FitInk(PlacedGlyph& glyph, double cell_x, double cell_y, InkSpan span);

// Fits kept at the most (a few dozen bytes each); beyond it they start afresh, so that
// texts of ever new sizes cannot grow them.
inline constexpr std::size_t kMaxFittedInks = 4096;
// The fits kept now, for tests.
std::size_t FittedInkCount();

}  // namespace platform

/*
 * Picks a glyph's ink span by testing the special cases in order, the first match winning; any
 * other glyph keeps half a unit inside each side of its cell.
 */
#include "platform/canvas/formula_spacing.h"

#include "platform/canvas/fonts.h"

namespace platform {

InkSpan InkSpanOf(const Font& font, char32_t cp, bool wide, bool fixed_pitch, double cell_w,
                  double cell_h) {
  constexpr double kInset = 0.5;
  // A 48-wide cell gives lo -1 and hi 27: the letter's ink may begin a unit left of its cell.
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

}  // namespace platform

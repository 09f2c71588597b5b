#pragma once
// Where each glyph of a text stands: the layout rule of Host::DrawText, the ink of
// each glyph fitted into the space its text gives it (ink_fitting.h).
#include <string>
#include <vector>

#include "platform/canvas/glyph_cache.h"
#include "platform/host.h"

namespace platform {

// Appends the glyphs of `text` (code page 932) drawn at `at` to `glyphs` and returns
// the pen's x after the text. Blanks and characters no face has take their cells and
// draw nothing.
double LayOutText(Pt at, int mag_x, int mag_y, const Font& font, const std::string& text,
                  std::vector<PlacedGlyph>& glyphs);

}  // namespace platform

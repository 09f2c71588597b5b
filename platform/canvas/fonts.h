#pragma once
// The faces texts are drawn in, loaded by file (never looked up by name), so a run
// draws the same pixels on every machine with the same font packages:
//   Gothic ("ｺﾞｼｯｸ", "ゴシック"): IPAGothic, the fixed-pitch ipag.ttf;
//   "Times New Roman": Liberation Serif, its regular and italic files;
//   "MT Extra": only its script l is used; it is U+2113 of Liberation Serif.
// Bold is Cairo's synthetic emboldening for every face (IPAGothic has no bold file);
// italic Gothic is the synthetic oblique. A character missing from the face in
// force is drawn from IPAGothic.
#include <cairo.h>

#include "platform/host.h"

namespace platform {

struct GlyphSource {
  cairo_font_face_t* face = nullptr;  // nullptr: no face has the character
  unsigned long index = 0;            // glyph index in that face
  bool fixed_pitch = false;           // the Gothic face: glyphs fill their cells
};

// The face and glyph that draw code point `cp` in `font` (with the fallback).
GlyphSource FindGlyph(const Font& font, char32_t cp);

// The font options every text is drawn with: no anti-aliasing, no hinting.
const cairo_font_options_t* TextOptions();

// The part of a glyph cell above the baseline, the same for every face so that the
// faces line up in one line of a formula.
inline constexpr double kAscent = 1802.0 / 2048.0;  // IPAGothic's ascender over its em
// Where the proportional faces (the italic letters) stand in their cells.
inline constexpr double kLetterBaseline = 1.14;
inline constexpr double kSmallLetterSize = 12;

}  // namespace platform

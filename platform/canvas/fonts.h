#pragma once
// The faces texts are drawn in, loaded by file from where their Debian packages put
// them (or, failing that, wherever fontconfig finds the same family and style), so a
// run draws the same pixels on every machine with the same font packages:
//   Gothic ("ｺﾞｼｯｸ", "ゴシック"): IPAGothic, the fixed-pitch ipag.ttf; its bold kana
//     and kanji from BIZ UDGothic Bold, whose counters stay open where emboldened
//     IPAGothic fills in (縦, 積 and 題 at the formula size);
//   "Times New Roman": Liberation Serif, its regular and italic files;
//   "MT Extra": only its script l is used; it is U+2113 of Liberation Serif.
// Other bold is Cairo's synthetic emboldening (IPAGothic has no bold file); italic
// Gothic is the synthetic oblique. A character missing from the face in force is
// drawn from IPAGothic. A face that cannot be found stops the program with a message
// naming it and its package; the bold kanji fall back to emboldened IPAGothic.
#include <cairo.h>

#include <string>

#include "platform/host.h"

namespace platform {

struct GlyphSource {
  cairo_font_face_t* face = nullptr;  // nullptr: no face has the character
  unsigned long index = 0;            // glyph index in that face
  bool fixed_pitch = false;           // the Gothic face: glyphs fill their cells
  // The em the glyph is drawn at, as a share of its cell's: the bold kanji face draws
  // its glyphs larger in the em than IPAGothic, and is brought to IPAGothic's size.
  double scale = 1;
};
// The bold kanji face's em, as a share of the cell, and the ink that leaves: its
// glyphs fill 46 of 48 units of a formula cell at full size, IPAGothic's 40 to 42.
inline constexpr double kBoldKanjiScale = 0.9;

// One font file the faces need: what it draws, its family and style as fontconfig
// names them, and where its Debian package installs it.
struct FaceFile {
  const char* role;
  const char* family;
  const char* style;
  const char* package;
  const char* path;
};
struct FoundFont {
  std::string path;  // empty: not found
  int index = 0;     // the face within the file
};
// The file at the package's path if it is there, else fontconfig's file of exactly
// that family and style, else nothing.
FoundFont FindFontFile(const FaceFile& face);
// What a program says when it cannot find `face`.
std::string MissingFontMessage(const FaceFile& face);
// Opens every font file the faces are drawn from, so that a broken install stops a
// program as it starts, before its first page, and not in the middle of a lesson at
// the first page that draws from the missing file. Throws std::runtime_error with
// MissingFontMessage for the first needed file that cannot be found; a missing bold
// kanji file is said on stderr, here, and the program runs on without it.
void FindEveryFace();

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

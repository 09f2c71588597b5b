#include "platform/canvas/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <strings.h>

namespace platform {

namespace {

enum FileId { kGothicFile, kGothicBoldFile, kSerifFile, kSerifItalicFile, kFileCount };

// The files behind the faces: first where the Debian package installs it, then any
// file fontconfig knows under the same family and style (a copy in ~/.fonts, another
// distribution's folder).
const FaceFile kFaceFiles[kFileCount] = {
    {"the Gothic face", "IPAGothic", "Regular", "fonts-ipafont-gothic",
     "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"},
    {"bold kanji and kana", "BIZ UDGothic", "Bold", "fonts-morisawa-bizud-gothic",
     "/usr/share/fonts/truetype/bizud-gothic/BIZUDGothic-Bold.ttf"},
    {"\"Times New Roman\"", "Liberation Serif", "Regular", "fonts-liberation2",
     "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"},
    {"the italic formula letters", "Liberation Serif", "Italic", "fonts-liberation2",
     "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf"},
};

// Whether one of the pattern's values of `object` (a family or style, in any of its
// languages) is `want`.
bool HasName(FcPattern* pattern, const char* object, const char* want) {
  FcChar8* value = nullptr;
  for (int n = 0; FcPatternGetString(pattern, object, n, &value) == FcResultMatch; ++n)
    if (strcasecmp(reinterpret_cast<const char*>(value), want) == 0) return true;
  return false;
}

struct Variant {
  FT_Face ft = nullptr;
  cairo_font_face_t* cairo = nullptr;
};

// One FreeType face per variant: Cairo shares one font face between all callers of
// the same FT_Face, so the synthesis flags of two variants must not meet in one.
class FontFiles {
 public:
  FontFiles() {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
  }
  FontFiles(const FontFiles&) = delete;
  FontFiles& operator=(const FontFiles&) = delete;

  // nullptr for the bold face when it cannot be found (the caller emboldens the
  // Gothic face instead, and it is said once); the other faces are needed.
  const Variant* Get(FileId file, bool bold, bool oblique) {
    Variant& v = variants_[file][bold][oblique];
    if (v.cairo != nullptr) return &v;
    if (missing_[file]) return nullptr;
    const FoundFont found = FindFontFile(kFaceFiles[file]);
    if (found.path.empty() || FT_New_Face(library_, found.path.c_str(), found.index, &v.ft) != 0) {
      const std::string message = MissingFontMessage(kFaceFiles[file]);
      if (file != kGothicBoldFile) throw std::runtime_error(message);
      std::fprintf(stderr, "%s; bold kanji and kana are drawn as emboldened IPAGothic\n", message.c_str());
      missing_[file] = true;
      return nullptr;
    }
    // Outlines only: an embedded bitmap would differ from the outline at some sizes.
    v.cairo = cairo_ft_font_face_create_for_ft_face(v.ft, FT_LOAD_NO_BITMAP);
    unsigned synth = (bold ? CAIRO_FT_SYNTHESIZE_BOLD : 0) | (oblique ? CAIRO_FT_SYNTHESIZE_OBLIQUE : 0);
    if (synth != 0) cairo_ft_font_face_set_synthesize(v.cairo, synth);
    return &v;
  }

 private:
  FT_Library library_ = nullptr;
  // The faces live as long as the process: texts are drawn until its end.
  std::array<std::array<std::array<Variant, 2>, 2>, kFileCount> variants_{};
  std::array<bool, kFileCount> missing_{};
};

FontFiles& Files() {
  static FontFiles files;
  return files;
}

// Kana and kanji: the characters whose dense strokes fill in when emboldened.
bool IsKanaOrKanji(char32_t cp) {
  return (cp >= U'\u3005' && cp <= U'\u3007') || (cp >= U'\u3040' && cp <= U'\u30FF') ||
         (cp >= U'\u3400' && cp <= U'\u4DBF') || (cp >= U'\u4E00' && cp <= U'\u9FFF') ||
         (cp >= U'\uF900' && cp <= U'\uFAFF');
}

}  // namespace

FoundFont FindFontFile(const FaceFile& face) {
  if (FILE* f = std::fopen(face.path, "rb")) {
    std::fclose(f);
    return {face.path, 0};
  }
  FoundFont found;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(face.style));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  // fontconfig always offers some face: only the family and style asked for will do.
  if (match != nullptr && HasName(match, FC_FAMILY, face.family) && HasName(match, FC_STYLE, face.style)) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      found = {reinterpret_cast<const char*>(file), index};
    }
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return found;
}

std::string MissingFontMessage(const FaceFile& face) {
  return std::string("cannot find the font ") + face.family + " " + face.style + " (" + face.role +
         "): it is not at " + face.path + " (Debian package " + face.package +
         ") and fontconfig knows no face of that family and style";
}

void FindEveryFace() {
  // The upright variant of each file: every text draws from it, or from another
  // variant of the same file, which the same lookup finds.
  for (int file = 0; file < kFileCount; ++file) Files().Get(static_cast<FileId>(file), false, false);
}

const cairo_font_options_t* TextOptions() {
  static cairo_font_options_t* options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(o, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    return o;
  }();
  return options;
}

GlyphSource FindGlyph(const Font& font, char32_t cp) {
  if (font.face == Face::kMtExtra && cp == U'l') cp = U'\u2113';
  if (font.face != Face::kGothic) {
    const Variant* v = Files().Get(font.italic ? kSerifItalicFile : kSerifFile, font.bold, false);
    FT_UInt index = FT_Get_Char_Index(v->ft, cp);
    if (index != 0) return {v->cairo, index, false};
  }
  if (font.face == Face::kGothic && font.bold && IsKanaOrKanji(cp)) {
    if (const Variant* b = Files().Get(kGothicBoldFile, false, font.italic)) {
      FT_UInt index = FT_Get_Char_Index(b->ft, cp);
      if (index != 0) return {b->cairo, index, true, kBoldKanjiScale};
    }
  }
  const Variant* g = Files().Get(kGothicFile, font.bold, font.italic);
  FT_UInt index = FT_Get_Char_Index(g->ft, cp);
  if (index != 0) return {g->cairo, index, true};
  return {};
}

}  // namespace platform

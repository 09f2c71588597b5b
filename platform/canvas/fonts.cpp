#include "platform/canvas/fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

enum FileId { kGothicFile, kSerifFile, kSerifItalicFile, kFileCount };

const char* const kFiles[kFileCount] = {GOTHIC_FONT_FILE, SERIF_FONT_FILE, SERIF_ITALIC_FONT_FILE};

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

  const Variant& Get(FileId file, bool bold, bool oblique) {
    Variant& v = variants_[file][bold][oblique];
    if (v.cairo != nullptr) return v;
    if (FT_New_Face(library_, kFiles[file], 0, &v.ft) != 0)
      throw std::runtime_error(std::string("cannot load the font file ") + kFiles[file]);
    // Outlines only: an embedded bitmap would differ from the outline at some sizes.
    v.cairo = cairo_ft_font_face_create_for_ft_face(v.ft, FT_LOAD_NO_BITMAP);
    unsigned synth = (bold ? CAIRO_FT_SYNTHESIZE_BOLD : 0) | (oblique ? CAIRO_FT_SYNTHESIZE_OBLIQUE : 0);
    if (synth != 0) cairo_ft_font_face_set_synthesize(v.cairo, synth);
    return v;
  }

 private:
  FT_Library library_ = nullptr;
  // The faces live as long as the process: texts are drawn until its end.
  std::array<std::array<std::array<Variant, 2>, 2>, kFileCount> variants_{};
};

FontFiles& Files() {
  static FontFiles files;
  return files;
}

}  // namespace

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
    const Variant& v =
        Files().Get(font.italic ? kSerifItalicFile : kSerifFile, font.bold, false);
    FT_UInt index = FT_Get_Char_Index(v.ft, cp);
    if (index != 0) return {v.cairo, index, false};
  }
  const Variant& g = Files().Get(kGothicFile, font.bold, font.italic);
  FT_UInt index = FT_Get_Char_Index(g.ft, cp);
  if (index != 0) return {g.cairo, index, true};
  return {};
}

}  // namespace platform

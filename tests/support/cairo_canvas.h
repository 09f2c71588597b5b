#pragma once
// The canvas's samples drawn by Cairo itself, as the canvas would draw them without
// its caches: the reference for the runs the canvas writes instead.
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/glyph_cache.h"
#include "platform/canvas/text_layout.h"
#include "platform/canvas/palette.h"
#include "platform/canvas/strokes.h"

namespace testing_support {

class CairoCanvas {
 public:
  CairoCanvas() {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_A8, platform::kCanvasWidth, platform::kCanvasHeight);
    cr_ = platform::CreateSampleContext(surface_);
    std::memset(Data(), platform::kBackground + platform::Canvas::kStoredOffset,
                static_cast<std::size_t>(Stride()) * platform::kCanvasHeight);
    cairo_surface_mark_dirty(surface_);
  }
  ~CairoCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  // One glyph at a time.
  void DrawText(platform::Pt at, int mag_x, int mag_y, int colour, const platform::Font& font,
                const std::string& text) {
    std::vector<platform::PlacedGlyph> glyphs;
    platform::LayOutText(at, mag_x, mag_y, font, text, glyphs);
    SetColour(colour);
    for (const platform::PlacedGlyph& g : glyphs) platform::ShowGlyph(cr_, g);
    cairo_surface_flush(surface_);
  }

  // An open line or polyline through the pixel centres, round caps and joins.
  void Stroke(const std::vector<platform::Pt>& points, int colour, int width) {
    SetColour(colour);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr_, std::max(width, 1));
    cairo_new_path(cr_);
    for (const platform::Pt& p : points) cairo_line_to(cr_, p.x + 0.5, p.y + 0.5);
    cairo_stroke(cr_);
    cairo_surface_flush(surface_);
  }

  // A circle or arc with its fill drawn first, as the canvas draws one.
  void Circle(platform::Pt centre, float radius, int colour, int width, float start, float end, bool filled,
              int fill) {
    const double cx = centre.x + 0.5, cy = centre.y + 0.5;
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    if (filled) {
      SetColour(fill);
      platform::CirclePath(cr_, cx, cy, radius, start, end, true);
      cairo_fill(cr_);
    }
    SetColour(colour);
    cairo_set_line_width(cr_, std::max(width, 1));
    platform::CirclePath(cr_, cx, cy, radius, start, end, filled);
    cairo_stroke(cr_);
    cairo_surface_flush(surface_);
  }

  int At(int x, int y) { return Data()[y * Stride() + x] - platform::Canvas::kStoredOffset; }

 private:
  void SetColour(int colour) {
    cairo_set_source_rgba(cr_, 0, 0, 0, (colour + platform::Canvas::kStoredOffset) / 255.0);
  }
  unsigned char* Data() { return cairo_image_surface_get_data(surface_); }
  int Stride() { return cairo_image_surface_get_stride(surface_); }
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace testing_support

#pragma once
// The retained canvas: every drawing operation of the runtime, drawn without
// anti-aliasing into one byte per sample holding the palette index, at a whole
// multiple of the logical area. Hosts filter the changed rectangles down to the
// pixels they show (see filter.h), so smooth edges come from the supersampling and
// drawing a thing again in colour 15 restores exactly the samples it covered.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/glyph_cache.h"
#include "platform/canvas/zeroed_buffer.h"
#include "platform/canvas/palette.h"
#include "platform/canvas/tiles.h"
#include "platform/host.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class StrokeStamps;

// Whether the whole pipeline runs the plain way: the environment variable
// LESSONS_PLAIN_PIPELINE set to 1 when the program starts (read once). Plain: Cairo
// draws every figure (no stamps), a clear sets every sample back at once, the filter
// writes the whole picture by its plain loops, and the window sends the whole window. The pictures are the same; the plain way is the reference
// that the fast one is tested against (see README.md).
bool PlainPipeline();

// A Cairo context drawing on `surface` as on the canvas: logical units scaled to
// samples, no anti-aliasing, colours written rather than blended, the text options of
// fonts.h. The caller destroys it.
cairo_t* CreateSampleContext(cairo_surface_t* surface);

// The path of a whole circle (start == end) or of an arc from `start` to `end` (in
// turns) about (cx, cy), in logical units: a filled arc is a sector, closed through
// the centre. What the canvas fills and strokes.
void CirclePath(cairo_t* cr, double cx, double cy, float radius, float start, float end, bool filled);

// Told which samples every drawing operation covered, for tests that audit what the
// screens show (which draw left which ink). With no observer attached the canvas keeps
// no such record and draws exactly as fast.
class CanvasObserver {
 public:
  virtual ~CanvasObserver() = default;

  virtual void OnClear() = 0;
  // A text about to be drawn; its glyphs follow, each through OnGlyph.
  virtual void OnText(Pt at, int mag_x, int mag_y, int colour, const Font& font,
                      const std::string& text) = 0;
  // One glyph's samples: `image`'s runs relative to the sample (gx, gy).
  virtual void OnGlyph(int colour, int gx, int gy, const GlyphCache::Image& image) = 0;

  // The samples one pass of a figure covered: the non-zero samples of `mask` inside
  // `bounds` (sample (x, y) is mask[y * stride + x]).
  enum class Shape { kLine, kBox, kCircle, kPolygon };
  struct ShapeInk {
    Shape shape;
    bool fill;     // the figure's fill, or else its outline
    int colour;
    float radius;  // of a circle
    Rect bounds;
    const std::uint8_t* mask;
    int stride;
  };
  virtual void OnShape(const ShapeInk& ink) = 0;
};

class Canvas {
 public:
  // Cleared to the background. `plain`: no stamps, and an eager clear.
  explicit Canvas(bool plain = PlainPipeline());
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The operations of platform::Host, with its coordinates, colours and widths.
  void DrawLine(Pt a, Pt b, int colour, int width);
  void DrawBox(Pt a, Pt b, int colour, int width, bool filled, int fill);
  void DrawCircle(Pt centre, float radius, int colour, int width, float start, float end,
                  bool filled, int fill);
  void DrawPolygon(const std::vector<Pt>& points, int colour, int width, bool filled, int fill);
  void Clear();
  void DrawText(Pt at, int mag_x, int mag_y, int colour, const Font& font, const std::string& text);

  // The palette index of one sample as drawn: the background where a clear has still
  // to set it back (read without setting it back).
  int At(int sx, int sy) const {
    if (!pending_.empty() && pending_.Covers(sx, sy)) return kBackground;
    return data_[sy * stride_ + sx] - kStoredOffset;
  }
  // One row of samples as stored: palette index + kStoredOffset. What clears left
  // pending in its row of tiles is set back first, so that the row holds the canvas as
  // drawn (the rest stays pending: a filter that fills the tiles known to hold the
  // background never reads them).
  const std::uint8_t* Row(int sy) {
    if (!pending_.empty()) SetBackTileRow(sy);
    return data_ + sy * stride_;
  }
  // Samples hold the palette index plus one: Cairo takes a colour of alpha 0 as a
  // clearing operation and rasterises some glyphs a little differently for it, so
  // colour 0 would leave a different set of samples than colour 15 erases.
  static constexpr int kStoredOffset = 1;

  // What changed since the last call: whether the whole canvas was cleared, and the
  // rectangles drawn since (few, possibly overlapping). A cleared page needs no
  // filtering where nothing was drawn on it afterwards.
  struct Changes {
    bool cleared = false;
    std::vector<Rect> rects;
    // The samples that clears set back to the background (what had been drawn before
    // them), so that a host keeping what it showed knows where to look again.
    std::vector<Rect> reset;
  };
  Changes TakeChanged();
  bool HasChanges() const { return cleared_ || !changed_.empty(); }

  // The one value (palette index + kStoredOffset) that every sample of tile (tx, ty)
  // holds, where the canvas knows it (after a clear: the background; under a box's
  // fill: the fill), else 0. A page that redraws its panel is, tile by tile, known to
  // be the panel again without reading it.
  std::uint8_t UniformValue(int tx, int ty) const { return uniform_[ty][tx]; }

  // At most one observer; nullptr detaches it. The caller keeps it alive while attached.
  void SetObserver(CanvasObserver* observer);

 private:
  void SetColour(int index);
  // Paints the current path (fill or stroke), telling the observer what it covered.
  void Fill(CanvasObserver::Shape shape, float radius = 0);
  void Paint(bool fill, CanvasObserver::Shape shape, float radius);
  // `mixes`: the tiles the rectangle touches are no longer known to hold one value.
  void MarkChanged(float x0, float y0, float x1, float y1, bool mixes = true);  // logical units
  void MarkChangedSamples(Rect r, bool mixes = true);
  void MarkMixed(const Rect& samples);
  // Marks what a stroke from a to b of the pen `width` covers as changed.
  void MarkStroke(Pt a, Pt b, int width);
  // The samples of a rectangle in logical units, with a margin for the rasteriser.
  static Rect SampleRect(float x0, float y0, float x1, float y1);
  // The tiles lying wholly inside `samples`, all of which were just set to `value`.
  void MarkUniform(const Rect& samples, std::uint8_t value);
  void Stroke(int width, CanvasObserver::Shape shape, float radius = 0);
  // Writes an open stroke's samples from its stamp; false where Cairo must stroke it.
  bool StampStroke(const Pt* points, std::size_t n, int colour, int width);
  void WriteRuns(const GlyphCache::Image& image, int gx, int gy, std::uint8_t value);

  bool plain_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  ZeroedBuffer samples_;  // what surface_ draws on
  std::uint8_t* data_ = nullptr;
  int stride_ = 0;
  bool cleared_ = false;
  Tiles changed_;
  // What was drawn since the last clear, kept apart from changed_ (which the hosts take
  // at every present): a clear sets back only these samples, not the whole 8.7 MB.
  Tiles since_clear_;
  std::vector<Rect> reset_;  // by clears, since the last TakeChanged
  // What clears have still to set back to the background: a clear only notes it, and
  // the samples are set back when the next drawing begins or they are read, but for
  // the tiles that a box's fill, drawn first (a page's panel), covers wholly: the fill
  // sets their samples itself. (At reads a pending sample as the background, and Row
  // sets its samples back: what a read sees is the canvas as drawn.)
  Tiles pending_;
  void SetBack(const Rect& filled_over = {});
  // Sets back what is left to set back in the rows of tiles that samples rows
  // [sy0, sy1) fall in (between a flush and a mark_dirty of the surface).
  void SetBackRows(int sy0, int sy1);
  // The same for the row of tiles that sample row sy falls in, for a read.
  void SetBackTileRow(int sy);
  // Sets every sample of `samples` (inside the canvas) to `value`.
  void FillSamples(const Rect& samples, std::uint8_t value);
  std::uint8_t uniform_[Tiles::kRows][Tiles::kColumns] = {};  // see UniformValue
  std::unique_ptr<GlyphCache> glyphs_;
  std::unique_ptr<StrokeStamps> strokes_;
  std::vector<PlacedGlyph> placed_;  // the glyphs of the text being drawn
  int colour_ = 0;                   // of the source, for the observer
  CanvasObserver* observer_ = nullptr;
  // Where the observer's passes are drawn again alone, to find the samples they cover.
  cairo_surface_t* mask_surface_ = nullptr;
  cairo_t* mask_cr_ = nullptr;
};

}  // namespace platform

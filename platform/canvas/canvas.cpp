#include "platform/canvas/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "platform/canvas/fonts.h"
#include "platform/canvas/palette.h"
#include "platform/canvas/strokes.h"
#include "platform/canvas/text_layout.h"

namespace platform {

namespace {

// Strokes run through the pixel centres; fills of boxes cover whole pixels.
constexpr double kCentre = StrokeStamps::kCentre;

constexpr std::size_t kMaxReset = 1024;

constexpr double kTwoPi = 6.283185307179586;

double PenWidth(int width) { return std::max(width, 1); }

// n samples set to `value`: a glyph's runs are mostly a few samples long, where a call
// of memset costs more than the stores, so runs of 8 and more are written a word at a
// time (the last word overlapping the one before).
void SetSamples(std::uint8_t* p, int n, std::uint8_t value) {
  const std::uint64_t word = 0x0101010101010101ull * value;
  if (n >= 8) {
    for (int i = 0; i + 8 < n; i += 8) std::memcpy(p + i, &word, sizeof word);
    std::memcpy(p + n - 8, &word, sizeof word);
  } else if (n >= 4) {  // shorter runs: two stores that overlap, whatever the length
    const auto half = static_cast<std::uint32_t>(word);
    std::memcpy(p, &half, sizeof half);
    std::memcpy(p + n - 4, &half, sizeof half);
  } else if (n >= 2) {
    const auto quarter = static_cast<std::uint16_t>(word);
    std::memcpy(p, &quarter, sizeof quarter);
    std::memcpy(p + n - 2, &quarter, sizeof quarter);
  } else if (n == 1) {
    *p = value;
  }
}

}  // namespace

bool PlainPipeline() {
  static const bool plain = [] {
    const char* value = std::getenv("LESSONS_PLAIN_PIPELINE");
    return value != nullptr && std::string_view(value) == "1";
  }();
  return plain;
}

void CirclePath(cairo_t* cr, double cx, double cy, float radius, float start, float end, bool filled) {
  cairo_new_path(cr);
  if (start == end) {
    cairo_arc(cr, cx, cy, radius, 0, kTwoPi);
    cairo_close_path(cr);
  } else if (filled) {
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, radius, kTwoPi * start, kTwoPi * end);
    cairo_close_path(cr);
  } else {
    cairo_arc(cr, cx, cy, radius, kTwoPi * start, kTwoPi * end);
  }
}

cairo_t* CreateSampleContext(cairo_surface_t* surface) {
  cairo_t* cr = cairo_create(surface);
  // Without anti-aliasing every sample is either the colour drawn or untouched, and
  // SOURCE writes the palette index itself (as the alpha value) instead of blending.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_font_options(cr, TextOptions());
  cairo_scale(cr, kSamples, kSamples);
  return cr;
}

Canvas::Canvas(bool plain) : plain_(plain) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, kCanvasWidth);
  samples_ = ZeroedBuffer(static_cast<std::size_t>(stride) * kCanvasHeight);
  surface_ = cairo_image_surface_create_for_data(samples_.data(), CAIRO_FORMAT_A8, kCanvasWidth, kCanvasHeight, stride);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create the canvas");
  cr_ = CreateSampleContext(surface_);
  data_ = cairo_image_surface_get_data(surface_);
  stride_ = cairo_image_surface_get_stride(surface_);
  glyphs_ = std::make_unique<GlyphCache>();
  strokes_ = std::make_unique<StrokeStamps>();
  since_clear_.MarkAll();  // whatever the new surface holds
  Clear();
}

Canvas::~Canvas() {
  SetObserver(nullptr);
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::SetObserver(CanvasObserver* observer) {
  observer_ = observer;
  if (observer_ != nullptr && mask_cr_ == nullptr) {
    mask_surface_ = cairo_image_surface_create(CAIRO_FORMAT_A8, kCanvasWidth, kCanvasHeight);
    mask_cr_ = CreateSampleContext(mask_surface_);
    cairo_set_source_rgba(mask_cr_, 0, 0, 0, 1);
  } else if (observer_ == nullptr && mask_cr_ != nullptr) {
    cairo_destroy(mask_cr_);
    cairo_surface_destroy(mask_surface_);
    mask_cr_ = nullptr;
    mask_surface_ = nullptr;
  }
}

void Canvas::SetColour(int index) {
  colour_ = index;
  cairo_set_source_rgba(cr_, 0, 0, 0, (index + kStoredOffset) / 255.0);
}

void Canvas::Fill(CanvasObserver::Shape shape, float radius) {
  if (observer_ != nullptr) return Paint(true, shape, radius);
  cairo_fill(cr_);
}

void Canvas::Stroke(int width, CanvasObserver::Shape shape, float radius) {
  cairo_set_line_width(cr_, PenWidth(width));
  if (observer_ != nullptr) return Paint(false, shape, radius);
  cairo_stroke(cr_);
}

// The observer's path: the pass is painted as usual, then alone on the mask, where
// every sample it covers is non-zero. The mask is cleared again only where it painted.
void Canvas::Paint(bool fill, CanvasObserver::Shape shape, float radius) {
  double x0, y0, x1, y1;
  if (fill) {
    cairo_fill_extents(cr_, &x0, &y0, &x1, &y1);
  } else {
    cairo_stroke_extents(cr_, &x0, &y0, &x1, &y1);
  }
  cairo_path_t* path = cairo_copy_path(cr_);
  if (fill) {
    cairo_fill(cr_);
  } else {
    cairo_stroke(cr_);
  }
  Rect b{static_cast<int>(std::floor(x0 * kSamples)) - 1, static_cast<int>(std::floor(y0 * kSamples)) - 1,
         static_cast<int>(std::ceil(x1 * kSamples)) + 1, static_cast<int>(std::ceil(y1 * kSamples)) + 1};
  b = {std::clamp(b.x0, 0, kCanvasWidth), std::clamp(b.y0, 0, kCanvasHeight),
       std::clamp(b.x1, 0, kCanvasWidth), std::clamp(b.y1, 0, kCanvasHeight)};
  if (!b.empty()) {
    cairo_new_path(mask_cr_);
    cairo_append_path(mask_cr_, path);
    cairo_set_line_width(mask_cr_, cairo_get_line_width(cr_));
    cairo_set_line_cap(mask_cr_, cairo_get_line_cap(cr_));
    cairo_set_line_join(mask_cr_, cairo_get_line_join(cr_));
    if (fill) {
      cairo_fill(mask_cr_);
    } else {
      cairo_stroke(mask_cr_);
    }
    cairo_surface_flush(mask_surface_);
    std::uint8_t* mask = cairo_image_surface_get_data(mask_surface_);
    const int stride = cairo_image_surface_get_stride(mask_surface_);
    observer_->OnShape({shape, fill, colour_, radius, b, mask, stride});
    for (int y = b.y0; y < b.y1; ++y)
      std::memset(mask + static_cast<std::ptrdiff_t>(y) * stride + b.x0, 0,
                  static_cast<std::size_t>(b.x1 - b.x0));
    cairo_surface_mark_dirty(mask_surface_);
  }
  cairo_new_path(mask_cr_);
  cairo_path_destroy(path);
}

void Canvas::MarkChanged(float x0, float y0, float x1, float y1, bool mixes) {
  MarkChangedSamples(SampleRect(x0, y0, x1, y1), mixes);
}

void Canvas::MarkMixed(const Rect& samples) {
  constexpr int kSize = Tiles::kSize;
  const int tx0 = std::max(samples.x0, 0) / kSize, ty0 = std::max(samples.y0, 0) / kSize;
  const int tx1 = std::min((samples.x1 + kSize - 1) / kSize, Tiles::kColumns);
  const int ty1 = std::min((samples.y1 + kSize - 1) / kSize, Tiles::kRows);
  for (int ty = ty0; ty < ty1; ++ty)
    for (int tx = tx0; tx < tx1; ++tx) uniform_[ty][tx] = 0;
}

void Canvas::MarkUniform(const Rect& samples, std::uint8_t value) {
  Tiles::ForEachInside(samples, [&](int tx, int ty) { uniform_[ty][tx] = value; });
}

void Canvas::SetBack(const Rect& filled_over) {
  if (pending_.empty()) return;
  pending_.DropInside(filled_over);
  cairo_surface_flush(surface_);
  for (const Rect& r : pending_.Take()) FillSamples(r, kBackground + kStoredOffset);
  cairo_surface_mark_dirty(surface_);
}

void Canvas::SetBackRows(int sy0, int sy1) {
  constexpr int kSize = Tiles::kSize;
  if (!pending_.AnyInRows(sy0 / kSize, (sy1 + kSize - 1) / kSize)) return;
  for (const Rect& r : pending_.TakeRows(sy0 / kSize, (sy1 + kSize - 1) / kSize)) FillSamples(r, kBackground + kStoredOffset);
}

void Canvas::SetBackTileRow(int sy) {
  const int ty = sy / Tiles::kSize;
  if (!pending_.AnyInRows(ty, ty + 1)) return;
  cairo_surface_flush(surface_);
  SetBackRows(sy, sy + 1);
  cairo_surface_mark_dirty(surface_);
}

void Canvas::FillSamples(const Rect& samples, std::uint8_t value) {
  for (int y = samples.y0; y < samples.y1; ++y)
    std::memset(data_ + static_cast<std::ptrdiff_t>(y) * stride_ + samples.x0, value,
                static_cast<std::size_t>(samples.x1 - samples.x0));
}

Rect Canvas::SampleRect(float x0, float y0, float x1, float y1) {
  // Far beyond the canvas (or not a number) is as good as just beyond it, and stays an int.
  auto sample = [](double v) {
    constexpr double kFar = 1 << 24;
    return static_cast<int>(std::isnan(v) ? 0.0 : std::clamp(v, -kFar, kFar));
  };
  // One sample of margin each way covers the rounding of the rasteriser.
  return {sample(std::floor(static_cast<double>(x0) * kSamples)) - 1,
          sample(std::floor(static_cast<double>(y0) * kSamples)) - 1,
          sample(std::ceil(static_cast<double>(x1) * kSamples)) + 1,
          sample(std::ceil(static_cast<double>(y1) * kSamples)) + 1};
}

void Canvas::MarkChangedSamples(Rect r, bool mixes) {
  r.x0 = std::clamp(r.x0, 0, kCanvasWidth);
  r.x1 = std::clamp(r.x1, 0, kCanvasWidth);
  r.y0 = std::clamp(r.y0, 0, kCanvasHeight);
  r.y1 = std::clamp(r.y1, 0, kCanvasHeight);
  if (r.empty()) return;
  changed_.Mark(r);
  since_clear_.Mark(r);
  if (mixes) MarkMixed(r);
}

Canvas::Changes Canvas::TakeChanged() {
  Changes out{cleared_, changed_.Take(), std::move(reset_)};
  reset_.clear();
  cleared_ = false;
  return out;
}

void Canvas::WriteRuns(const GlyphCache::Image& image, int gx, int gy, std::uint8_t value) {
  for (const GlyphCache::Run& r : image.runs) {
    const int y = gy + r.dy;
    if (y < 0 || y >= kCanvasHeight) continue;
    const int x0 = std::max(gx + r.dx0, 0);
    const int x1 = std::min(gx + r.dx1, kCanvasWidth);
    if (x0 < x1) SetSamples(data_ + static_cast<std::ptrdiff_t>(y) * stride_ + x0, x1 - x0, value);
  }
}

bool Canvas::StampStroke(const Pt* points, std::size_t n, int colour, int width) {
  // The observer is told each pass's samples from Cairo's own drawing.
  if (observer_ != nullptr || plain_) return false;
  int ox = 0, oy = 0;
  const GlyphCache::Image* stamp = strokes_->Get(points, n, width, &ox, &oy);
  if (stamp == nullptr) return false;
  // The context is left as stroking would leave it: later figures take its cap.
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_surface_flush(surface_);
  SetBackRows(oy + stamp->y0, oy + stamp->y1);
  WriteRuns(*stamp, ox, oy, static_cast<std::uint8_t>(colour + kStoredOffset));
  cairo_surface_mark_dirty(surface_);
  return true;
}

void Canvas::DrawLine(Pt a, Pt b, int colour, int width) {
  const Pt points[] = {a, b};
  if (!StampStroke(points, 2, colour, width)) {
    SetBack();
    SetColour(colour);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr_, a.x + kCentre, a.y + kCentre);
    cairo_line_to(cr_, b.x + kCentre, b.y + kCentre);
    Stroke(width, CanvasObserver::Shape::kLine);
  }
  MarkStroke(a, b, width);
}

void Canvas::MarkStroke(Pt a, Pt b, int width) {
  const float m = static_cast<float>(PenWidth(width)) / 2 + 1;
  auto mark = [&](Pt p, Pt q) {
    MarkChanged(std::min(p.x, q.x) - m, std::min(p.y, q.y) - m, std::max(p.x, q.x) + m, std::max(p.y, q.y) + m);
  };
  // A slanting line is marked piece by piece, each no longer than a tile each way: its
  // bounding box would take in every tile of a page-high diagonal's whole width. Every
  // sample of the stroke lies within half the pen of some point of one piece.
  const float span = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
  constexpr float kPiece = static_cast<float>(Tiles::kSize) / kSamples;
  if (!(span > kPiece && span < kLogicalWidth * 8)) return mark(a, b);  // short, or not a number
  const int pieces = static_cast<int>(std::ceil(span / kPiece));
  Pt from = a;
  for (int i = 1; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pieces);
    const Pt to = i == pieces ? b : Pt{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    mark(from, to);
    from = to;
  }
}

void Canvas::DrawBox(Pt a, Pt b, int colour, int width, bool filled, int fill) {
  double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  const float m = static_cast<float>(PenWidth(width)) / 2 + 1;
  const auto fx0 = static_cast<float>(x0), fy0 = static_cast<float>(y0);
  const auto fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
  // The four sides of the frame, and where the fill surely covers every sample (those
  // whose centres lie inside: from ceil(left) up to floor(right)).
  const Rect sides[] = {SampleRect(fx0 - m, fy0 - m, fx1 + m, fy0 + m), SampleRect(fx0 - m, fy1 - m, fx1 + m, fy1 + m),
                        SampleRect(fx0 - m, fy0 - m, fx0 + m, fy1 + m), SampleRect(fx1 - m, fy0 - m, fx1 + m, fy1 + m)};
  const bool placed = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1) &&
                      std::abs(x0) < kLogicalWidth * 4 && std::abs(x1) < kLogicalWidth * 4 &&
                      std::abs(y0) < kLogicalHeight * 4 && std::abs(y1) < kLogicalHeight * 4;
  const Rect covered = placed ? Rect{static_cast<int>(std::ceil(x0 * kSamples)), static_cast<int>(std::ceil(y0 * kSamples)),
                                     static_cast<int>(std::floor((x1 + 1) * kSamples)),
                                     static_cast<int>(std::floor((y1 + 1) * kSamples))}
                              : Rect{};
  SetBack(filled ? covered : Rect{});
  if (filled) {
    SetColour(fill);
    cairo_rectangle(cr_, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    Fill(CanvasObserver::Shape::kBox);
    // The tiles the fill covers wholly hold the fill alone.
    MarkMixed(SampleRect(fx0, fy0, fx1 + 1, fy1 + 1));
    MarkUniform(covered, static_cast<std::uint8_t>(fill + kStoredOffset));
  }
  SetColour(colour);
  // Box corners stay square, as a frame is expected to look.
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  cairo_rectangle(cr_, x0 + kCentre, y0 + kCentre, x1 - x0, y1 - y0);
  Stroke(width, CanvasObserver::Shape::kBox);
  // The fill changed the whole box (its tiles' values were set above); the frame
  // touches only the tiles along its four sides.
  if (filled) MarkChanged(fx0 - m, fy0 - m, fx1 + m, fy1 + m, false);
  for (const Rect& side : sides) MarkChangedSamples(side);
}

void Canvas::DrawCircle(Pt centre, float radius, int colour, int width, float start, float end,
                        bool filled, int fill) {
  const float m = radius + static_cast<float>(PenWidth(width)) / 2 + 1;
  const Rect bounds = SampleRect(centre.x - m, centre.y - m, centre.x + m, centre.y + m);
  const double cx = centre.x + kCentre, cy = centre.y + kCentre;
  SetBack();
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  if (filled) {
    SetColour(fill);
    CirclePath(cr_, cx, cy, radius, start, end, true);
    Fill(CanvasObserver::Shape::kCircle, radius);
  }
  SetColour(colour);
  CirclePath(cr_, cx, cy, radius, start, end, filled);
  Stroke(width, CanvasObserver::Shape::kCircle, radius);
  MarkChangedSamples(bounds);
}

void Canvas::DrawPolygon(const std::vector<Pt>& points, int colour, int width, bool filled,
                         int fill) {
  if (points.empty()) return;
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const Pt& p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  const float m = static_cast<float>(PenWidth(width)) / 2 + 1;
  const Rect bounds = SampleRect(x0 - m, y0 - m, x1 + m, y1 + m);
  SetBack();
  auto path = [&] {
    cairo_new_path(cr_);
    for (const Pt& p : points) cairo_line_to(cr_, p.x + kCentre, p.y + kCentre);
  };
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  if (filled) {
    SetColour(fill);
    path();
    cairo_close_path(cr_);
    Fill(CanvasObserver::Shape::kPolygon);
  }
  if (filled || !StampStroke(points.data(), points.size(), colour, width)) {
    SetColour(colour);
    path();
    if (filled) cairo_close_path(cr_);
    Stroke(width, CanvasObserver::Shape::kPolygon);
  }
  if (filled) return MarkChangedSamples(bounds);
  // An open path covers its sides alone.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) MarkStroke(points[i], points[i + 1], width);
  if (points.size() == 1) MarkStroke(points[0], points[0], width);
}

void Canvas::Clear() {
  for (const Rect& r : since_clear_.Take()) {
    pending_.Mark(r);
    reset_.push_back(r);
  }
  // Many clears with no host looking in between (a long animation drawn off screen)
  // keep one rectangle that holds them all.
  if (reset_.size() > kMaxReset) {
    Rect all = reset_.front();
    for (const Rect& r : reset_) all = all.Union(r);
    reset_.assign(1, all);
  }
  // Every sample is the background again: those drawn since the last clear are set
  // back (when drawing begins or they are read), and the rest had been since.
  std::memset(uniform_, kBackground + kStoredOffset, sizeof uniform_);
  if (plain_) {
    pending_.Take();
    cairo_surface_flush(surface_);
    FillSamples({0, 0, kCanvasWidth, kCanvasHeight}, kBackground + kStoredOffset);
    cairo_surface_mark_dirty(surface_);
  }
  cleared_ = true;
  changed_.Take();
  if (observer_ != nullptr) observer_->OnClear();
}

void Canvas::DrawText(Pt at, int mag_x, int mag_y, int colour, const Font& font,
                      const std::string& text) {
  const double cell_h = static_cast<double>(font.size) * mag_y;
  // Anything wholly outside the page costs nothing and changes nothing.
  if (at.y >= kLogicalHeight + 1 || at.y + 2 * cell_h < 0 || at.x >= kLogicalWidth + 1) return;
  // A size that is not a number would leave Cairo in an error state that draws
  // nothing more on the canvas.
  if (!std::isfinite(font.size)) return;
  placed_.clear();
  LayOutText(at, mag_x, mag_y, font, text, placed_);
  if (observer_ != nullptr) observer_->OnText(at, mag_x, mag_y, colour, font, text);
  const auto value = static_cast<std::uint8_t>(colour + kStoredOffset);
  // Farther off the canvas than this no glyph reaches into it (runs are 16-bit).
  constexpr double kFar = 1 << 16;
  // What changed is what the glyphs cover, exactly: descenders and leaning letters
  // reach well outside their cells.
  Rect ink{kCanvasWidth, kCanvasHeight, 0, 0};
  cairo_surface_flush(surface_);
  for (const PlacedGlyph& g : placed_) {
    if (!GlyphCache::Cachable(g)) {  // sizes no lesson uses: as large as the page, or not positive
      cairo_surface_mark_dirty(surface_);
      SetBack();
      SetColour(colour);
      ShowGlyph(cr_, g);
      cairo_surface_flush(surface_);
      ink = {0, 0, kCanvasWidth, kCanvasHeight};
      continue;
    }
    const double ox = GlyphCache::RoundedOrigin(g.x), oy = GlyphCache::RoundedOrigin(g.y);
    if (!(std::abs(ox) < kFar && std::abs(oy) < kFar)) continue;
    const int gx = static_cast<int>(ox), gy = static_cast<int>(oy);
    const GlyphCache::Image& image = glyphs_->Get(g);
    if (image.runs.empty()) continue;
    // What the last page left under the glyph's rows is set back just before the glyph
    // is written: the rows are then still at hand for it (a whole page set back at once
    // had left the caches before its texts were drawn).
    SetBackRows(gy + image.y0, gy + image.y1);
    WriteRuns(image, gx, gy, value);
    ink = ink.Union({gx + image.x0, gy + image.y0, gx + image.x1, gy + image.y1});
    if (observer_ != nullptr) observer_->OnGlyph(colour, gx, gy, image);
  }
  cairo_surface_mark_dirty(surface_);
  if (!ink.empty()) MarkChangedSamples(ink);
}

}  // namespace platform

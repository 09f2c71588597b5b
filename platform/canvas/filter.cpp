#include "platform/canvas/filter.h"

#include <cairo.h>

#include <algorithm>
#include <array>

#include "platform/canvas/palette.h"

namespace platform {

namespace {

// A palette colour spread over one 64-bit word (red, green and blue 21 bits apart), so
// that summing the samples of a pixel is one addition a sample.
constexpr int kShiftG = 21;
constexpr int kShiftB = 42;
constexpr std::uint64_t kField = (1u << 21) - 1;

const std::array<std::uint64_t, 256>& Spread() {
  static const std::array<std::uint64_t, 256> table = [] {
    std::array<std::uint64_t, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
      std::size_t index = i - Canvas::kStoredOffset;
      const Rgb& c = kPalette[index < kPalette.size() ? index : kBackground];
      t[i] = c.r | (static_cast<std::uint64_t>(c.g) << kShiftG) |
             (static_cast<std::uint64_t>(c.b) << kShiftB);
    }
    return t;
  }();
  return table;
}

// Sample ranges per output pixel: pixel p takes the samples whose index s has
// p*samples <= s*pixels < (p+1)*samples; when the output is larger than the canvas
// a pixel holding no sample centre takes the nearest one.
std::vector<int> Starts(int samples, int pixels) {
  std::vector<int> start(static_cast<std::size_t>(pixels) + 1);
  for (int p = 0; p <= pixels; ++p)
    start[static_cast<std::size_t>(p)] =
        static_cast<int>((static_cast<long long>(p) * samples + pixels - 1) / pixels);
  return start;
}

}  // namespace

Downsampler::Downsampler(int out_width, int out_height)
    : out_w_(std::max(out_width, 1)),
      out_h_(std::max(out_height, 1)),
      col_start_(Starts(kCanvasWidth, out_w_)),
      row_start_(Starts(kCanvasHeight, out_h_)) {}

Rect Downsampler::OutputRect(const Rect& changed) const {
  auto lo = [](int s, int samples, int pixels) {
    return static_cast<int>(static_cast<long long>(s) * pixels / samples);
  };
  auto hi = [](int s, int samples, int pixels) {
    return static_cast<int>((static_cast<long long>(s) * pixels + samples - 1) / samples);
  };
  Rect r{lo(changed.x0, kCanvasWidth, out_w_), lo(changed.y0, kCanvasHeight, out_h_),
         hi(changed.x1, kCanvasWidth, out_w_), hi(changed.y1, kCanvasHeight, out_h_)};
  r.x0 = std::clamp(r.x0, 0, out_w_);
  r.x1 = std::clamp(r.x1, 0, out_w_);
  r.y0 = std::clamp(r.y0, 0, out_h_);
  r.y1 = std::clamp(r.y1, 0, out_h_);
  return r;
}

void Downsampler::Render(const Canvas& canvas, const Rect& out, std::uint32_t* pixels,
                         int stride_words) const {
  const auto& spread = Spread();
  const int width = std::max(out.x1 - out.x0, 0);
  // The sample columns of each output column of the rectangle, worked out once.
  std::vector<int> sx0(static_cast<std::size_t>(width)), sx1(static_cast<std::size_t>(width));
  for (int i = 0; i < width; ++i) {
    std::size_t px = static_cast<std::size_t>(out.x0 + i);
    sx0[static_cast<std::size_t>(i)] = std::min(col_start_[px], kCanvasWidth - 1);
    sx1[static_cast<std::size_t>(i)] = std::max(col_start_[px + 1], sx0[static_cast<std::size_t>(i)] + 1);
  }
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(width));
  for (int py = out.y0; py < out.y1; ++py) {
    int sy0 = std::min(row_start_[static_cast<std::size_t>(py)], kCanvasHeight - 1);
    int sy1 = std::max(row_start_[static_cast<std::size_t>(py) + 1], sy0 + 1);
    std::fill(sums.begin(), sums.end(), 0);
    for (int sy = sy0; sy < sy1; ++sy) {
      const std::uint8_t* row = canvas.Row(sy);
      for (int i = 0; i < width; ++i) {
        std::uint64_t s = 0;
        for (int sx = sx0[static_cast<std::size_t>(i)]; sx < sx1[static_cast<std::size_t>(i)]; ++sx)
          s += spread[row[sx]];
        sums[static_cast<std::size_t>(i)] += s;
      }
    }
    std::uint32_t* dst = pixels + static_cast<std::ptrdiff_t>(py) * stride_words + out.x0;
    int last_n = 0;
    double inverse = 1.0;
    for (int i = 0; i < width; ++i) {
      int n = (sx1[static_cast<std::size_t>(i)] - sx0[static_cast<std::size_t>(i)]) * (sy1 - sy0);
      if (n != last_n) {  // a multiplication instead of three divisions a pixel
        last_n = n;
        inverse = 1.0 / n;
      }
      std::uint64_t s = sums[static_cast<std::size_t>(i)];
      auto mean = [&](int shift) {
        return static_cast<std::uint32_t>(static_cast<double>((s >> shift) & kField) * inverse + 0.5);
      };
      dst[i] = (mean(0) << 16) | (mean(kShiftG) << 8) | mean(kShiftB);
    }
  }
}

Picture::Picture()
    : image_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kLogicalWidth, kLogicalHeight)) {}

Picture::~Picture() { cairo_surface_destroy(image_); }

void Picture::Update(Canvas& canvas) {
  std::vector<Rect> changed = canvas.TakeChanged();
  if (changed.empty()) return;
  cairo_surface_flush(image_);
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image_));
  int stride = cairo_image_surface_get_stride(image_) / 4;
  for (const Rect& r : changed) down_.Render(canvas, down_.OutputRect(r), pixels, stride);
  cairo_surface_mark_dirty(image_);
}

std::uint32_t Picture::At(int x, int y) const {
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image_));
  return pixels[y * (cairo_image_surface_get_stride(image_) / 4) + x] & 0xFFFFFFu;
}

bool Picture::WritePng(const std::string& path) const {
  return cairo_surface_write_to_png(image_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform

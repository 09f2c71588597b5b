// The headless picture: the filter's pixels at 1350x720 in a Cairo image, written as PNG.
#include "platform/canvas/picture.h"

#include <cairo.h>

namespace platform {

namespace {

// This is the row length in bytes that Cairo requires for RGB24 at the logical width: at least 4
// bytes per pixel.
int PictureStride() { return cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, kLogicalWidth); }

}  // namespace

// pixels_ is declared before image_, so the buffer exists before the surface wraps it. The surface
// draws on it without owning it.
Picture::Picture()
    : pixels_(static_cast<std::size_t>(PictureStride()) * kLogicalHeight),
      image_(cairo_image_surface_create_for_data(pixels_.data(), CAIRO_FORMAT_RGB24, kLogicalWidth, kLogicalHeight,
                                                 PictureStride())) {}

Picture::~Picture() { cairo_surface_destroy(image_); }

void Picture::Update(Canvas& canvas) {
  // An unchanged canvas leaves the picture as it is.
  if (!canvas.HasChanges()) return;
  // The flush comes before writing the raw bytes, and the dirty mark after, so that Cairo sees the
  // new pixels.
  cairo_surface_flush(image_);
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image_));
  // The stride divided by 4 is the row length in 32-bit pixels.
  down_.Update(canvas, pixels, cairo_image_surface_get_stride(image_) / 4);
  cairo_surface_mark_dirty(image_);
}

std::uint32_t Picture::At(int x, int y) const {
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image_));
  // The mask drops the top byte, which RGB24 leaves unused.
  return pixels[y * (cairo_image_surface_get_stride(image_) / 4) + x] & 0xFFFFFFu;
}

bool Picture::WritePng(const std::string& path) const {
  return cairo_surface_write_to_png(image_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform

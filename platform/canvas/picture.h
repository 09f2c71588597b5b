#pragma once
// The headless host's picture (see filter.h for how its pixels are worked out).
#include <cstdint>
#include <string>

#include "platform/canvas/filter.h"
#include "platform/canvas/zeroed_buffer.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// The picture of the whole logical area at 1350x720, as the headless host shows it:
// brought up to date from the canvas's changed rectangles, written as PNG.
class Picture {
 public:
  Picture();
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // Filters what changed on the canvas since the last update.
  void Update(Canvas& canvas);
  // The colour of one pixel, 0x00RRGGBB.
  std::uint32_t At(int x, int y) const;
  bool WritePng(const std::string& path) const;  // false when it could not be written

 private:
  ZeroedBuffer pixels_;  // what image_ shows
  cairo_surface_t* image_;
  Downsampler down_;
};

}  // namespace platform

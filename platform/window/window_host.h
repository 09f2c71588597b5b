#pragma once
// The window host: one SDL2 window, made at the size of the display's usable area and
// maximised, resizable and closable. The logical area is letterboxed into the window
// at the display's real pixel resolution; the canvas's changed rectangles are filtered
// straight into the window's own surface and only those rectangles are shown, when the
// program waits, or at a steady pace while it reads keys typed ahead without waiting.
// Keys are normalised here, the one border between SDL's events and the program's keys;
// where no window manager answers, Alt+F4 is the close box. A window destroyed by
// another client ends the program as its close box does.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas/canvas_host.h"
#include "platform/canvas/filter.h"
#include "platform/window/gone_window.h"

namespace platform {

// No video driver shows a window here (no graphical session: over SSH, in a text
// console). The message is the one line the learner reads.
class NoDisplay : public std::runtime_error {
 public:
  NoDisplay();
};

class WindowHost : public CanvasHost {
 public:
  // Throws NoDisplay where no window can be shown, std::runtime_error when SDL fails.
  // Only drivers that show a window the learner can see are tried, unless
  // SDL_VIDEODRIVER names one (tests ask for the dummy driver so).
  explicit WindowHost(const char* title);
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  void Maximize() override;
  void PumpEvents() override;
  std::string TakeKey() override;
  void WaitForInput(int timeout_ms) override;
  std::string TimeOfDay() override;

  // Shows what changed since the last call.
  void Present();
  SDL_Window* window() { return window_; }
  // Where the picture stands in the window's pixels (the rest is the letterbox).
  const SDL_Rect& area() const { return area_; }

 private:
  void EndIfGone();  // throws common::ProgramEnd{0}
  void Handle(const SDL_Event& event);
  // Handles the events SDL has already taken from the display, without asking it for
  // more (each asking is a round of calls into the display's connection).
  void HandleQueued();
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void Queue(std::string key);
  void FitToWindow();  // the letterboxed area in the window's surface, filtered anew
  // The filtered pixels of `out` (area coordinates) into the window's surface.
  void Convert(const std::vector<Rect>& out);
  std::uint32_t* AreaPixels();  // the area's top-left pixel in the window's surface

  // First, so it stands before SDL's video starts and after SDL has quit.
  GoneWindowGuard gone_window_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's own, valid until its size changes
  Downsampler down_;
  SDL_Rect area_{0, 0, 0, 0};  // the letterboxed area in the window's pixels
  // Only for a surface in another pixel format than the filter writes: the area's
  // pixels, converted into the surface rectangle by rectangle.
  std::vector<std::uint32_t> staging_;
  bool needs_fit_ = true;
  bool needs_show_ = true;  // the whole window, uncovered or newly fitted
  std::deque<std::string> keys_;
  bool key_arrived_ = false;  // since the last wait
  std::uint32_t last_pump_ = 0;
  std::uint32_t last_present_ = 0;  // SDL ticks
};

}  // namespace platform

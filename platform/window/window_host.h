#pragma once
// The window host: one SDL2 window, maximised, resizable and closable. The logical
// area is letterboxed into the window at the display's real pixel resolution; the
// canvas's changed rectangles are filtered to the window's pixels and shown only when
// the program waits. Keys are normalised here, the one border between SDL's events
// and the program's keys.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/canvas/canvas_host.h"
#include "platform/canvas/filter.h"

namespace platform {

class WindowHost : public CanvasHost {
 public:
  explicit WindowHost(const char* title);  // throws std::runtime_error when SDL fails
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

 private:
  void Handle(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void Queue(std::string key);
  void FitToWindow();  // the letterboxed area, its texture and a full redraw

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Downsampler down_;
  std::vector<std::uint32_t> pixels_;  // the letterboxed area, as the texture holds it
  SDL_Rect area_{0, 0, 0, 0};          // where it stands in the window's pixels
  bool needs_fit_ = true;
  bool needs_show_ = true;
  std::deque<std::string> keys_;
  bool key_arrived_ = false;  // since the last wait
  std::uint32_t last_pump_ = 0;
};

}  // namespace platform

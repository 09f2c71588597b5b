#pragma once
// The headless host: the same canvas as the window, no window; keys from a script,
// a fixed clock and the picture as PNG. Tests may use it in-process
// (platform::SetHost(&host)) to draw and look at pixels.
#include <deque>
#include <string>
#include <string_view>

#include "platform/canvas/canvas_host.h"
#include "platform/canvas/picture.h"

namespace platform {

class HeadlessHost : public CanvasHost {
 public:
  explicit HeadlessHost(std::string time = "00:00:00");

  // Queues what the learner types (UTF-8), normalised as the window host does.
  void Type(std::string_view utf8);
  // Queues one key as $PfINKEY24 gives it (one byte, or a code of platform/keys.h).
  void PushKey(std::string key) { keys_.push_back(std::move(key)); }

  // The 1350x720 picture, brought up to date with the canvas.
  const Picture& Present();
  bool WritePng(const std::string& path);

  // True once the run ended at the wait that only a window's closing would end.
  bool on_error_screen() const { return on_error_screen_; }

  void PumpEvents() override {}
  std::string TakeKey() override;
  // Never waits: with no key queued the run ends (common::ProgramEnd with status 2).
  void WaitForInput(int timeout_ms) override;
  std::string TimeOfDay() override { return time_; }
  // No window will close: the run ends here, keys left or not (status 4). Keys still
  // queued would only bring a wait back at once, for ever.
  void WaitForClose() override;

 private:
  std::string time_;
  std::deque<std::string> keys_;
  Picture picture_;
  bool on_error_screen_ = false;
};

// Exit statuses of a headless run beside 0 (ended through the end item).
inline constexpr int kStatusKeysRanOut = 2;
inline constexpr int kStatusInternalFault = 3;
inline constexpr int kStatusErrorScreen = 4;

}  // namespace platform

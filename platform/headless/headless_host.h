#pragma once
// The headless host: the same canvas as the window, no window; keys from a script,
// a fixed clock, the picture as PNG and a trace of what the program showed and read.
// Tests may use it in-process (platform::SetHost(&host)) to draw and look at pixels.
#include <deque>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/canvas/canvas_host.h"
#include "platform/canvas/filter.h"

namespace platform {

class HeadlessHost : public CanvasHost {
 public:
  explicit HeadlessHost(std::string time = "00:00:00");

  // Queues what the learner types (UTF-8), normalised as the window host does.
  void Type(std::string_view utf8);
  // Queues one key as $PfINKEY24 gives it (one byte, or a code of platform/keys.h).
  void PushKey(std::string key) { keys_.push_back(std::move(key)); }
  bool HasKeys() const { return !keys_.empty(); }

  // Where the trace goes (JSON Lines; nullptr: none) and the folder of the PNGs
  // written at each key wait (empty: none).
  void SetTrace(std::ostream* trace) { trace_ = trace; }
  void SetSnapshotsDir(std::string dir) { snapshots_dir_ = std::move(dir); }

  // The 1350x720 picture, brought up to date with the canvas.
  const Picture& Present();
  bool WritePng(const std::string& path);

  int key_waits() const { return key_waits_; }
  bool on_error_screen() const { return on_error_screen_; }
  // Writes the trace's last line.
  void TraceEnd(int status);

  void PumpEvents() override {}
  std::string TakeKey() override;
  // Never waits: with no key queued the run ends (eng::ProgramEnd with status 2); once
  // the error screen is up it ends there, keys left or not (status 4).
  void WaitForInput(int timeout_ms) override;
  std::string TimeOfDay() override { return time_; }

  void OnText(const char* routine, float x, float y, int colour, const std::string& cp932) override;
  void OnKeyWait(const char* routine) override;
  void OnNumberRead(const std::string& typed_cp932, float value) override;
  void OnErrorScreen(int line, int code) override;

 private:
  std::string time_;
  std::deque<std::string> keys_;
  std::ostream* trace_ = nullptr;
  std::string snapshots_dir_;
  Picture picture_;
  int key_waits_ = 0;
  bool on_error_screen_ = false;
};

// Exit statuses of a headless run beside 0 (ended through the end item).
inline constexpr int kStatusKeysRanOut = 2;
inline constexpr int kStatusInternalFault = 3;
inline constexpr int kStatusErrorScreen = 4;

}  // namespace platform

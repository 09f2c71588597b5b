#pragma once
// The trace of a run as JSON Lines (see tools/lesson-replay/README.md): a recorder that
// lesson-replay attaches to the headless run.
#include <ostream>
#include <string>

#include "platform/recorder.h"

namespace platform {

class TraceWriter : public Recorder {
 public:
  explicit TraceWriter(std::ostream& out) : out_(out) {}

  void OnText(const char* routine, float x, float y, int colour, const std::string& cp932) override;
  void OnKeyWait(const char* routine) override;
  void OnNumberRead(const std::string& typed_cp932, float value) override;
  void OnErrorScreen(int line, int code) override;
  // The last line.
  void OnEnd(int status) override;

 private:
  std::ostream& out_;
  int key_waits_ = 0;
};

}  // namespace platform

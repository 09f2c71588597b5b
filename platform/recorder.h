#pragma once
// What the program showed and read, for whoever records a run: lesson-replay's trace,
// the snapshots at each key wait, tests. Drawing goes to the host; these events go only
// to the recorder attached for the run, and nowhere when none is.
#include <string>

namespace platform {

class Recorder {
 public:
  virtual ~Recorder() = default;
  // A text as an engine text routine was given it (the outermost routine only): the
  // routine's name, its pen position, colour and code page 932 text.
  virtual void OnText(const char* /*routine*/, float /*x*/, float /*y*/, int /*colour*/,
                      const std::string& /*cp932*/) {}
  // A wait for a key begins, with the screen as it stands.
  virtual void OnKeyWait(const char* /*routine*/) {}
  virtual void OnNumberRead(const std::string& /*typed_cp932*/, float /*value*/) {}
  // The error screen: the source line of the failing operation and the error number.
  virtual void OnErrorScreen(int /*line*/, int /*code*/) {}
  // The run is over; `status` is the process's exit status. Called by the runner.
  virtual void OnEnd(int /*status*/) {}
};

// The recorder the runtime's operations report to (nullptr: none).
Recorder* CurrentRecorder();
void SetRecorder(Recorder* recorder);

}  // namespace platform

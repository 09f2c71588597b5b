// The host and the recorder in force, set by the program's runner.
#include <stdexcept>

#include "platform/host.h"
#include "platform/recorder.h"

namespace platform {

namespace {
Host* g_host = nullptr;
Recorder* g_recorder = nullptr;
}  // namespace

Host& CurrentHost() {
  if (g_host == nullptr) throw std::logic_error("no host is set");
  return *g_host;
}

void SetHost(Host* host) { g_host = host; }

Recorder* CurrentRecorder() { return g_recorder; }

void SetRecorder(Recorder* recorder) { g_recorder = recorder; }

}  // namespace platform

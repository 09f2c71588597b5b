// A whole run in the window: what each program's main() calls.
#include <signal.h>
#include <unistd.h>

#include <exception>
#include <iostream>

#include "common/values.h"
#include "platform/run.h"
#include "platform/window/window_host.h"

namespace platform {

namespace {

// SIGTERM (a session logging out, a kiosk's watchdog) and SIGINT (Ctrl+C in a
// terminal) stop the program as a close does: status 0, nothing said. The program
// keeps nothing that needs saving, so the process ends in the handler itself, at
// whatever point the signal finds it: still reaching for a display that never
// answers, waiting on an X server that has stopped, or already closing.
extern "C" void EndAtOnce(int) { _exit(0); }

void EndOnSignals() {
  struct sigaction end{};
  end.sa_handler = EndAtOnce;
  sigemptyset(&end.sa_mask);
  for (int signal : {SIGTERM, SIGINT}) {
    struct sigaction found{};
    // A signal the launcher chose to ignore stays ignored (a shell's background job
    // ignores SIGINT, so Ctrl+C stops only what runs in front).
    if (sigaction(signal, nullptr, &found) == 0 && found.sa_handler == SIG_IGN) continue;
    sigaction(signal, &end, nullptr);
  }
}

}  // namespace

int RunInWindow(const Program& program, const char* title) {
  // First of all: from here on no signal may end the program with any other status.
  EndOnSignals();
  try {
    WindowHost host(title);
    SetHost(&host);
    int status = 0;
    try {
      program();
    } catch (const common::ProgramEnd& end) {
      status = end.status;
    }
    SetHost(nullptr);
    return status;
  } catch (const NoDisplay& e) {
    SetHost(nullptr);
    std::cerr << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    SetHost(nullptr);
    std::cerr << "the program could not run: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace platform

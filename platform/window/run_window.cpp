// A whole run in the window: what each program runs once its command line is read.
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <exception>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "common/values.h"
#include "platform/canvas/fonts.h"
#include "platform/run.h"
#include "platform/window/message_box.h"
#include "platform/window/window_host.h"

namespace platform {

namespace {

// SIGTERM (a session logging out, a kiosk's watchdog) and SIGINT (Ctrl+C in a
// terminal) stop the program as a close does: status 0, nothing said. The program
// keeps nothing that needs saving, so the process ends in the handler itself, at
// whatever point the signal finds it: still reaching for a display that never
// answers, waiting on an X server that has stopped, or already closing.
extern "C" void EndAtOnce(int) { _exit(0); }

// SDL shows its message box on X11 from a child process of its own, which would stay
// on the screen if the program were ended under it: every child of the program ends
// with it. (Set in the child, as it starts; one whose parent ended before that ends
// at once.)
pid_t forking_parent = 0;

void TiePrograms() {
  pthread_atfork([] { forking_parent = getpid(); }, nullptr, [] {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != forking_parent) _exit(0);
  });
}

constexpr const char* kCouldNotRun = "the program could not run: ";

// SDL's box is as wide as its longest line: the message in lines of at most about
// this many characters, broken after each ": " and between words.
constexpr std::size_t kBoxLine = 64;

std::string InLines(const std::string& message) {
  std::string lines;
  std::size_t line_start = 0;
  std::istringstream words(message);
  for (std::string word; words >> word;) {
    if (lines.size() > line_start) {
      const bool after_colon = lines.back() == ':';
      lines += after_colon || lines.size() - line_start + 1 + word.size() > kBoxLine ? '\n' : ' ';
      if (lines.back() == '\n') line_start = lines.size();
    }
    lines += word;
  }
  return lines;
}

}  // namespace

void EndOnStopSignals() {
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

int RunInWindow(const Program& program, const char* title) {
  // A lesson program has taken the signals already; a caller that did not (the
  // engine demo) takes them here, before anything can wait on a display.
  EndOnStopSignals();
  TiePrograms();
  std::optional<WindowHost> host;
  try {
    host.emplace(title);
  } catch (const NoDisplay& e) {
    std::cerr << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << kCouldNotRun << e.what() << "\n";
    return 1;
  }
  SetHost(&*host);
  int status = 0;
  try {
    // A font missing from a broken install is said as the program starts, to whoever
    // starts it (the technician who installs it), not at the first page that needs
    // it, in the middle of a pupil's lesson.
    FindEveryFace();
    program();
  } catch (const common::ProgramEnd& end) {
    status = end.status;
  } catch (const std::exception& e) {
    // A missing font, for one. Started from a menu, the program has no terminal that
    // anyone reads: the message shows in a box over the window too, until it is
    // acknowledged.
    const std::string message = kCouldNotRun + std::string(e.what());
    std::cerr << message << "\n";
    ShowErrorBox(host->window(), title, InLines(message));
    status = 1;
  }
  SetHost(nullptr);
  return status;
}

}  // namespace platform

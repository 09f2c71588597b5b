#pragma once
// Running a program on a host: the window host for learners, the headless host for
// tests and lesson-replay. `program` is the program's start (StartProgram with its
// title and main menu); the result is the process's exit status.
#include <functional>
#include <string>

#include "platform/recorder.h"

namespace platform {

using Program = std::function<void()>;

// Opens the window (with `title` in its title bar), runs the program, and returns 0
// when it ended through its end item or the window was closed (its close box, the
// window manager, Alt+F4, another client destroying it); 1 when the program could
// not run, with one line on stderr saying why: no window could be opened (no
// display, for one), or a font it needs is missing, which a message box over the
// window says too, until it is closed (its OK button, Return, Escape, Alt+F4, with a
// window manager or without). SIGTERM and SIGINT end the process at once
// with status 0, from the first statement on.
int RunInWindow(const Program& program, const char* title = "");

// From this call on, SIGTERM and SIGINT end the process at once with status 0 and
// nothing said (a signal the launcher set to be ignored stays ignored). Each
// lesson program calls it first of all, before reading its command line.
void EndOnStopSignals();

struct HeadlessOptions {
  std::string keys;                // what the learner types, escapes already resolved
  std::string time = "00:00:00";   // the fixed clock, and so the seed
  std::string png_path;            // the last screen; empty: none
  std::string snapshots_dir;       // one PNG per key wait; empty: none
};

// Exit status: 0 the program ended through its end item; 2 the keys ran out at a key
// wait; 4 the program reached the error screen. `recorder` (may be null) is attached
// for the run and told its end.
int RunHeadless(const HeadlessOptions& options, const Program& program,
                Recorder* recorder = nullptr);

}  // namespace platform

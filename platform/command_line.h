#pragma once
// A lesson program's command line. The programs take no arguments; --help and
// --version are answered on standard output without a display, so a technician can
// ask a program what it is without it filling the screen.
#include <iosfwd>
#include <optional>

#include "platform/run.h"

namespace platform {

// What --help says of one program.
struct ProgramAbout {
  const char* name;      // the command, as installed: "halvane"
  const char* what;      // one line: what the program teaches
  const char* end_item;  // the number of its main menu's end item
};

// The exit status when the command line was answered (0 for --help and --version,
// 2 with one line on `err` for anything else); nothing when there are no arguments
// and the program is to run.
std::optional<int> AnswerCommandLine(int argc, const char* const argv[], const ProgramAbout& about,
                                     std::ostream& out, std::ostream& err);

// The same, on standard output and standard error; 1, with "NAME: write error: ..." on
// standard error, when the answer to --help or --version could not be written.
std::optional<int> AnswerCommandLine(int argc, const char* const argv[], const ProgramAbout& about);

// A lesson program's whole run, what its main() returns: the stop signals taken first
// of all, then its command line answered, or else `program` run in its window.
int RunLessonProgram(int argc, const char* const argv[], const ProgramAbout& about,
                     const Program& program, const char* title);

}  // namespace platform

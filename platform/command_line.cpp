/*
 * Answers a lesson program's command line before any window opens: no arguments means the program
 * runs, exactly one of --help or --version is answered with status 0, and anything else gets one
 * line on the error stream and status 2. The answer is first built in memory and then written
 * through WriteAnswer, so a write that fails turns a success into status 1. RunLessonProgram takes
 * the stop signals before anything else, then opens the window only when the command line asked
 * for nothing.
 */
#include "platform/command_line.h"

#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace platform {

namespace {

void PrintHelp(const ProgramAbout& about, std::ostream& out) {
  out << "usage: " << about.name << " [--help | --version]\n"
      << about.name << ": " << about.what << ", in Japanese.\n"
      << "Without arguments it fills the screen with one window and reads only the keyboard.\n"
      << "It ends through its main menu's end item (" << about.end_item
      << ", then Enter) or when its window is\n"
      << "closed (Alt+F4 from any screen).\n"
      << "  --help     this text\n"
      << "  --version  the package's version\n"
      << "Exit status: 0 ended, closed, or stopped by SIGTERM or SIGINT; 1 no display, a missing\n"
      << "font, the X server lost, or this answer not written; 2 a bad argument.\n"
      << "Manual: man " << about.name << "\n";
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const argv[], const ProgramAbout& about,
                                     std::ostream& out, std::ostream& err) {
  // argv[0] is the command itself, so an argc of 1 (or 0) means no arguments were given and the
  // program is to run.
  if (argc < 2) return std::nullopt;
  const std::string_view arg = argv[1];
  if (argc == 2 && arg == "--help") {
    PrintHelp(about, out);
    return 0;
  }
  if (argc == 2 && arg == "--version") {
    out << about.name << " (" << LESSONS_PACKAGE << ") " << LESSONS_VERSION << "\n";
    return 0;
  }
  err << about.name << ": ";
  // Two or more arguments are reported only by their count (argc 3 gives "2 arguments"); a single
  // unknown one is echoed through ShownOnATerminal.
  if (argc > 2)
    err << argc - 1 << " arguments";
  else
    err << "unknown argument \"" << ShownOnATerminal(arg) << "\"";
  err << "; it takes one of --help and --version, or none\n";
  return 2;
}

std::optional<int> AnswerCommandLine(int argc, const char* const argv[], const ProgramAbout& about) {
  std::ostringstream out;
  const auto status = AnswerCommandLine(argc, argv, about, out, std::cerr);
  // An answer that did not reach its reader (standard output closed, or a full disk)
  // is a failure, as for any command-line tool, not a silent success.
  if (status == 0 && !WriteAnswer(about.name, out.str())) return 1;
  return status;
}

int RunLessonProgram(int argc, const char* const argv[], const ProgramAbout& about,
                     const Program& program, const char* title) {
  EndOnStopSignals();
  if (auto answered = AnswerCommandLine(argc, argv, about)) return *answered;
  return RunInWindow(program, title);
}

}  // namespace platform

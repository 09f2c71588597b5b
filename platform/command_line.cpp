#include "platform/command_line.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace platform {

namespace {

// An argument as it can be shown on one line of a terminal: control bytes (a newline
// typed into a launcher's field, an escape) as \xNN.
std::string Shown(std::string_view arg) {
  std::string shown;
  for (unsigned char c : arg) {
    if (c < 0x20 || c == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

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
      << "font, or the X server lost; 2 a bad argument.\n"
      << "Manual: man " << about.name << "\n";
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const argv[], const ProgramAbout& about,
                                     std::ostream& out, std::ostream& err) {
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
  if (argc > 2)
    err << argc - 1 << " arguments";
  else
    err << "unknown argument \"" << Shown(arg) << "\"";
  err << "; it takes one of --help and --version, or none\n";
  return 2;
}

std::optional<int> AnswerCommandLine(int argc, const char* const argv[], const ProgramAbout& about) {
  return AnswerCommandLine(argc, argv, about, std::cout, std::cerr);
}

int RunLessonProgram(int argc, const char* const argv[], const ProgramAbout& about,
                     const Program& program, const char* title) {
  EndOnStopSignals();
  if (auto answered = AnswerCommandLine(argc, argv, about)) return *answered;
  return RunInWindow(program, title);
}

}  // namespace platform

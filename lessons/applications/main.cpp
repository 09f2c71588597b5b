/*
 * Hands the command line, Corrimel's about-record and its Program to the platform's lesson runner.
 */
#include "lessons/applications/corrimel.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  static constexpr platform::ProgramAbout kAbout = {
      "corrimel", "lessons on applying quadratic equations", "8"};
  return platform::RunLessonProgram(argc, argv, kAbout, corrimel::Program, "Corrimel");
}

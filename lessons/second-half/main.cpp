/*
 * Starts Tessaro by passing its program data and entry to the platform's lesson runner, whose
 * result becomes the exit status.
 */
#include "lessons/second-half/tessaro.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  static constexpr platform::ProgramAbout kAbout = {
      "tessaro", "lessons on quadratic equations, the second half of the unit", "6"};
  return platform::RunLessonProgram(argc, argv, kAbout, tessaro::Program, "Tessaro");
}

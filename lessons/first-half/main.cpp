/*
 * Entry point: passes the command line, the about data and halvane::Program to the platform's
 * lesson runner.
 */
#include "lessons/first-half/halvane.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  static constexpr platform::ProgramAbout kAbout = {
      "halvane", "lessons on quadratic equations, the first half of the unit", "7"};
  return platform::RunLessonProgram(argc, argv, kAbout, halvane::Program, "Halvane");
}

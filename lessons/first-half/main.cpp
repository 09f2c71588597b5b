#include "lessons/first-half/halvane.h"
#include "platform/command_line.h"
#include "platform/run.h"

int main(int argc, char** argv) {
  platform::EndOnStopSignals();
  static constexpr platform::ProgramAbout kAbout = {
      "halvane", "lessons on quadratic equations, the first half of the unit", "7"};
  if (auto answered = platform::AnswerCommandLine(argc, argv, kAbout)) return *answered;
  return platform::RunInWindow(halvane::Program, "Halvane");
}

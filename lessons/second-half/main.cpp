#include "lessons/second-half/tessaro.h"
#include "platform/command_line.h"
#include "platform/run.h"

int main(int argc, char** argv) {
  platform::EndOnStopSignals();
  static constexpr platform::ProgramAbout kAbout = {
      "tessaro", "lessons on quadratic equations, the second half of the unit", "6"};
  if (auto answered = platform::AnswerCommandLine(argc, argv, kAbout)) return *answered;
  return platform::RunInWindow(tessaro::Program, "Tessaro");
}

#include "lessons/applications/corrimel.h"
#include "platform/command_line.h"
#include "platform/run.h"

int main(int argc, char** argv) {
  platform::EndOnStopSignals();
  static constexpr platform::ProgramAbout kAbout = {
      "corrimel", "lessons on applying quadratic equations", "8"};
  if (auto answered = platform::AnswerCommandLine(argc, argv, kAbout)) return *answered;
  return platform::RunInWindow(corrimel::Program, "Corrimel");
}

// A whole run in the window: what each program's main() calls.
#include <exception>
#include <iostream>

#include "platform/run.h"
#include "platform/runtime.h"
#include "platform/window/window_host.h"

namespace platform {

int RunInWindow(Program program, const char* title) {
  try {
    WindowHost host(title);
    SetHost(&host);
    eng::ResetRuntime();
    int status = 0;
    try {
      program();
    } catch (const eng::ProgramEnd& end) {
      status = end.status;
    }
    SetHost(nullptr);
    return status;
  } catch (const NoDisplay& e) {
    SetHost(nullptr);
    std::cerr << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    SetHost(nullptr);
    std::cerr << "the program could not run: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace platform

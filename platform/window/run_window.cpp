// A whole run in the window: what each program's main() calls.
#include <exception>
#include <iostream>

#include "common/values.h"
#include "platform/run.h"
#include "platform/window/window_host.h"

namespace platform {

int RunInWindow(const Program& program, const char* title) {
  try {
    WindowHost host(title);
    SetHost(&host);
    int status = 0;
    try {
      program();
    } catch (const common::ProgramEnd& end) {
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

// A whole run on the headless host: what lesson-replay and the benchmarks call.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/shared.h"
#include "platform/headless/headless_host.h"
#include "platform/run.h"
#include "platform/runtime.h"

namespace platform {

int RunHeadless(const HeadlessOptions& options, Program program) {
  HeadlessHost host(options.time);
  for (char c : options.keys) host.PushKey(std::string(1, c));
  std::ofstream trace;
  if (!options.trace_path.empty()) {
    trace.open(options.trace_path, std::ios::out | std::ios::trunc);
    if (!trace) {
      std::cerr << "cannot write the trace " << options.trace_path << "\n";
      return 1;
    }
    host.SetTrace(&trace);
  }
  if (!options.snapshots_dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.snapshots_dir, ec);
    if (ec) {
      std::cerr << "cannot create the folder " << options.snapshots_dir << "\n";
      return 1;
    }
    host.SetSnapshotsDir(options.snapshots_dir);
  }

  SetHost(&host);
  eng::ResetRuntime();
  eng::ResetSharedState();
  eng::ScriptRandom(options.random_script);
  int status = 0;
  try {
    program();
  } catch (const eng::ProgramEnd& end) {
    status = end.status;
  } catch (const eng::RuntimeError& error) {
    // Only a failure outside the program's own trap gets here.
    std::cerr << "run-time error " << error.code << " at line " << error.line
              << " outside the error trap\n";
    status = kStatusInternalFault;
  } catch (const std::exception& e) {
    std::cerr << "the run failed: " << e.what() << "\n";
    status = kStatusInternalFault;
  }
  if (!options.png_path.empty() && !host.WritePng(options.png_path)) {
    std::cerr << "cannot write " << options.png_path << "\n";
    status = 1;
  }
  host.TraceEnd(status);
  SetHost(nullptr);
  eng::ScriptRandom({});
  return status;
}

}  // namespace platform

// A whole run on the headless host: what lesson-replay and the benchmarks call.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>

#include "common/values.h"
#include "platform/canvas/fonts.h"
#include "platform/headless/headless_host.h"
#include "platform/run.h"

namespace platform {

namespace {

// Stands between the program and the caller's recorder: writes the screen as it
// stands at each key wait, numbered from 1 as the trace counts the waits.
class Snapshots : public Recorder {
 public:
  Snapshots(HeadlessHost& host, std::string dir, Recorder* next)
      : host_(host), dir_(std::move(dir)), next_(next) {}

  void OnText(const char* routine, float x, float y, int colour, const std::string& cp932) override {
    if (next_) next_->OnText(routine, x, y, colour, cp932);
  }
  void OnKeyWait(const char* routine) override {
    ++key_waits_;
    if (next_) next_->OnKeyWait(routine);
    if (dir_.empty()) return;
    char name[32];
    std::snprintf(name, sizeof name, "%04d.png", key_waits_);
    host_.WritePng((std::filesystem::path(dir_) / name).string());
  }
  void OnNumberRead(const std::string& typed_cp932, float value) override {
    if (next_) next_->OnNumberRead(typed_cp932, value);
  }
  void OnErrorScreen(int line, int code) override {
    if (next_) next_->OnErrorScreen(line, code);
  }

 private:
  HeadlessHost& host_;
  std::string dir_;
  Recorder* next_;
  int key_waits_ = 0;
};

}  // namespace

int RunHeadless(const HeadlessOptions& options, const Program& program, Recorder* recorder) {
  HeadlessHost host(options.time);
  for (char c : options.keys) host.PushKey(std::string(1, c));
  if (!options.snapshots_dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.snapshots_dir, ec);
    if (ec) {
      std::cerr << "cannot create the folder " << options.snapshots_dir << "\n";
      if (recorder) recorder->OnEnd(1);
      return 1;
    }
  }
  Snapshots snapshots(host, options.snapshots_dir, recorder);

  SetHost(&host);
  SetRecorder(&snapshots);
  int status = 0;
  try {
    FindEveryFace();  // as the window host does: a missing font fails the run at its start
    program();
  } catch (const common::ProgramEnd& end) {
    status = end.status;
  } catch (const common::RuntimeError& error) {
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
  if (recorder) recorder->OnEnd(status);
  SetRecorder(nullptr);
  SetHost(nullptr);
  return status;
}

}  // namespace platform

/*
 * Keeps the headless host's key queue and picture: typed text and pushed keys queue up and TakeKey
 * hands them out oldest first. A wait with nothing queued, or any wait for a close, ends the run
 * by throwing common::ProgramEnd with its status.
 */
#include "platform/headless/headless_host.h"

#include "common/values.h"
#include "platform/keys.h"

namespace platform {

HeadlessHost::HeadlessHost(std::string time) : time_(std::move(time)) {}

void HeadlessHost::Type(std::string_view utf8) {
  for (std::string& k : KeysFromText(utf8)) keys_.push_back(std::move(k));
}

const Picture& HeadlessHost::Present() {
  picture_.Update(canvas_);
  return picture_;
}

bool HeadlessHost::WritePng(const std::string& path) { return Present().WritePng(path); }

std::string HeadlessHost::TakeKey() {
  if (keys_.empty()) return "";
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  return k;
}

void HeadlessHost::WaitForInput(int /*timeout_ms*/) {
  if (!keys_.empty()) return;
  throw common::ProgramEnd{kStatusKeysRanOut};
}

void HeadlessHost::WaitForClose() {
  on_error_screen_ = true;
  throw common::ProgramEnd{kStatusErrorScreen};
}

}  // namespace platform

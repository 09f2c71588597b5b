#include "platform/headless/headless_host.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/basic.h"
#include "platform/keys.h"

namespace platform {

namespace {

// Texts drawn this far down are being measured, not shown.
constexpr float kMeasuringY = 1000;

std::string JsonNumber(float v) {
  if (!std::isfinite(v)) return "null";
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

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
  // The error screen reads no keys: keys still queued would only bring its wait back
  // at once, for ever.
  if (on_error_screen_) throw eng::ProgramEnd{kStatusErrorScreen};
  if (!keys_.empty()) return;
  throw eng::ProgramEnd{kStatusKeysRanOut};
}

void HeadlessHost::OnText(const char* routine, float x, float y, int colour,
                          const std::string& cp932) {
  if (trace_ == nullptr || y >= kMeasuringY) return;
  *trace_ << "{\"type\":\"text\",\"routine\":" << JsonString(routine) << ",\"x\":" << JsonNumber(x)
          << ",\"y\":" << JsonNumber(y) << ",\"colour\":" << colour
          << ",\"text\":" << JsonString(eng::ToUtf8(cp932)) << "}\n";
}

void HeadlessHost::OnKeyWait(const char* routine) {
  ++key_waits_;
  if (trace_ != nullptr)
    *trace_ << "{\"type\":\"keywait\",\"routine\":" << JsonString(routine) << ",\"n\":" << key_waits_
            << "}\n";
  if (!snapshots_dir_.empty()) {
    char name[32];
    std::snprintf(name, sizeof name, "%04d.png", key_waits_);
    WritePng((std::filesystem::path(snapshots_dir_) / name).string());
  }
}

void HeadlessHost::OnNumberRead(const std::string& typed_cp932, float value) {
  if (trace_ == nullptr) return;
  *trace_ << "{\"type\":\"number\",\"typed\":" << JsonString(eng::ToUtf8(typed_cp932))
          << ",\"value\":" << JsonNumber(value) << "}\n";
}

void HeadlessHost::OnErrorScreen(int line, int code) {
  on_error_screen_ = true;
  if (trace_ != nullptr)
    *trace_ << "{\"type\":\"error\",\"line\":" << line << ",\"code\":" << code << "}\n";
}

void HeadlessHost::TraceEnd(int status) {
  if (trace_ == nullptr) return;
  *trace_ << "{\"type\":\"end\",\"status\":" << status << "}\n";
  trace_->flush();
}

}  // namespace platform

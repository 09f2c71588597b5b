/*
 * Writes each recorder event as one JSON object on its own line. The program's code page 932 text
 * is converted to UTF-8 and escaped here; OnEnd writes the last line and flushes the stream.
 */
#include "platform/headless/trace_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/cp932.h"

namespace platform {

namespace {

std::string JsonNumber(float v) {
  // JSON has no NaN or infinity, so those are written as null; to_chars gives the shortest text
  // that reads back as the same float.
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

void TraceWriter::OnText(const char* routine, float x, float y, int colour,
                         const std::string& cp932) {
  out_ << "{\"type\":\"text\",\"routine\":" << JsonString(routine) << ",\"x\":" << JsonNumber(x)
       << ",\"y\":" << JsonNumber(y) << ",\"colour\":" << colour
       << ",\"text\":" << JsonString(common::ToUtf8(cp932)) << "}\n";
}

void TraceWriter::OnKeyWait(const char* routine) {
  out_ << "{\"type\":\"keywait\",\"routine\":" << JsonString(routine) << ",\"n\":" << ++key_waits_
       << "}\n";
}

void TraceWriter::OnNumberRead(const std::string& typed_cp932, float value) {
  out_ << "{\"type\":\"number\",\"typed\":" << JsonString(common::ToUtf8(typed_cp932))
       << ",\"value\":" << JsonNumber(value) << "}\n";
}

void TraceWriter::OnErrorScreen(int line, int code) {
  out_ << "{\"type\":\"error\",\"line\":" << line << ",\"code\":" << code << "}\n";
}

void TraceWriter::OnEnd(int status) {
  out_ << "{\"type\":\"end\",\"status\":" << status << "}\n";
  out_.flush();
}

}  // namespace platform

/*
 * Turns a command-line argument into one line that prints without steering a terminal, and writes
 * an answer on standard output, reporting on standard error when it did not all go through.
 * ShownOnATerminal walks the argument one sequence at a time, asking Utf8Sequence for the next
 * sequence and IsControl whether it may appear as it is.
 */
#include "platform/terminal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// The length of the well-formed UTF-8 sequence that starts `s` (no overlong form, no
// surrogate, nothing above U+10FFFF), with its code point; 0 when there is none.
std::size_t Utf8Sequence(std::string_view s, char32_t& code) {
  // Reads s[0] at once, so `s` must not be empty; ShownOnATerminal only passes the rest from a
  // position below its size.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  // 0xc0 and 0xc1 could only start overlong forms, and leads above 0xf4 only values past U+10FFFF.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, least = 0x80, code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, least = 0x800, code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, least = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3f);
  }
  // E0 80 80, for one, decodes to 0, below the least of 0x800, so it is rejected as overlong.
  if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return length;
}

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7f && code <= 0x9f); }

void AppendEscaped(std::string& shown, std::string_view bytes) {
  for (unsigned char c : bytes) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
    shown += escaped;
  }
}

}  // namespace

std::string ShownOnATerminal(std::string_view arg, std::size_t longest) {
  std::string shown;
  std::size_t at = 0;
  // The check comes only at a sequence's start, so one that crosses `longest` is kept whole, and
  // the result may run past `longest` bytes.
  while (at < arg.size() && at < longest) {
    char32_t code = 0;
    std::size_t length = Utf8Sequence(arg.substr(at), code);
    const bool readable = length != 0 && !IsControl(code);
    // The next byte is looked at afresh as a possible lead.
    if (length == 0) length = 1;  // a stray byte, shown alone
    if (readable)
      shown += arg.substr(at, length);
    else
      AppendEscaped(shown, arg.substr(at, length));
    at += length;
  }
  // A 300-byte ASCII argument with `longest` 200 gives its first 200 bytes, then "... (300
  // bytes)".
  if (at < arg.size()) shown += "... (" + std::to_string(arg.size()) + " bytes)";
  return shown;
}

bool WriteAnswer(std::string_view name, std::string_view text) {
  // Cleared so that a reason left by an earlier call is not reported; a failure that sets no errno
  // gets no reason.
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
  if (written) return true;
  const int reason = errno;
  std::string line(name);
  line += ": write error";
  if (reason != 0) line += std::string(": ") + std::strerror(reason);
  line += "\n";
  std::fputs(line.c_str(), stderr);
  return false;
}

}  // namespace platform

#include "platform/keys.h"

#include "engine/basic.h"

namespace platform {

namespace {

// Decodes one UTF-8 sequence at `pos`; 0xFFFD for a malformed one.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
  unsigned char c = static_cast<unsigned char>(s[pos++]);
  int more = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (more < 0) return 0xFFFD;
  char32_t cp = more == 0 ? c : c & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
  }
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::vector<std::string> KeysFromText(std::string_view utf8) {
  std::vector<std::string> out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, pos);
    if (cp >= U'０' && cp <= U'９') cp = U'0' + (cp - U'０');
    else if (cp == U'／') cp = U'/';
    else if (cp == U'－') cp = U'-';
    else if (cp == U'．') cp = U'.';
    std::string one;
    AppendUtf8(one, cp);
    eng::Str bytes = cp < 0x80 ? one : eng::ToCp932(one);  // empty when code page 932 lacks it
    for (char b : bytes) out.push_back(std::string(1, b));
  }
  return out;
}

}  // namespace platform

// Code page 932 through iconv. The two conversion descriptors are opened once for the
// process and shared under a lock: iconv_open reads its tables from disk, and a
// descriptor keeps state, so no two threads may convert through one at once.
#include "common/cp932.h"

#include <iconv.h>

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace common {

namespace {

// Wraps one iconv descriptor and its mutex. Each call resets the descriptor's state, converts the
// whole input into an oversized buffer, and trims the buffer to what was written.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // A throw here escapes the function-local static's initialisation, so the next call to its
    // accessor tries to open the descriptor again.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no code page 932");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string operator()(std::string_view in) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Clears any shift state a previous call left behind, so one conversion cannot change the
    // next.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    std::string out;
    // One CP932 byte yields at most four UTF-32LE bytes, so four bytes per input byte covers both
    // directions used here.
    out.resize(in.size() * 4 + 8);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char* dst = out.data();
    std::size_t dst_left = out.size();
    while (src_left > 0) {
      std::size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
      // Each failing call drops one input byte, so src_left shrinks and the loop ends. For
      // example, a lone trailing lead byte is lost rather than converted.
      if (r == static_cast<std::size_t>(-1)) {
        // A character with no counterpart: skip one byte and go on.
        ++src;
        --src_left;
      }
    }
    out.resize(out.size() - dst_left);
    return out;
  }

 private:
  iconv_t cd_;
  std::mutex mutex_;
};

Converter& Utf8ToCp932() {
  static Converter converter("CP932", "UTF-8");
  return converter;
}

Converter& Cp932ToUtf32() {
  static Converter converter("UTF-32LE", "CP932");
  return converter;
}

}  // namespace

Str ToCp932(std::string_view utf8) { return Utf8ToCp932()(utf8); }

std::string ToUtf8(const Str& cp932) {
  std::string out;
  for (std::size_t i = 0; i < cp932.size();) {
    std::size_t n = CharLength(cp932, i);
    char32_t cp = Cp932CharToCodePoint(cp932.substr(i, n));
    AppendUtf8(out, cp == 0 ? 0xFFFD : cp);
    i += n;
  }
  return out;
}

// Single bytes are mapped without iconv. For example, half-width 0xB1 gives 0xFF61 + 0x10 =
// U+FF71. Any other byte above 0x7F gives 0.
char32_t Cp932CharToCodePoint(const Str& ch) {
  if (ch.empty()) return 0;
  unsigned char b0 = static_cast<unsigned char>(ch[0]);
  if (ch.size() == 1) {
    if (b0 < 0x80) return b0;
    if (b0 >= 0xA1 && b0 <= 0xDF) return 0xFF61 + (b0 - 0xA1);  // half-width katakana
    return 0;
  }
  static std::mutex mutex;
  static std::unordered_map<std::uint16_t, char32_t> cache;
  // Only the first two bytes count: 0x82 0xA0 becomes key 0x82A0.
  std::uint16_t key = static_cast<std::uint16_t>((b0 << 8) | static_cast<unsigned char>(ch[1]));
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
  }
  // Runs outside this function's lock, so two threads may convert the same key. emplace keeps
  // whichever result arrives first.
  std::string u32 = Cp932ToUtf32()(std::string_view(ch.data(), 2));
  char32_t cp = 0;
  // Assembles the little-endian code point. A failed conversion leaves 0, and that 0 is cached
  // too.
  if (u32.size() >= 4) {
    cp = static_cast<unsigned char>(u32[0]) | (static_cast<unsigned char>(u32[1]) << 8) |
         (static_cast<unsigned char>(u32[2]) << 16);
  }
  std::lock_guard<std::mutex> lock(mutex);
  cache.emplace(key, cp);
  return cp;
}

// For example, U+3042 becomes E3 81 82.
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

// Requires pos < s.size(). A stray continuation byte gives U+FFFD and consumes one byte. A
// cut-short sequence gives U+FFFD with pos left on the byte that broke it.
char32_t NextUtf8CodePoint(std::string_view s, std::size_t& pos) {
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

namespace literals {

// Keyed by the literal's address, not its text. The map's nodes never move on insert, so the
// returned references stay valid.
const Str& operator""_sj(const char* s, std::size_t n) {
  static std::mutex mutex;
  static std::unordered_map<const char*, Str> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(s);
  if (it == cache.end()) it = cache.emplace(s, ToCp932(std::string_view(s, n))).first;
  return it->second;
}

}  // namespace literals

}  // namespace common

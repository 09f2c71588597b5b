#pragma once
// The one conversion between UTF-8 (the source's literals, the trace, typed text) and
// the programs' code page 932 bytes, and the UTF-8 coding of single code points.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/values.h"

namespace common {

// Characters that the other side lacks are left out (ToCp932) or become U+FFFD (ToUtf8).
Str ToCp932(std::string_view utf8);
std::string ToUtf8(const Str& cp932);
// One character (one or two bytes) of code page 932 as a Unicode code point; 0 when
// the bytes form no character.
char32_t Cp932CharToCodePoint(const Str& ch);

// Appends one code point to a UTF-8 string.
void AppendUtf8(std::string& out, char32_t cp);
// Decodes the UTF-8 sequence at `pos` and moves `pos` past it; U+FFFD for a malformed one.
char32_t NextUtf8CodePoint(std::string_view s, std::size_t& pos);

namespace literals {
// "何かキーを押して下さい。"_sj is the code page 932 text of a UTF-8 literal,
// converted once and kept.
const Str& operator""_sj(const char* s, std::size_t n);
}  // namespace literals

}  // namespace common

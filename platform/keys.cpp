/*
 * Splits typed UTF-8 text into one-byte keys. Full-width digits and ／－． are folded to ASCII, ASCII
 * passes through as it is, and everything else becomes its code page 932 bytes, one key per byte.
 */
#include "platform/keys.h"

#include "common/cp932.h"

namespace platform {

std::vector<std::string> KeysFromText(std::string_view utf8) {
  std::vector<std::string> out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = common::NextUtf8CodePoint(utf8, pos);
    if (cp >= U'０' && cp <= U'９') cp = U'0' + (cp - U'０');
    else if (cp == U'／') cp = U'/';
    else if (cp == U'－') cp = U'-';
    else if (cp == U'．') cp = U'.';
    std::string one;
    common::AppendUtf8(one, cp);
    common::Str bytes = cp < 0x80 ? one : common::ToCp932(one);  // empty when code page 932 lacks it
    for (char b : bytes) out.push_back(std::string(1, b));
  }
  return out;
}

}  // namespace platform

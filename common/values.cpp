/*
 * Implements the runtime's numeric and string operations. Each failure goes through RaiseError,
 * which packs the caller's line and the ErrorCode's number into a thrown RuntimeError. Whole is
 * the shared rounding step: Mod, S_PfCHR24 and, through Count, every count or position of the
 * string functions use it. The byte functions index the bytes directly. The K functions first
 * build CharStarts, so that they never split a double-byte character.
 */
#include "common/values.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace common {

void RaiseError(ErrorCode code, Where where) {
  throw RuntimeError{static_cast<int>(where.line()), static_cast<int>(code)};
}

std::int64_t Whole(Num v, Where where) {
  if (std::isnan(v)) RaiseError(ErrorCode::kOverflow, where);
  constexpr double kBound = 9007199254740992.0;  // 2^53
  // std::round takes halves away from zero. Infinity is clamped like any large value, so only NaN
  // is an error here, and ±2^53 fits the int64 cast.
  double r = std::round(static_cast<double>(v));
  if (r > kBound) r = kBound;
  if (r < -kBound) r = -kBound;
  return static_cast<std::int64_t>(r);
}

Num Checked(Num v, Where where) {
  if (!std::isfinite(v)) RaiseError(ErrorCode::kOverflow, where);
  return v;
}

Num S_PnFInt(Num v) { return std::floor(v); }

Num Mod(Num a, Num b, Where where) {
  // Both operands are rounded first: Mod(7.6, 3) is 8 % 3 = 2. C++ % truncates, so Mod(-7, 3) is
  // -1.
  std::int64_t x = Whole(a, where);
  std::int64_t y = Whole(b, where);
  if (y == 0) RaiseError(ErrorCode::kDivisionByZero, where);
  return static_cast<Num>(x % y);
}

Num Div(Num a, Num b, Where where) {
  // b == 0 also matches -0. A quotient beyond float range, such as 1e30 / 1e-30, becomes infinity,
  // and Checked reports it as an overflow.
  if (b == 0) RaiseError(ErrorCode::kDivisionByZero, where);
  return Checked(a / b, where);
}

Num S_PnFXy(Num x, Num y, Where where) {
  // Zero to a negative power is reported as a division by zero, not an overflow. A NaN power, such
  // as (-8) ^ 0.5, is an illegal call.
  if (x == 0 && y < 0) RaiseError(ErrorCode::kDivisionByZero, where);
  Num r = std::pow(x, y);
  if (std::isnan(r)) RaiseError(ErrorCode::kIllegalCall, where);
  return Checked(r, where);
}

Num S_PnFAtn(Num v) { return std::atan(v); }
Num S_PnFChs(Num v) { return -v; }

Num Sqr(Num v, Where where) {
  if (v < 0) RaiseError(ErrorCode::kIllegalCall, where);
  return std::sqrt(v);
}

Num Abs(Num v) { return std::fabs(v); }
Num Sin(Num v) { return std::sin(v); }
Num Cos(Num v) { return std::cos(v); }

// ---- strings ----------------------------------------------------------------------

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::size_t CharLength(const Str& s, std::size_t pos) {
  if (pos >= s.size()) return 0;
  // A lead byte in the last position has no trail byte, so it counts as one byte.
  if (IsLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size()) return 2;
  return 1;
}

Str S_PfSTR244(Num v) {
  if (v == 0) return " 0";  // -0 included
  // to_chars, not printf: the text must not follow the C locale's decimal point.
  char buf[48];
  std::to_chars_result r;
  // Whole values below 10^7 print with no fraction digits, so 12 gives "12". Others take general
  // format: 1e8 gives "1e+08", which becomes " 1E+08".
  if (v == std::floor(v) && std::fabs(v) < 1e7f) {
    r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 0);
  } else {
    // Seven significant digits, as single precision holds them.
    r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::general, 7);
  }
  Str out(buf, r.ptr);
  std::size_t e = out.find('e');
  if (e != Str::npos) out[e] = 'E';
  // No "0" before the point of a value whose magnitude is below 1: ".5", "-.25".
  if (out.rfind("0.", 0) == 0) out.erase(0, 1);
  if (out.rfind("-0.", 0) == 0) out.erase(1, 1);
  // Negatives already carry '-'. Positives get the blank in its place.
  if (v > 0) out.insert(out.begin(), ' ');
  return out;
}

Num S_PfVAL(const Str& s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  Str spelled;
  // Only a sign, digits, one point and an exponent are gathered, and the first other character
  // ends the scan: "12AB" gives 12.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) spelled += s[i++];
  bool digits = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') spelled += s[i++], digits = true;
  if (i < s.size() && s[i] == '.') {
    spelled += s[i++];
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') spelled += s[i++], digits = true;
  }
  // Without a digit the value is 0. This also keeps spelled non-empty for the spelled[0] test
  // below.
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    Str exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    bool exp_digits = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') exp += s[j++], exp_digits = true;
    // D marks an exponent like E. An exponent with no digits is dropped, so "3E" reads as 3.
    if (exp_digits) spelled += exp;
  }
  // from_chars does not accept a leading '+'.
  if (spelled[0] == '+') spelled.erase(0, 1);
  double value = 0;
  auto result = std::from_chars(spelled.data(), spelled.data() + spelled.size(), value);
  // An out-of-range result with a negative exponent is an underflow and reads as 0. Any other
  // becomes an infinity of the value's sign.
  if (result.ec == std::errc::result_out_of_range) {
    value = spelled[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    if (spelled.find("e-") != Str::npos) value = 0;
  }
  // Beyond single precision the value is infinite (an overflow when it is used), not
  // the undefined result of an out-of-range conversion.
  if (std::fabs(value) > std::numeric_limits<Num>::max())
    return value < 0 ? -std::numeric_limits<Num>::infinity() : std::numeric_limits<Num>::infinity();
  return static_cast<Num>(value);
}

Str S_PfCHR24(Num code, Where where) {
  std::int64_t c = Whole(code, where);
  if (c < 0 || c > 255) RaiseError(ErrorCode::kIllegalCall, where);
  return Str(1, static_cast<char>(c));
}

Num S_PfASC(const Str& s, Where where) {
  if (s.empty()) RaiseError(ErrorCode::kIllegalCall, where);
  return static_cast<unsigned char>(s[0]);
}

namespace {

// A count or position as the string functions take it: rounded, never negative.
std::size_t Count(Num n) {
  std::int64_t k = Whole(n);
  return k < 0 ? 0 : static_cast<std::size_t>(k);
}

// Byte offsets at which each character of s starts, and s.size() at the end.
std::vector<std::size_t> CharStarts(const Str& s) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) starts.push_back(i);
  starts.push_back(s.size());
  return starts;
}

}  // namespace

Num S_PfLEN(const Str& s) { return static_cast<Num>(s.size()); }

Str S_PfLEFT24(const Str& s, Num n) { return s.substr(0, std::min(Count(n), s.size())); }

Str S_PfRIGHT24(const Str& s, Num n) {
  std::size_t k = std::min(Count(n), s.size());
  return s.substr(s.size() - k);
}

Str S_PfMID24(const Str& s, Num start, Num n) {
  // Positions are 1-based, and a start of 0 or below reads as 1. substr clamps an overlong count,
  // so MID of "ABCDE" from 4 for 9 bytes is "DE".
  std::size_t from = Count(start);
  if (from < 1) from = 1;
  if (from > s.size()) return "";
  if (n < 0) return s.substr(from - 1);
  return s.substr(from - 1, Count(n));
}

Num S_PfINSTR(const Str& s, const Str& find, Num start) {
  std::size_t from = Count(start);
  if (from < 1) from = 1;
  // A start one past the end is allowed, so an empty find matches there: "" in "AB" from 3 gives
  // 3.
  if (from > s.size() + 1) return 0;
  std::size_t p = s.find(find, from - 1);
  return p == Str::npos ? 0 : static_cast<Num>(p + 1);
}

Num S_PfKLEN(const Str& s) { return static_cast<Num>(CharStarts(s).size() - 1); }

Str S_PfKLEFT24(const Str& s, Num n) {
  auto starts = CharStarts(s);
  // starts has one entry more than there are characters, so starts[k] is the byte end of the first
  // k characters.
  std::size_t k = std::min(Count(n), starts.size() - 1);
  return s.substr(0, starts[k]);
}

Str S_PfKRIGHT24(const Str& s, Num n) {
  auto starts = CharStarts(s);
  std::size_t chars = starts.size() - 1;
  std::size_t k = std::min(Count(n), chars);
  return s.substr(starts[chars - k]);
}

Str S_PfKMID24(const Str& s, Num start, Num n) {
  auto starts = CharStarts(s);
  std::size_t chars = starts.size() - 1;
  std::size_t from = Count(start);
  if (from < 1) from = 1;
  if (from > chars) return "";
  // to indexes starts one past the last character taken.
  std::size_t to = n < 0 ? chars : std::min(chars, from - 1 + Count(n));
  return s.substr(starts[from - 1], starts[to] - starts[from - 1]);
}

Num S_PfKINSTR(const Str& s, const Str& find, Num start) {
  auto starts = CharStarts(s);
  std::size_t chars = starts.size() - 1;
  std::size_t from = Count(start);
  if (from < 1) from = 1;
  // Matches are tried only at character starts, so a trail byte never begins a match. c reaches
  // chars, so an empty find can match at the end.
  for (std::size_t c = from - 1; c <= chars; ++c) {
    if (s.compare(starts[c], find.size(), find) == 0 && starts[c] + find.size() <= s.size())
      return static_cast<Num>(c + 1);
    if (c == chars) break;
  }
  return 0;
}

}  // namespace common

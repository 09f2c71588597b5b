#pragma once
// The values of the lesson runtime, which the engine and the platform both stand on:
// single-precision numbers, code page 932 byte strings, the one rounding rule, checked
// arithmetic and checked arrays, and the two ways a run ends. Every run-time error is
// raised here as a RuntimeError that the program's trap catches.
//
// Spelling of names: a "$" in a runtime or program name is written S, set off
// from the letters beside it by "_" (AA$ -> AA_S, $PfVAL -> S_PfVAL,
// FE$SETFONTSIZE -> FE_S_SETFONTSIZE); an array's "()" is written _A
// (X() -> X_A, T$() -> T_S_A). Arrays are then indexed with (): T_S_A(3).
#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>
#include <version>

namespace common {

using Num = float;        // every number of the programs is single precision
using Str = std::string;  // code page 932 bytes
#if defined(__cpp_lib_source_location)
using Where = std::source_location;
#else
// The place of a call where the standard library cannot give it (clang 14 over
// libstdc++ 12, the compiler of the fuzz build): only the line, which is all the
// error screen shows.
class Where {
 public:
  static constexpr Where current(std::uint_least32_t line = __builtin_LINE()) noexcept {
    Where where;
    where.line_ = line;
    return where;
  }
  constexpr std::uint_least32_t line() const noexcept { return line_; }

 private:
  std::uint_least32_t line_ = 0;
};
#endif

// Error numbers shown on the error screen.
enum class ErrorCode : int {
  kIllegalCall = 5,      // an argument outside what an operation accepts (SQR(-1), a bad magnification)
  kOverflow = 6,         // a value that is not a number, or too large to use
  kBadIndex = 9,         // an array index outside its bounds, or an array not yet created
  kDivisionByZero = 11,  // a zero divisor, MOD 0 included
};

struct RuntimeError {
  int line;
  int code;
};

// Unwinds the program to its error trap.
[[noreturn]] void RaiseError(ErrorCode code, Where where = Where::current());

// The one rounding rule for every number used as a whole number (array index,
// colour, pen width, magnification, jump-table selector, seed): the nearest whole
// number, halves away from zero (2.5 -> 3, -2.5 -> -3). Values beyond +-2^53 are
// held at that bound, so they fall outside every range; NaN is an overflow error.
std::int64_t Whole(Num v, Where where = Where::current());
// Two habits of the programs that ported code keeps, written down here once:
// - a jump table is `switch (Whole(selector))` without a default: a selector outside
//   its targets goes on with the next statement;
// - a counted loop runs its body once before it first tests its bound (a do-while),
//   where the code relies on that; a loop over an empty range still runs once.

// ---- numeric operations -------------------------------------------------
Num S_PnFInt(Num v);                                          // INT: largest whole number not above v
Num Mod(Num a, Num b, Where where = Where::current());        // MOD on rounded operands, sign of the dividend
Num Div(Num a, Num b, Where where = Where::current());        // a / b; a zero divisor is an error
Num S_PnFXy(Num x, Num y, Where where = Where::current());    // x ^ y
Num S_PnFAtn(Num v);                                          // ATN, radians
Num S_PnFChs(Num v);                                          // change of sign
Num Sqr(Num v, Where where = Where::current());               // SQR; a negative argument is an error
Num Abs(Num v);
Num Sin(Num v);
Num Cos(Num v);
// Checks the result of a floating-point operation: not a number or infinite is an error.
Num Checked(Num v, Where where = Where::current());

template <class T>
void S_PsSWAP(T& a, T& b) {
  T t = a;
  a = b;
  b = t;
}

// ---- strings --------------------------------------------------------------
// Code page 932: a lead byte (81-9F, E0-FC) followed by any byte is one double-byte
// character; a lead byte at the end of a string is a character of its own.
bool IsLeadByte(unsigned char c);
// Byte length of the character starting at byte offset pos.
std::size_t CharLength(const Str& s, std::size_t pos);

Str S_PfSTR244(Num v);      // STR$: " 3", "-12", " 0" (also for -0), " 2.5", " .5", "-.5"
Num S_PfVAL(const Str& s);  // VAL: the number the leading characters spell; 0 when none
Str S_PfCHR24(Num code, Where where = Where::current());
Num S_PfASC(const Str& s, Where where = Where::current());  // first byte; "" is an error

Num S_PfLEN(const Str& s);                                       // bytes
Str S_PfLEFT24(const Str& s, Num n);                              // first n bytes
Str S_PfRIGHT24(const Str& s, Num n);                             // last n bytes
Str S_PfMID24(const Str& s, Num start, Num n = -1);               // n bytes from 1-based start; n < 0: to the end
Num S_PfINSTR(const Str& s, const Str& find, Num start = 1);      // 1-based byte position, 0 when absent

Num S_PfKLEN(const Str& s);                                       // characters
Str S_PfKLEFT24(const Str& s, Num n);
Str S_PfKRIGHT24(const Str& s, Num n);
Str S_PfKMID24(const Str& s, Num start, Num n = -1);
Num S_PfKINSTR(const Str& s, const Str& find, Num start = 1);     // 1-based character position, 0 when absent

// ---- checked arrays ---------------------------------------------------------------
// An array of the programs: created once with its upper bounds (lower bound 0);
// every access rounds its indices with Whole and checks them.
template <class T>
class Array {
 public:
  void Dim(Num upper1, Num upper2 = -1, Where where = Where::current()) {
    std::int64_t u1 = Whole(upper1, where);
    std::int64_t u2 = upper2 < 0 ? -1 : Whole(upper2, where);
    if (u1 < 0 || u1 > 100000 || u2 > 100000) RaiseError(ErrorCode::kBadIndex, where);
    upper1_ = u1;
    upper2_ = u2;
    data_.assign(static_cast<std::size_t>((u1 + 1) * (u2 < 0 ? 1 : u2 + 1)), T{});
  }
  void Free() {
    data_.clear();
    upper1_ = -1;
    upper2_ = -1;
  }
  bool created() const { return upper1_ >= 0; }
  std::int64_t upper1() const { return upper1_; }
  std::int64_t upper2() const { return upper2_; }

  T& operator()(Num i, Where where = Where::current()) {
    std::int64_t k = Whole(i, where);
    if (upper1_ < 0 || upper2_ >= 0 || k < 0 || k > upper1_) RaiseError(ErrorCode::kBadIndex, where);
    return data_[static_cast<std::size_t>(k)];
  }
  T& operator()(Num i, Num j, Where where = Where::current()) {
    std::int64_t k = Whole(i, where);
    std::int64_t m = Whole(j, where);
    if (upper1_ < 0 || upper2_ < 0 || k < 0 || k > upper1_ || m < 0 || m > upper2_)
      RaiseError(ErrorCode::kBadIndex, where);
    return data_[static_cast<std::size_t>(k * (upper2_ + 1) + m)];
  }

 private:
  std::vector<T> data_;
  std::int64_t upper1_ = -1;
  std::int64_t upper2_ = -1;
};

// ---- the ends of a run ---------------------------------------------------------------
// Thrown to end the program in order ($PsEND, or the window closed); the host's
// run loop catches it and the process exits with `status`.
struct ProgramEnd {
  int status = 0;
};

}  // namespace common

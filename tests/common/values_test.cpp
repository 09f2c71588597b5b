// The runtime's values: number texts, VAL, INT, MOD, the rounding rule, the byte
// and character string functions on code page 932 texts, and checked arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/cp932.h"
#include "common/values.h"

namespace {

using namespace common;
using namespace common::literals;

// Str puts a space before values that are not negative, drops the zero before a decimal point and
// prints -0 as " 0"; 12345678 needs eight digits and so comes out as " 1.234568E+07", while
// 1000000 stays whole.
TEST(NumberText, Str) {
  struct Case {
    Num v;
    const char* text;
  } cases[] = {{3, " 3"},      {-12, "-12"},     {0, " 0"},   {-0.0f, " 0"}, {2.5f, " 2.5"},
               {-0.5f, "-.5"}, {0.25f, " .25"}, {1000000, " 1000000"}, {123456, " 123456"}, {-7, "-7"},
               {0.1f, " .1"}, {-1.0f / 3, "-.3333333"}, {12345678, " 1.234568E+07"},
               {1e-5f, " 1E-05"}};
  for (const auto& c : cases) EXPECT_EQ(S_PfSTR244(c.v), c.text) << c.v;
}

// Val reads the leading number and ignores what follows, so "1-2" gives 1, "1.2.3" gives 1.2 and
// "7e" gives 7. A leading space is skipped, and texts that start no number ("", "-", "abc", "--5")
// give 0.
TEST(NumberText, Val) {
  struct Case {
    const char* text;
    Num v;
  } cases[] = {{"", 0},    {"3", 3},     {"-6", -6},   {"1.5", 1.5f}, {"-", 0},     {".", 0},
               {"5-", 5},  {"1-2", 1},   {"--5", 0},   {"1.2.3", 1.2f}, {" 12", 12}, {"4/0", 4},
               {".5", 0.5f}, {"-.25", -0.25f}, {"abc", 0}, {"2e3", 2000}, {"7e", 7}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(S_PfVAL(c.text), c.v) << c.text;
  // Beyond single precision: infinite, so that using it is an overflow error.
  EXPECT_EQ(S_PfVAL("1e39"), std::numeric_limits<Num>::infinity());
  EXPECT_EQ(S_PfVAL("-1e300"), -std::numeric_limits<Num>::infinity());
  // Checked throws on the infinity, so a Val that overflows only becomes an error where the value
  // is used.
  EXPECT_THROW(Checked(S_PfVAL("1e39")), RuntimeError);
}

// INT rounds toward minus infinity rather than toward zero, so -2.5 gives -3.
TEST(Numbers, IntRoundsDown) {
  EXPECT_EQ(S_PnFInt(2.7f), 2);
  EXPECT_EQ(S_PnFInt(-2.5f), -3);
  EXPECT_EQ(S_PnFInt(-3), -3);
}

// Whole rounds halves away from zero. 1e30 gives 9007199254740992 (2^53), and -1e30 gives its
// negative.
TEST(Numbers, WholeRoundsHalvesAwayFromZero) {
  struct Case {
    Num v;
    std::int64_t whole;
  } cases[] = {{2.5f, 3}, {-2.5f, -3}, {0.4f, 0}, {0.6f, 1}, {-0.4f, 0}, {6.8f, 7}, {7.5f, 8},
               {1e30f, 9007199254740992LL}, {-1e30f, -9007199254740992LL}};
  for (const auto& c : cases) EXPECT_EQ(Whole(c.v), c.whole) << c.v;
}

TEST(Numbers, WholeOfNanIsAnError) {
  EXPECT_THROW(Whole(std::nanf("")), RuntimeError);
}

TEST(Numbers, ModRoundsOperandsAndKeepsTheDividendsSign) {
  EXPECT_EQ(Mod(7, 3), 1);
  EXPECT_EQ(Mod(-7, 3), -1);
  EXPECT_EQ(Mod(7, -3), 1);
  EXPECT_EQ(Mod(7.6f, 2.4f), 0);  // 8 MOD 2
  try {
    Mod(5, 0.3f);
    FAIL() << "MOD 0 must be an error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code, static_cast<int>(ErrorCode::kDivisionByZero));
    EXPECT_GT(e.line, 0);
  }
}

TEST(Numbers, DivisionByZeroIsAnError) {
  EXPECT_THROW(Div(1, 0), RuntimeError);
  EXPECT_FLOAT_EQ(Div(1, 4), 0.25f);
}

// s is 12 bytes and 10 characters. "＝" starts at byte 9 and is also character 9, since the first
// eight characters are each one byte. MID at 100 gives an empty text, and KMID from 0 gives the
// same as from 1.
TEST(Strings, ByteAndCharacterFunctionsOnCp932) {
  const Str s = "x^2ﾀ3/4ﾀ＝５"_sj;  // ﾀ is one byte, ＝ and ５ two
  EXPECT_EQ(S_PfLEN(s), 12);
  EXPECT_EQ(S_PfKLEN(s), 10);
  EXPECT_EQ(S_PfKMID24(s, 9, 1), "＝"_sj);
  EXPECT_EQ(S_PfMID24(s, 4, 1), "\xC0");
  EXPECT_EQ(S_PfKRIGHT24(s, 2), "＝５"_sj);
  EXPECT_EQ(S_PfKLEFT24(s, 3), "x^2");
  EXPECT_EQ(S_PfLEFT24(s, 3), "x^2");
  EXPECT_EQ(S_PfRIGHT24(s, 2), "５"_sj);
  EXPECT_EQ(S_PfINSTR(s, "/"), 6);
  EXPECT_EQ(S_PfKINSTR(s, "＝"_sj), 9);
  EXPECT_EQ(S_PfINSTR(s, "?"), 0);
  EXPECT_EQ(S_PfMID24(s, 100, 2), "");
  EXPECT_EQ(S_PfKMID24(s, 0, 2), "x^");
}

TEST(Strings, TrailByteIsNotACharacterOfItsOwn) {
  // "タ" is 83 5E: its trail byte is "^" when read byte by byte, never by character.
  const Str s = "タ"_sj;
  ASSERT_EQ(s, "\x83\x5E");
  EXPECT_EQ(S_PfINSTR(s, "^"), 2);
  EXPECT_EQ(S_PfKINSTR(s, "^"), 0);
}

TEST(Strings, DanglingLeadByteIsOneCharacter) {
  const Str s = "ab\x83";
  // A lead byte at the end with no trail byte counts as a character on its own.
  EXPECT_EQ(S_PfKLEN(s), 3);
  EXPECT_EQ(S_PfKMID24(s, 3, 1), "\x83");
}

TEST(Strings, Cp932RoundTrip) {
  EXPECT_EQ("ﾀﾝ"_sj, "\xC0\xDD");
  EXPECT_EQ(ToUtf8("①導入"_sj), "①導入");
  EXPECT_EQ(ToUtf8("\\~"), "\\~");
}

TEST(Arrays, EveryAccessIsChecked) {
  Array<Num> t;
  // Dim(80) allows indices 0 to 80, and an index is rounded before it is checked. A
  // two-dimensional array needs both indices, and an array never dimmed throws on any access.
  t.Dim(80);
  t(80) = 3;
  EXPECT_EQ(t(80), 3);
  EXPECT_EQ(t(79.6f), 3);  // rounds to 80
  EXPECT_THROW(t(81), RuntimeError);
  EXPECT_THROW(t(-1), RuntimeError);
  Array<Num> g;
  g.Dim(10, 2);
  EXPECT_THROW(g(11, 0), RuntimeError);
  EXPECT_THROW(g(1), RuntimeError);  // two dimensions
  g(10, 2) = 1;
  Array<Num> never_created;
  EXPECT_THROW(never_created(0), RuntimeError);
}

}  // namespace

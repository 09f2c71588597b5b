// Fraction arithmetic against an independent computation: the worked rows, every
// fraction of a range reduced and checked with std::gcd, and sums checked by
// cross-multiplication.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

#include "engine/engine.h"
#include "tests/engine/input/readable_markup.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;
using input_tests::Mk;
using testing_support::EngineFixture;

// Joins the engine fixture with gtest's Test so that TEST_F bodies can set and read the engine's
// globals such as DS, DB, X3 and X4 directly.
class Fractions : public EngineFixture, public ::testing::Test {};


// Each row gives the fraction ds/db, the kind left in YAK, the reduced DS and DB, the divisor and
// multiple left in X3 and X4, and the expected texts. For example, 4/6 gives 2/3 with X3 = 2, X4 =
// 12 and kind 2. The kinds are 0 for a zero denominator and 1 for a whole result. Kind 3 is a
// fraction already in lowest terms and positive. Kind 2 is any other fraction.
TEST_F(Fractions, WorkedRows) {
  struct Row {
    float ds, db;
    int kind;
    float ds_after, db_after, x3, x4;
    const char *a2, *a21, *a3, *a31, *tkai1, *tkai2;
  } rows[] = {
      {4, 6, 2, 2, 3, 2, 12, "F2/3F", "+F2/3F", "F4/6F=F2/3F", "+F4/6F=+F2/3F", "2/3", "+2/3"},
      {-4, 6, 2, -2, 3, 2, 12, "-F2/3F", "-F2/3F", "F-4/6F=-F2/3F", "F-4/6F=-F2/3F", "-2/3", "-2/3"},
      {4, -6, 2, -2, 3, 2, 12, "-F2/3F", "-F2/3F", "F4/-6F=-F2/3F", "F4/-6F=-F2/3F", "-2/3", "-2/3"},
      {-4, -6, 2, 2, 3, 2, 12, "F2/3F", "+F2/3F", "F-4/-6F=F2/3F", "+F-4/-6F=+F2/3F", "2/3", "+2/3"},
      {2, 3, 3, 2, 3, 1, 6, "F2/3F", "+F2/3F", "F2/3F", "+F2/3F", "2/3", "+2/3"},
      {6, 3, 1, 2, 1, 3, 6, "2", "+2", "F6/3F=2", "+F6/3F=+2", "2", "+2"},
      {-6, 3, 1, -2, 1, 3, 6, "-2", "-2", "F-6/3F=-2", "F-6/3F=-2", "-2", "-2"},
      // A denominator of 1: X3 and X4 belong to this call too.
      {5, 1, 1, 5, 1, 1, 5, "5", "+5", "F5/1F=5", "+F5/1F=+5", "5", "+5"},
      {-5, 1, 1, -5, 1, 1, 5, "-5", "-5", "F-5/1F=-5", "F-5/1F=-5", "-5", "-5"},
      {5, -1, 1, -5, 1, 1, 5, "-5", "-5", "F5/-1F=-5", "F5/-1F=-5", "-5", "-5"},
      {0, 4, 1, 0, 1, 4, 0, "0", "+0", "F0/4F=0", "+F0/4F=+0", "0", "+0"},
      {0, -4, 1, 0, 1, 4, 0, "0", "+0", "F0/-4F=0", "+F0/-4F=+0", "0", "+0"},
      {-2, 3, 2, -2, 3, 1, 6, "-F2/3F", "-F2/3F", "F-2/3F=-F2/3F", "F-2/3F=-F2/3F", "-2/3", "-2/3"},
      {2, -3, 2, -2, 3, 1, 6, "-F2/3F", "-F2/3F", "F2/-3F=-F2/3F", "F2/-3F=-F2/3F", "-2/3", "-2/3"},
      {-2, -3, 2, 2, 3, 1, 6, "F2/3F", "+F2/3F", "F-2/-3F=F2/3F", "+F-2/-3F=+F2/3F", "2/3", "+2/3"},
      // A zero denominator: kind 0, nothing reduced, every result text the given fraction.
      {3, 0, 0, 3, 0, 1, 0, "F3/0F", "F3/0F", "F3/0F", "F3/0F", "3/0", "3/0"},
      {-3, 0, 0, -3, 0, 1, 0, "F-3/0F", "F-3/0F", "F-3/0F", "F-3/0F", "-3/0", "-3/0"},
      {0, 0, 0, 0, 0, 1, 0, "F0/0F", "F0/0F", "F0/0F", "F0/0F", "0/0", "0/0"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.ds << "/" << r.db);
    // Presetting 99 shows that every row, including denominator 1 and denominator 0, writes X3 and
    // X4 itself.
    X3 = 99;
    X4 = 99;
    DS = r.ds;
    DB = r.db;
    // A zero denominator must return normally here. In AddFractionsWithSteps it raises an error
    // instead.
    ASSERT_NO_THROW(ReduceFraction());
    EXPECT_EQ(YAK, r.kind);
    EXPECT_EQ(DS, r.ds_after);
    EXPECT_EQ(DB, r.db_after);
    EXPECT_EQ(X3, r.x3);
    EXPECT_EQ(X4, r.x4);
    // A1_S is the unreduced input, built from the integer parts of the row. For 4/-6 it is
    // "F4/-6F" passed through Mk.
    EXPECT_EQ(A1_S, Mk("F" + std::to_string(static_cast<int>(r.ds)) + "/" +
                       std::to_string(static_cast<int>(r.db)) + "F"));
    EXPECT_EQ(A2_S, Mk(r.a2));
    EXPECT_EQ(A21_S, Mk(r.a21));
    EXPECT_EQ(A3_S, Mk(r.a3));
    EXPECT_EQ(A31_S, Mk(r.a31));
    // The plain texts are compared without Mk. TKAI2_S adds "+" to a non-negative result, and A_S
    // must end up equal to it.
    EXPECT_EQ(TKAI1_S, r.tkai1);
    EXPECT_EQ(TKAI2_S, r.tkai2);
    EXPECT_EQ(A_S, TKAI2_S);
  }
}

// Every numerator and nonzero denominator from -60 to 60 is checked against std::gcd and std::lcm.
TEST_F(Fractions, EveryFractionOfARangeReducesToLowestTerms) {
  for (int n = -60; n <= 60; ++n) {
    for (int d = -60; d <= 60; ++d) {
      if (d == 0) continue;
      SCOPED_TRACE(::testing::Message() << n << "/" << d);
      DS = static_cast<Num>(n);
      DB = static_cast<Num>(d);
      ReduceFraction();
      const int g = std::gcd(n, d);  // of the magnitudes; gcd(0, d) = |d|
      // The result is negative only when exactly one sign is negative and the numerator is
      // nonzero, so 0/-4 reduces to 0/1. For -4/6, g = 2, sign = -1, num = -2 and den = 3.
      const int sign = (n < 0) != (d < 0) && n != 0 ? -1 : 1;
      const int num = sign * std::abs(n) / g;
      const int den = std::abs(d) / g;
      ASSERT_EQ(DS, num);
      ASSERT_EQ(DB, den);
      ASSERT_EQ(X3, g);
      // std::lcm gives a non-negative value, and 0 when n is 0, as in the worked row 0/4.
      ASSERT_EQ(X4, std::lcm(n, d));
      // YAK1 is -1 only for a negative product, so any zero numerator counts as positive.
      ASSERT_EQ(YAK1, n * d < 0 ? -1 : 1);
      // Tracing the rule: 6/3 has den 1, so kind 1. 4/6 has den 3, which differs from d = 6, so
      // kind 2. 2/3 keeps den 3 == d with sign 1, so kind 3. -2/3 has sign -1, so kind 2.
      const int kind = den == 1 || num == 0 ? 1 : (den == d && sign == 1 ? 3 : 2);
      ASSERT_EQ(YAK, kind);
      // The plain result reads back as the reduced value.
      std::string expected = std::to_string(num);
      // A whole result has no "/1": 6/3 reads "2" and "+2".
      if (den != 1) expected += "/" + std::to_string(den);
      ASSERT_EQ(TKAI1_S, expected);
      ASSERT_EQ(TKAI2_S, (num >= 0 ? "+" : "") + expected);
    }
  }
}

// Three reductions in a row show that X3 is recomputed each time rather than left from the call
// before. 7/1 checks that a denominator of 1 still sets X3 = 1 and X4 = 7.
TEST_F(Fractions, CommonDivisorUseNeverSeesAStaleValue) {
  DS = 4;
  DB = 6;
  ReduceFraction();
  EXPECT_EQ(X3, 2);
  DS = 6;
  DB = 9;
  ReduceFraction();
  EXPECT_EQ(X3, 3);
  DS = 7;
  DB = 1;
  ReduceFraction();
  EXPECT_EQ(X3, 1);
  EXPECT_EQ(X4, 7);
}

// The local EngineFixture sets the engine up for this plain TEST. The result takes the divisor's
// sign: -7 mod 3 is 2 because floor(-7/3) = -3 and -7 + 9 = 2. A zero divisor throws RuntimeError.
TEST(FloorMod, TakesTheSignOfTheDivisor) {
  EngineFixture fixture;
  struct Case {
    Num x, y, r;
  } cases[] = {{7, 3, 1}, {-7, 3, 2}, {7, -3, -2}, {-7, -3, -1}, {6, 3, 0}, {0, 5, 0}};
  for (const auto& c : cases) EXPECT_EQ(FloorMod(c.x, c.y), c.r) << c.x << " " << c.y;
  EXPECT_THROW(FloorMod(3, 0), RuntimeError);
}

// The signs follow the inputs. X4 equals ds*db/X3, so 4 and -6 give gcd -2 and lcm 4*-6/-2 = 12,
// while -4 and 6 give 2 and -12. A zero on either side gives lcm 0, and 0 and 0 raise no error. X2
// is left at 0 every time.
TEST(GcdLcm, SignsAndZeros) {
  EngineFixture fixture;
  struct Case {
    Num ds, db, gcd, lcm;
  } cases[] = {{12, 18, 6, 36}, {4, -6, -2, 12}, {-4, 6, 2, -12}, {0, 5, 5, 0}, {5, 0, 5, 0},
               {0, 0, 0, 0}};
  for (const auto& c : cases) {
    DS = c.ds;
    DB = c.db;
    ASSERT_NO_THROW(GcdLcm()) << c.ds << " " << c.db;
    EXPECT_EQ(X3, c.gcd) << c.ds << " " << c.db;
    EXPECT_EQ(X4, c.lcm) << c.ds << " " << c.db;
    EXPECT_EQ(X2, 0);
  }
}

// Each row adds n1/d1 and n2/d2. It expects the common denominator DB, the numerators DS1 and DS2
// over it, their sum DS4, and the step texts. For 1/4 + 1/6 these are 12, 3, 2 and 5. A negative
// term is written with a minus in place of the plus. -1/-2 counts as +3/6.
TEST_F(Fractions, SumsWithTheirStepTexts) {
  struct Row {
    Num n1, d1, n2, d2;
    Num db, ds1, ds2, ds4;
    const char *a5, *a3, *a4, *a41, *a1, *a11, *a2, *a21;
  } rows[] = {
      {1, 4, 1, 6, 12, 3, 2, 5, "F3/12F+F2/12F", "F3+2/12F", "F5/12F", "+F5/12F", "F3/12F", "+F3/12F",
       "F2/12F", "+F2/12F"},
      {-1, 2, 1, 3, 6, -3, 2, -1, "-F3/6F+F2/6F", "F-3+2/6F", "-F1/6F", "-F1/6F", "-F3/6F", "-F3/6F",
       "F2/6F", "+F2/6F"},
      {1, 2, 1, -3, 6, 3, -2, 1, "F3/6F-F2/6F", "F3-2/6F", "F1/6F", "+F1/6F", "F3/6F", "+F3/6F",
       "-F2/6F", "-F2/6F"},
      {3, 1, 1, 2, 2, 6, 1, 7, "F6/2F+F1/2F", "F6+1/2F", "F7/2F", "+F7/2F", "F6/2F", "+F6/2F", "F1/2F",
       "+F1/2F"},
      {1, 4, 1, 4, 4, 1, 1, 2, "F1/4F+F1/4F", "F1+1/4F", "F2/4F", "+F2/4F", "F1/4F", "+F1/4F", "F1/4F",
       "+F1/4F"},
      // A zero sum and a zero numerator take the positive forms.
      {1, 2, -1, 2, 2, 1, -1, 0, "F1/2F-F1/2F", "F1-1/2F", "F0/2F", "+F0/2F", "F1/2F", "+F1/2F",
       "-F1/2F", "-F1/2F"},
      {0, 3, 1, 2, 6, 0, 3, 3, "F0/6F+F3/6F", "F0+3/6F", "F3/6F", "+F3/6F", "F0/6F", "+F0/6F",
       "F3/6F", "+F3/6F"},
      // Both signs negative: the value of the fraction is kept.
      {-1, -2, 1, 3, 6, 3, 2, 5, "F3/6F+F2/6F", "F3+2/6F", "F5/6F", "+F5/6F", "F3/6F", "+F3/6F",
       "F2/6F", "+F2/6F"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.n1 << "/" << r.d1 << " + " << r.n2 << "/" << r.d2);
    DSM1 = r.n1;
    DBM1 = r.d1;
    DSM2 = r.n2;
    DBM2 = r.d2;
    AddFractionsWithSteps();
    EXPECT_EQ(DB, r.db);
    EXPECT_EQ(DS1, r.ds1);
    EXPECT_EQ(DS2, r.ds2);
    EXPECT_EQ(DS4, r.ds4);
    EXPECT_EQ(A5_S, Mk(r.a5));
    EXPECT_EQ(A3_S, Mk(r.a3));
    EXPECT_EQ(A4_S, Mk(r.a4));
    EXPECT_EQ(A41_S, Mk(r.a41));
    EXPECT_EQ(A1_S, Mk(r.a1));
    EXPECT_EQ(A11_S, Mk(r.a11));
    EXPECT_EQ(A2_S, Mk(r.a2));
    EXPECT_EQ(A21_S, Mk(r.a21));
    EXPECT_EQ(A_S, DS4_S);
  }
}

// Every pair of fractions with numerators and denominators from -6 to 6 is checked, skipping zero
// denominators.
TEST_F(Fractions, EverySumOfARangeIsRight) {
  for (int n1 = -6; n1 <= 6; ++n1)
    for (int d1 = -6; d1 <= 6; ++d1)
      for (int n2 = -6; n2 <= 6; ++n2)
        for (int d2 = -6; d2 <= 6; ++d2) {
          if (d1 == 0 || d2 == 0) continue;
          DSM1 = n1;
          DBM1 = d1;
          DSM2 = n2;
          DBM2 = d2;
          AddFractionsWithSteps();
          const int db = static_cast<int>(DB), ds4 = static_cast<int>(DS4);
          // DS4 / DB = n1/d1 + n2/d2, over the least common denominator.
          ASSERT_EQ(db, std::lcm(d1, d2)) << n1 << "/" << d1 << " + " << n2 << "/" << d2;
          // Cross-multiplying avoids division: for 1/4 + 1/6, 5*4*6 = 120 and (6 + 4)*12 = 120.
          // The long casts widen the products before they are compared.
          ASSERT_EQ(static_cast<long>(ds4) * d1 * d2, static_cast<long>(n1 * d2 + n2 * d1) * db)
              << n1 << "/" << d1 << " + " << n2 << "/" << d2;
          ASSERT_EQ(DS1 + DS2, DS4);
        }
}

// Unlike ReduceFraction, a zero denominator in a sum raises RuntimeError with kDivisionByZero.
// Reaching FAIL means no error was raised.
TEST_F(Fractions, SumOverAZeroDenominatorIsADivisionByZero) {
  DSM1 = 1;
  DBM1 = 0;
  DSM2 = 1;
  DBM2 = 2;
  try {
    AddFractionsWithSteps();
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code, static_cast<int>(ErrorCode::kDivisionByZero));
  }
}

}  // namespace

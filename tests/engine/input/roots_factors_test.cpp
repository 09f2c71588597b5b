// Square roots as k√m, factor pairs and prime factors against an independent
// computation, and the guards that keep bad arguments from looping for ever.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "tests/engine/input/readable_markup.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;
using input_tests::Mk;
using testing_support::DrawCall;
using testing_support::EngineFixture;
using testing_support::KeysRanOut;

// The fixture pairs EngineFixture with the gtest base, so each test body uses the engine's shared
// variables and the fixture's `host` by their bare names.
class RootsAndFactors : public EngineFixture, public ::testing::Test {};


// Runs a routine that takes no arguments and turns a thrown RuntimeError into its code; a normal
// return gives 0, and any other exception passes through to the test.
int ErrorOf(void (*routine)()) {
  try {
    routine();
  } catch (const RuntimeError& e) {
    return e.code;
  }
  return 0;
}

// Each row gives n with n = k·k·m, the expected numeric results and the four result strings,
// written through Mk so that "R" stands for the root-end mark. For example, 45 = 3·3·5 and 72 =
// 6·6·2. Primes such as 37 come out unchanged with k = 1 and empty R1A_S and RABM_S.
TEST_F(RootsAndFactors, SquareRootWorkedRows) {
  struct Row {
    Num n, k, m;
    const char *r1a, *rab, *rabm, *r1b;
  } rows[] = {
      {45, 3, 5, "3", "3!5R", "!45R=", "!5R"},  {72, 6, 2, "6", "6!2R", "!72R=", "!2R"},
      {49, 7, 1, "7", "7R", "!49R=", "R"},      {37, 1, 37, "", "!37R", "", "!37R"},
      {1, 1, 1, "1", "1R", "", "R"},            {8, 2, 2, "2", "2!2R", "!8R=", "!2R"},
      {16, 4, 1, "4", "4R", "!16R=", "R"},      {2 * 201 * 201, 201, 2, "201", "201!2R", "!80802R=", "!2R"},
      {211 * 211, 1, 211 * 211, "", "!44521R", "", "!44521R"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.n);
    // R1B is both the input and the remaining radicand; R1B1 is expected to keep the original n
    // afterwards.
    R1B = r.n;
    SimplifySquareRoot();
    EXPECT_EQ(R1A, r.k);
    EXPECT_EQ(R1B, r.m);
    EXPECT_EQ(R1B1, r.n);
    EXPECT_EQ(R1A_S, r.r1a);
    EXPECT_EQ(RAB_S, Mk(r.rab));
    EXPECT_EQ(RABM_S, Mk(r.rabm));
    EXPECT_EQ(R1B_S, Mk(r.r1b));
    // A_S is expected to end as a copy of the simplified root text.
    EXPECT_EQ(A_S, R1B_S);
  }
}

// Checks every n exhaustively: the factors must multiply back to n, and no square p·p with p ≥ 2
// may still divide m.
TEST_F(RootsAndFactors, SquareRootOfEveryNumberUpTo20000) {
  for (int n = 1; n <= 20000; ++n) {
    R1B = static_cast<Num>(n);
    SimplifySquareRoot();
    // The check is done in long, so k·k·m is compared exactly rather than in Num.
    const long k = static_cast<long>(R1A), m = static_cast<long>(R1B);
    ASSERT_EQ(k * k * m, n);
    for (long p = 2; p * p <= m; ++p) ASSERT_NE(m % (p * p), 0) << n << " leaves " << m;
  }
}

// Zero and values below 1 in size must return at once, leaving R1A at 1, R1B unchanged and no root
// text.
TEST_F(RootsAndFactors, SquareRootOfNothingEndsAndTakesNothingOut) {
  for (Num n : {0.0f, 0.3f, -0.3f}) {
    R1B = n;
    ASSERT_NO_THROW(SimplifySquareRoot()) << n;
    EXPECT_EQ(R1A, 1);
    EXPECT_EQ(R1B, n);
    EXPECT_EQ(RABM_S, "");
  }
  R1B = -8;  // a negative number ends too, with its sign left under the root
  SimplifySquareRoot();
  EXPECT_EQ(R1A, 2);
  EXPECT_EQ(R1B, -2);
  // Infinity has to be reported as an overflow rather than dividing for ever.
  R1B = std::numeric_limits<Num>::infinity();
  EXPECT_EQ(ErrorOf(SimplifySquareRoot), static_cast<int>(ErrorCode::kOverflow));
}

// A negative DY is made positive. Pairs fill elements 1..P with divisors in ascending order and
// their cofactors, and KOSUU is half of P (6 → 3).
TEST_F(RootsAndFactors, FactorPairs) {
  DY = -12;
  X_A(0) = 77;
  X_A(7) = 55;
  ListFactorPairs();
  EXPECT_EQ(DY, 12);
  ASSERT_EQ(P, 6);
  const Num xs[] = {1, 2, 3, 4, 6, 12};
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(X_A(j), xs[j - 1]);
    EXPECT_EQ(Y_A(j), 12 / xs[j - 1]);
  }
  EXPECT_EQ(KOSUU, 3);
  EXPECT_EQ(X_A(0), 77);  // elements outside 1..P keep what they held
  EXPECT_EQ(X_A(7), 55);

  // Zero gives the single pair (1, 0) instead of an empty list.
  DY = 0;
  ListFactorPairs();
  EXPECT_EQ(P, 1);
  EXPECT_EQ(X_A(1), 1);
  EXPECT_EQ(Y_A(1), 0);
}

// Worked rows: 16 has five divisors, so P = 5 and KOSUU = 3 (2.5 rounded away from zero). Its pair
// at 2 is (2, 8). For 64, P = 7 and KOSUU = 4, and its pair at 3 is (4, 16).
TEST_F(RootsAndFactors, TheMiddlePairOfTheLessonsSquares) {
  // The caller takes the pair at KOSUU - 1: halves round away from zero, so it is
  // always the pair just before the middle pair (a, a).
  struct Row {
    Num n, p, kosuu, x, y;
  } rows[] = {{4, 3, 2, 1, 4}, {16, 5, 3, 2, 8}, {36, 9, 5, 4, 9}, {64, 7, 4, 4, 16}};
  for (const auto& r : rows) {
    DY = r.n;
    ListFactorPairs();
    EXPECT_EQ(P, r.p) << r.n;
    EXPECT_EQ(KOSUU, r.kosuu) << r.n;
    EXPECT_EQ(X_A(KOSUU - 1), r.x) << r.n;
    EXPECT_EQ(Y_A(KOSUU - 1), r.y) << r.n;
  }
}

TEST_F(RootsAndFactors, FactorPairsOutsideTheirBoundsAreErrorsNotHangs) {
  DY = 2520;  // 48 divisors: more than the arrays hold
  EXPECT_EQ(ErrorOf(ListFactorPairs), static_cast<int>(ErrorCode::kBadIndex));
  DY = 16777216;  // 2^24: the trial divisor could not count past it
  EXPECT_EQ(ErrorOf(ListFactorPairs), static_cast<int>(ErrorCode::kOverflow));
  DY = -1e30f;
  EXPECT_EQ(ErrorOf(ListFactorPairs), static_cast<int>(ErrorCode::kOverflow));
  DY = 16777215;  // 2^24 - 1, the largest that is counted, has 96 divisors
  EXPECT_EQ(ErrorOf(ListFactorPairs), static_cast<int>(ErrorCode::kBadIndex));
  DY = 16777214;  // 2·47·178481
  ListFactorPairs();
  ASSERT_EQ(P, 8);
  // The products are compared in double, so the check itself cannot round.
  for (int j = 1; j <= 8; ++j) EXPECT_EQ(static_cast<double>(X_A(j)) * Y_A(j), 16777214.0);
  EXPECT_EQ(X_A(8), 16777214);
}

// Rows 1..9 hold a prime and its exponent, one row for each trial prime that divides. Row 10 holds
// the cofactor left over and 1. Only 2 through 23 are divided out: 29 and 31 stay as the rest.
TEST_F(RootsAndFactors, PrimeFactorRows) {
  struct Row {
    Num n;
    std::vector<std::pair<Num, Num>> rows;
    Num rest;
  } rows[] = {
      {360, {{2, 3}, {3, 2}, {5, 1}}, 1}, {62, {{2, 1}}, 31}, {1, {}, 1}, {29, {}, 29},
      {-12, {{2, 2}, {3, 1}}, 1},
      {9699690, {{2, 1}, {3, 1}, {5, 1}, {7, 1}, {11, 1}, {13, 1}, {17, 1}, {19, 1}}, 1},
      {2 * 23 * 23 * 31, {{2, 1}, {23, 2}}, 31},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.n);
    // A stale value planted in row 9 checks that the unused rows are cleared to 0.
    G_A(9, 1) = 99;
    SOSU = r.n;
    FactorIntoPrimes();
    EXPECT_EQ(SOSU, std::abs(r.n));
    ASSERT_EQ(Q, r.rows.size());
    for (std::size_t q = 1; q <= 9; ++q) {
      std::pair<Num, Num> want = q <= r.rows.size() ? r.rows[q - 1] : std::pair<Num, Num>{0, 0};
      EXPECT_EQ(G_A(q, 1), want.first) << "row " << q;
      EXPECT_EQ(G_A(q, 2), want.second) << "row " << q;
    }
    EXPECT_EQ(G_A(10, 1), r.rest);
    EXPECT_EQ(G_A(10, 2), 1);
    EXPECT_EQ(P, 10);
    EXPECT_EQ(R_A(1), 2);
    EXPECT_EQ(R_A(10), 29);
  }
}

TEST_F(RootsAndFactors, PrimeFactorsMultiplyBack) {
  for (int n = 1; n <= 5000; ++n) {
    SOSU = static_cast<Num>(n);
    FactorIntoPrimes();
    long product = static_cast<long>(G_A(10, 1));
    for (int q = 1; q <= Q; ++q) product *= std::lround(std::pow(G_A(q, 1), G_A(q, 2)));
    ASSERT_EQ(product, n);
    // The rest must share no factor with the nine trial primes.
    for (long p : {2, 3, 5, 7, 11, 13, 17, 19, 23})
      ASSERT_NE(static_cast<long>(G_A(10, 1)) % p, 0) << n;
  }
}

// Zero and fractions give no rows and leave the input as the rest.
TEST_F(RootsAndFactors, PrimeFactorsOfNothingEnd) {
  for (Num n : {0.0f, 0.3f}) {
    SOSU = n;
    ASSERT_NO_THROW(FactorIntoPrimes()) << n;
    EXPECT_EQ(Q, 0);
    EXPECT_EQ(G_A(10, 1), n);
  }
  SOSU = std::numeric_limits<Num>::infinity();
  EXPECT_EQ(ErrorOf(FactorIntoPrimes), static_cast<int>(ErrorCode::kOverflow));
}

// The result of one ladder drawing: the number of line calls and the final height.
struct Ladder {
  int rules;
  float bottom;  // YTAKE at the end, from 100
};

// NASI 0 draws without key waits. The start position is fixed, so the expected coordinates below
// follow from XTAKE 50 and YTAKE 100.
Ladder DrawLadderOf(testing_support::RecordingHost& host, Num n) {
  host.calls.clear();
  SOSU = n;
  FactorIntoPrimes();
  XTAKE = 50;
  YTAKE = 100;
  NASI = 0;
  DrawLadderDivision();
  return {static_cast<int>(host.Of(DrawCall::kLine).size()), YTAKE};
}

// In each row the rule count is one less than the sum of the exponents. For example, 12 = 2·2·3
// takes three steps and draws two rules, while 62 = 2·31 draws none. Each rule moves the bottom
// down 64.
TEST_F(RootsAndFactors, LadderDivision) {
  struct Row {
    Num n;
    int rules;
  } rows[] = {{12, 2}, {30, 2}, {8, 2}, {62, 0}, {124, 1}, {1, 0}, {29, 0}, {0, 0}};
  for (const auto& r : rows) {
    Ladder l = DrawLadderOf(host, r.n);
    EXPECT_EQ(l.rules, r.rules) << r.n;
    EXPECT_EQ(l.bottom, 100 + 64 * r.rules) << r.n;
    EXPECT_EQ(NASI, 0);
    if (r.rules == 0) {
      // With no rule, nothing at all is drawn.
      EXPECT_TRUE(host.calls.empty()) << r.n;
    }
  }
  // The rule under 124 is as long as its number text, blank included, 46 below the top.
  DrawLadderOf(host, 124);
  auto lines = host.Of(DrawCall::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points[0].x, 80);
  EXPECT_EQ(lines[0].points[1].x, 50 + 30 * 5);
  // 100 + 46: the rule lies 46 below the starting YTAKE.
  EXPECT_EQ(lines[0].points[0].y, 146);
  EXPECT_EQ(lines[0].colour, 0);
}

// 12 draws two rules, and each waits for two keys. NASI and CCC1 are expected back at 0
// afterwards.
TEST_F(RootsAndFactors, LadderWaitsTwicePerStep) {
  host.Type("abcd");
  SOSU = 12;
  FactorIntoPrimes();
  YTAKE = 0;
  NASI = 1;
  DrawLadderDivision();
  EXPECT_EQ(host.key_waits.size(), 4u);
  EXPECT_EQ(NASI, 0);
  EXPECT_EQ(CCC1, 0);
}

TEST_F(RootsAndFactors, LadderWithBadRowsIsAnError) {
  SOSU = 12;
  FactorIntoPrimes();
  Q = 11;  // past the rows of G()
  EXPECT_EQ(ErrorOf(DrawLadderDivision), static_cast<int>(ErrorCode::kBadIndex));
  // Factoring again restores Q and the rows before each next bad case.
  FactorIntoPrimes();
  G_A(1, 1) = 0;  // a row that divides by 0
  EXPECT_EQ(ErrorOf(DrawLadderDivision), static_cast<int>(ErrorCode::kDivisionByZero));
  // Rows whose step counter could never reach their exponent end in an error, not a hang.
  for (Num exponent : {16777216.0f, 1e30f, std::numeric_limits<Num>::infinity()}) {
    // 2^24 and above cannot be reached by a single-precision counter stepping by 1.
    FactorIntoPrimes();
    G_A(1, 2) = exponent;
    EXPECT_EQ(ErrorOf(DrawLadderDivision), static_cast<int>(ErrorCode::kOverflow)) << exponent;
  }
}

}  // namespace

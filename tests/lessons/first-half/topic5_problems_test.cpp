// The formula problems of topic 5, row by row for all four tables: the slots, the
// texts, k and m of the discriminant, and the roots.
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>

#include "lessons/first-half/topic5.h"
#include "tests/lessons/first-half/topic5_test_helpers.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;
using halvane::ProblemTable;
using topic5_test::MarkupValue;
using topic5_test::SimplifiedRoot;

// The texts a problem should carry, written from the rules, not from the code.
struct ExpectedTexts {
  std::string equation, radicand, t8, t10;
};

std::string Digits(int v) { return std::to_string(v); }
std::string Bracketed(int v) { return v < 0 ? "(" + Digits(v) + ")" : Digits(v); }
std::string Signed(int v) { return v > 0 ? "+" + Digits(v) : Digits(v); }

ExpectedTexts TextsFor(int a, int b, int c) {
  std::string ta = a == 1 ? "" : a == -1 ? "-" : Digits(a);
  std::string tb = b == 1 ? "+" : b == -1 ? "-" : Signed(b);
  return {" " + ta + "x^2" + tb + "x" + Signed(c) + "=0",
          Bracketed(b) + "^2-4*" + Bracketed(a) + "*" + Bracketed(c), Digits(-b), Signed(-4 * a * c)};
}

struct TableCase {
  const char* name;
  const ProblemTable* table;
  bool simplifies;  // the table's drill works out k and m
  int discriminants[10];
};

const TableCase kTables[] = {
    {"FillIn", &halvane::FillInProblemTable, false, {37, 65, 61, 17, 5, 57, 5, 17, 41, 17}},
    {"Solve", &halvane::SolveProblemTable, true, {37, 65, 61, 17, 5, 45, 45, 45, 45, 45}},
    {"Reduce", &halvane::ReduceProblemTable, true, {40, 8, 20, 12, 28, 84, 8, 8, 8, 72}},
    {"Rational", &halvane::RationalProblemTable, true, {49, 64, 9, 25, 49, 81, 9, 16, 4, 25}},
};

void PrintTo(const TableCase& t, std::ostream* os) { *os << t.name; }

class FormulaProblemTest : public ::testing::TestWithParam<TableCase> {
 protected:
  testing_support::EngineFixture fixture;

  // Builds the problem of one row as the drills do, the row forced through RND.
  void Build(const ProblemTable& table, int row, bool simplifies) {
    ScriptRandom({(row - 0.5f) / 10});
    halvane::DrawFormulaProblem(table);
    if (simplifies) halvane::SimplifyDiscriminant();
    NumbersToTexts();
    halvane::FormatEquationCoefficients();
  }
};

TEST_P(FormulaProblemTest, EveryRowGivesItsSlotsTextsAndRoots) {
  const TableCase& tc = GetParam();
  for (int row = 1; row <= 10; ++row) {
    SCOPED_TRACE(std::string(tc.name) + " row " + std::to_string(row));
    const auto& r = (*tc.table)[static_cast<std::size_t>(row - 1)];
    const int a = static_cast<int>(r.a), b = static_cast<int>(r.b), c = static_cast<int>(r.c);
    Build(*tc.table, row, tc.simplifies);

    EXPECT_EQ(NO, row);
    EXPECT_EQ(F_A(1), a);
    EXPECT_EQ(F_A(2), b);
    EXPECT_EQ(F_A(3), c);
    EXPECT_EQ(F_A(10 + row), a);
    EXPECT_EQ(F_A(20 + row), b);
    EXPECT_EQ(F_A(30 + row), c);
    EXPECT_EQ(T_A(7), 2 * a);
    EXPECT_EQ(T_A(11), b * b - 4 * a * c);
    EXPECT_EQ(T_A(11), tc.discriminants[row - 1]);

    // The invariants every drill relies on.
    EXPECT_GT(a, 0);
    EXPECT_NE(b, 0);
    EXPECT_NE(c, 0);
    EXPECT_EQ(std::gcd(std::gcd(a, b), c), 1);

    ExpectedTexts want = TextsFor(a, b, c);
    EXPECT_EQ(ToUtf8(" " + T_S_A(1) + "x^2" + T_S_A(2) + "x" + T_S_A(3) + "=0"), want.equation);
    EXPECT_EQ(halvane::EquationText(), ToCp932(want.equation));
    EXPECT_EQ(T_S_A(5) + "^2-4*" + T_S_A(4) + "*" + T_S_A(6), want.radicand);
    EXPECT_EQ(T_S_A(8), want.t8);
    EXPECT_EQ(T_S_A(10), want.t10);
    EXPECT_EQ(F_S_A(1), Digits(a));
    EXPECT_EQ(F_S_A(2), Digits(b));
    EXPECT_EQ(F_S_A(3), Digits(c));

    auto [k, m] = SimplifiedRoot(b * b - 4 * a * c);
    if (tc.simplifies) {
      EXPECT_EQ(T_A(12), k);
      EXPECT_EQ(T_A(13), m);
    }
    // Both roots of the substituted formula solve the equation.
    std::string formula = "ﾀ-" + ToUtf8(T_S_A(5)) + "@!" + want.radicand + "ﾝ/2*" + ToUtf8(T_S_A(4)) + "ﾀ";
    for (double x : MarkupValue::Of(formula)) EXPECT_NEAR(a * x * x + b * x + c, 0, 1e-9) << x;
    topic5_test::ExpectSameValues(
        MarkupValue::Of("ﾀ" + want.t8 + "@" + Digits(k) + "!" + Digits(m) + "ﾝ/" + Digits(2 * a) + "ﾀ"),
        topic5_test::Roots(a, b, c), "k and m");
  }
}

INSTANTIATE_TEST_SUITE_P(AllTables, FormulaProblemTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows the coefficient rules turn on, with the texts written out by hand.
TEST(FormatEquationCoefficients, SignsOnesAndBrackets) {
  struct Case {
    int a, b, c;
    const char *t1, *t2, *t3, *t4, *t5, *t6, *t8, *t10, *t11;
  };
  const Case cases[] = {
      {1, 1, -1, "", "+", "-1", "1", "1", "(-1)", "-1", "+4", "5"},
      {1, -1, -1, "", "-", "-1", "1", "(-1)", "(-1)", "1", "+4", "5"},
      {5, 9, 1, "5", "+9", "+1", "5", "9", "1", "-9", "-20", "61"},
      {1, 9, 16, "", "+9", "+16", "1", "9", "16", "-9", "-64", "17"},
      {3, -5, -1, "3", "-5", "-1", "3", "(-5)", "(-1)", "5", "+12", "37"},
  };
  testing_support::EngineFixture fixture;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.a) + "," + std::to_string(k.b) + "," + std::to_string(k.c));
    halvane::ProblemTable one{};
    one.fill({static_cast<Num>(k.a), static_cast<Num>(k.b), static_cast<Num>(k.c)});
    ScriptRandom({0.5f});
    halvane::DrawFormulaProblem(one);
    NumbersToTexts();
    halvane::FormatEquationCoefficients();
    EXPECT_EQ(T_S_A(1), k.t1);
    EXPECT_EQ(T_S_A(2), k.t2);
    EXPECT_EQ(T_S_A(3), k.t3);
    EXPECT_EQ(T_S_A(4), k.t4);
    EXPECT_EQ(T_S_A(5), k.t5);
    EXPECT_EQ(T_S_A(6), k.t6);
    EXPECT_EQ(T_S_A(8), k.t8);
    EXPECT_EQ(T_S_A(10), k.t10);
    EXPECT_EQ(T_S_A(11), k.t11);
    // The plain values never carry a sign of their own or brackets.
    EXPECT_EQ(F_S_A(2), std::to_string(k.b));
    EXPECT_EQ(T_S_A(7), std::to_string(2 * k.a));
  }
}

// The fill-in drills draw only from their own table, whatever another drill left in F().
TEST(MakeFormulaProblem, DrawsFromTheFillInTableOnly) {
  testing_support::EngineFixture fixture;
  ScriptRandom({0.05f, 0.95f});
  halvane::DrawFormulaProblem(halvane::RationalProblemTable);
  halvane::MakeFormulaProblem();
  EXPECT_EQ(NO, 10);
  EXPECT_EQ(F_A(1), 2);
  EXPECT_EQ(F_A(2), -3);
  EXPECT_EQ(F_A(3), -1);
  EXPECT_EQ(F_A(14), 2);  // row 4 is the same equation as row 10
  EXPECT_EQ(F_A(24), -3);
  EXPECT_EQ(F_A(34), -1);
}

// Every divisor the reduce and rational drills hand to ReduceFraction is at least 2, so
// it always writes its greatest common divisor: 2a, gcd(2a, |b|) and gcd(2a, |b|, k) in
// the reduce drill (the third call divides by the first's result), 2a in the rational one.
TEST(ReduceAndRationalTables, EveryDivisorIsAtLeastTwo) {
  for (const auto& r : halvane::ReduceProblemTable) {
    int a = static_cast<int>(r.a), b = static_cast<int>(r.b), c = static_cast<int>(r.c);
    int k = SimplifiedRoot(b * b - 4 * a * c).first;
    SCOPED_TRACE(std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c));
    EXPECT_GE(2 * a, 2);
    EXPECT_GE(std::gcd(2 * a, std::abs(b)), 2);
    EXPECT_GE(std::gcd(std::gcd(2 * a, std::abs(b)), k), 2);
  }
  for (const auto& r : halvane::RationalProblemTable) EXPECT_GE(2 * r.a, 2) << r.a << "," << r.b << "," << r.c;
}

}  // namespace

// The three random drills of the factoring topic: scripted draws force the rows the
// tables name, ordinary draws run many problems, and every problem's revealed roots are
// checked against its equation by an independent computation.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tests/lessons/second-half/tessaro_trace.h"

namespace tessaro_test {
namespace {

// ---- ① the sign-change drill ----

// `problems` problems answered with 0 (each takes one key), then 1 and the explanation.
std::vector<Segment> RunSignChange(int problems, std::vector<float> random = {}) {
  // The first "1" opens the topic and the second opens step ①. The loop runs one time fewer than
  // `problems` because the last problem is answered with 1, which ends the drill, and Keys(15)
  // then feeds the explanation's fifteen waits.
  std::string keys = "1\\r1\\r";
  for (int i = 1; i < problems; ++i) keys += " 0\\r";
  keys += " 1\\r" + Keys(15);
  return Segments(RunTessaro(keys, std::move(random)));
}

// Positive values get an explicit "+", so a root of 3 gives the factor sign "-3" and a root of -5
// gives "+5". Zero stays "0".
std::string Signed(int v) { return v > 0 ? "+" + std::to_string(v) : std::to_string(v); }
// Negative factors are parenthesised so products read "=(-8)*0" rather than "=-8*0". Non-negative
// values stay bare.
std::string Bracketed(int v) { return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v); }

// The draws for the solutions r1, r2: r2's pool index counts the magnitudes left.
std::vector<float> SignChangeDraws(int r1, int r2) {
  // r2's magnitude is drawn from a pool of eight with m1 removed, so magnitudes above m1 move down
  // one place. For (3, -5) that gives index 4 and for (9, 8) index 8. A sign draw of 1 makes a
  // root negative and 2 makes it positive.
  const int m1 = std::abs(r1), m2 = std::abs(r2);
  const int index2 = m2 < m1 ? m2 : m2 - 1;
  return {Rnd(m1, 9, 1), Rnd(r1 < 0 ? 1 : 2, 2, 1), Rnd(index2, 8, 1), Rnd(r2 < 0 ? 1 : 2, 2, 1)};
}

TEST(SignChangeDrill, ExplainsWithTheNumbersOfTheLastProblem) {
  struct Case {
    int r1, r2;
  };
  // The cases cover both sign orders, both magnitude orders and the ends 1 and 9, which exercise
  // both branches of index2.
  for (const Case c : {Case{3, -5}, Case{-2, -7}, Case{9, 8}, Case{1, 2}, Case{-9, 1}}) {
    SCOPED_TRACE(std::to_string(c.r1) + ", " + std::to_string(c.r2));
    std::vector<Segment> seg = RunSignChange(1, SignChangeDraws(c.r1, c.r2));
    ASSERT_EQ(seg.size(), 4u);
    const std::string s1 = std::to_string(c.r1), s2 = std::to_string(c.r2);
    // c1 and c2 are the constants of the factors (x-r1)(x-r2). For r1 = 3 and r2 = -5 they are
    // "-3" and "+5".
    const std::string c1 = Signed(-c.r1), c2 = Signed(-c.r2);
    // The problem line starts with a full-width space.
    EXPECT_TRUE(seg[2].Has("　(x" + c1 + ")(x" + c2 + ")=0"));
    // The filled boxes (the empty blanks before them hold no text).
    EXPECT_EQ(seg[2].By("DrawTextBoxOnLine"), (std::vector<std::string>{s1, s2}));
    const Segment& ex = seg[3];
    EXPECT_EQ(ex.key_waits, 15);
    // Substituting each root zeroes one factor. The other factor is r1-r2 for the first root and
    // r2-r1 for the second. For (3, -5) these are 8 and -8, so the lines read "=0*8" and
    // "=(-8)*0".
    for (const std::string& text : std::vector<std::string>{"左辺=(" + s1 + c1 + ")*(" + s1 + c2 + ")", "=0*" + Bracketed(c.r1 - c.r2) + "=0=右辺",
          "左辺=(" + s2 + c1 + ")*(" + s2 + c2 + ")", "=" + Bracketed(c.r2 - c.r1) + "*0=0=右辺",
          "x" + c1 + "=0 または　x" + c2 + "=0", "x=" + s1 + ",x=" + s2, "(移項するから)"})
      EXPECT_TRUE(ex.Has(text)) << text;
  }
}

// Literal text here checks the explanation without depending on Signed or Bracketed.
TEST(SignChangeDrill, TheSpecimenProblemReadsAsWritten) {
  std::vector<Segment> seg = RunSignChange(1, SignChangeDraws(3, -5));
  for (const char* text : {"左辺=(3-3)*(3+5)", "=0*8=0=右辺", "左辺=(-5-3)*(-5+5)", "=(-8)*0=0=右辺",
                           "x-3=0 または　x+5=0", "x=3,x=-5"})
    EXPECT_TRUE(seg[3].Has(text)) << text;
}

TEST(SignChangeDrill, ManyDrawsRevealTheRootsOfTheirEquation) {
  const int kProblems = 400;
  // With no scripted draws, 400 problems sample the drill's own draws. The segments are two before
  // the drill, one per problem and one for the explanation.
  std::vector<Segment> seg = RunSignChange(kProblems);
  ASSERT_EQ(seg.size(), static_cast<std::size_t>(kProblems + 3));
  std::set<int> first, second;
  for (int i = 0; i < kProblems; ++i) {
    const Segment& s = seg[static_cast<std::size_t>(i + 2)];
    ASSERT_EQ(s.key_waits, 1);
    const std::vector<std::string> boxes = s.By("DrawTextBoxOnLine");
    ASSERT_EQ(boxes.size(), 2u);  // the filled boxes
    // In the first problem's segment the problem line is the second text. In later segments it is
    // the first.
    const std::string problem = s.texts[i == 0 ? 1 : 0].Get("text");
    ASSERT_EQ(problem.rfind("　(x", 0), 0u) << problem;
    const int r1 = std::stoi(boxes[0]), r2 = std::stoi(boxes[1]);
    EXPECT_NE(std::abs(r1), std::abs(r2));
    EXPECT_TRUE(r1 != 0 && r2 != 0 && std::abs(r1) <= 9 && std::abs(r2) <= 9);
    // substr(3) drops the full-width space, which is three bytes in UTF-8, leaving the bare
    // "(x...)(x...)=0".
    ExpectRootsSolve(problem.substr(3), {static_cast<double>(r1), static_cast<double>(r2)});
    first.insert(r1);
    second.insert(r2);
  }
  // Eighteen is nine magnitudes times two signs, so every possible value of each root must appear
  // among the 400 draws.
  EXPECT_EQ(first.size(), 18u);
  EXPECT_EQ(second.size(), 18u);
}

// ---- ② the linear-factor drill ----

std::vector<Segment> RunLinearFactor(int problems, std::vector<float> random = {}) {
  // Step ② takes three key waits per problem. An entry of 2 asks for another problem and the final
  // 1 ends the drill.
  std::string keys = "1\\r2\\r";
  for (int i = 1; i < problems; ++i) keys += Keys(3) + "2\\r";
  keys += Keys(3) + "1\\r";
  return Segments(RunTessaro(keys, std::move(random)));
}

struct LinearProblem {
  std::string rows[5];
};

// The first five texts that start with neither skipped prefix become the rows, in drawing order.
// Any further texts are dropped, and a page with fewer texts leaves the remaining rows empty.
LinearProblem LinearRows(const Segment& s) {
  LinearProblem p;
  int k = 0;
  for (const TraceEvent& t : s.texts) {
    if (t.Get("text").rfind("課2", 0) == 0 || t.Get("text").rfind("教科書", 0) == 0) continue;
    if (k < 5) p.rows[k++] = t.Get("text");
  }
  return p;
}

TEST(LinearFactorDrill, ShowsTheSpecimenRowsInTheirPlaces) {
  // a = 3 (second prime), b = 1 (the sixth entry once 3 left), r = 4.
  const std::vector<float> draws = {Rnd(2, 6, 1), Rnd(6, 6, 1), Rnd(2, 2, 1), Rnd(4, 8, 1), Rnd(2, 2, 1)};
  std::vector<Segment> seg = RunLinearFactor(1, draws);
  ASSERT_EQ(seg.size(), 4u);
  const Segment& s = seg[2];
  EXPECT_EQ(s.key_waits, 3);
  struct Row {
    const char* text;
    double x, y, colour;
  };
  // An x of -1 means the position is not compared. "3x=1" is checked against the x of "3x-1=0"
  // instead.
  const Row rows[] = {{"(x-4)(3x-1)=0", 132, 100, 0}, {"x-4=0 または ", 88, 170, 0}, {"3x-1=0", -1, 170, 0},
                      {"3x=1", -1, 220, 0},            {"x=4,x=ﾀ1/3ﾀ", 220, 340, 5}};
  // This relies on "3x-1=0" coming before "3x=1" in rows. In the other order split_x would still
  // be 0 when it is compared.
  double split_x = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const TraceEvent* t = nullptr;
    for (const TraceEvent& e : s.texts)
      if (e.Get("text") == row.text) t = &e;
    ASSERT_NE(t, nullptr);
    if (row.x >= 0) {
      EXPECT_EQ(t->Num("x"), row.x);
    }
    EXPECT_EQ(t->Num("y"), row.y);
    EXPECT_EQ(t->Num("colour"), row.colour);
    // The second equation and ax=b below it start at the same x.
    if (std::string(row.text) == "3x-1=0") split_x = t->Num("x");
    if (std::string(row.text) == "3x=1") {
      EXPECT_EQ(t->Num("x"), split_x);
    }
  }
  // seg[3] is the page drawn after the drill is ended with 1.
  EXPECT_TRUE(seg[3].Has("教科書P81 問1 をしなさい。"));
}

TEST(LinearFactorDrill, ManyDrawsRevealTheRootsOfTheirEquation) {
  const int kProblems = 300;
  std::vector<Segment> seg = RunLinearFactor(kProblems);
  ASSERT_EQ(seg.size(), static_cast<std::size_t>(kProblems + 3));
  // The captures are the first factor's constant, the coefficient a and the second factor's
  // constant. For "(x-4)(3x-1)=0" they are "-4", "3" and "-1".
  const std::regex factored(R"(\(x([+-]\d+)\)\((\d+)x([+-]\d+)\)=0)");
  std::set<int> coefficients, constants;
  for (int i = 0; i < kProblems; ++i) {
    const Segment& s = seg[static_cast<std::size_t>(i + 2)];
    ASSERT_EQ(s.key_waits, 3);
    LinearProblem p = LinearRows(s);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(p.rows[0], m, factored)) << p.rows[0];
    // c is the constant of the ax factor, not of the (x-r) factor.
    const int a = std::stoi(m[2]), c = std::stoi(m[3]);
    coefficients.insert(a);
    constants.insert(c);
    EXPECT_TRUE(std::set<int>({2, 3, 5, 7, 11, 13}).count(a)) << a;
    EXPECT_NE(std::abs(c), a);
    // a is prime and |c| is 1 or a different prime, so c/a never reduces. For a = 3 and c = -1 the
    // root is one third.
    EXPECT_TRUE(std::set<int>({1, 2, 3, 5, 7, 11, 13}).count(std::abs(c))) << c;
    const std::vector<double> roots = Roots(p.rows[4]);
    ExpectRootsSolve(p.rows[0], roots);
    // The fractional root is a stacked fraction in lowest terms, never whole.
    EXPECT_NE(p.rows[4].find("ﾀ" + std::to_string(std::abs(c)) + "/" + std::to_string(a) + "ﾀ"), std::string::npos)
        << p.rows[4];
    // x-r=0 and ax-b=0 and ax=b each hold at one of the roots.
    for (const std::string& eq : std::vector<std::string>{p.rows[1].substr(0, p.rows[1].find(" ")), p.rows[2], p.rows[3]}) {
      bool solved = false;
      // The tolerance is looser here because fractional roots such as one thirteenth do not land
      // exactly on zero.
      for (double r : roots) solved = solved || std::abs(*Residual(eq, r)) < 1e-6;
      EXPECT_TRUE(solved) << eq;
    }
  }
  EXPECT_EQ(coefficients.size(), 6u);
  // Fourteen is ±1 plus ± each of the six primes, counted over all coefficients together.
  EXPECT_EQ(constants.size(), 14u);  // ±1 and ± every prime, each one never with itself as a
}

// ---- ④ the random factoring drill ----

struct FactoringProblem {
  std::string lines[4];
};

// The four lines at x 132, y 98, 178, 258 and 338.
FactoringProblem FactoringLines(const Segment& s) {
  FactoringProblem p;
  for (const TraceEvent& t : s.texts) {
    if (t.Num("x") != 132) continue;
    const int line = (static_cast<int>(t.Num("y")) - 98) / 80;
    if (line >= 0 && line < 4 && t.Num("y") == 98 + 80 * line) p.lines[line] = t.Get("text");
  }
  return p;
}

std::vector<Segment> RunRandomDrill(int problems, std::vector<float> random = {}) {
  std::string keys = "1\\r4\\r";
  // Step ④ takes three waits per problem. Every ninth continuing entry is 2 instead of 0, so both
  // ways of asking for another problem get used. The final 1 is followed by one key for the
  // closing page.
  for (int i = 1; i < problems; ++i) keys += Keys(3) + std::to_string(i % 9 == 0 ? 2 : 0) + "\\r";
  keys += Keys(3) + "1\\r" + Keys(1);
  return Segments(RunTessaro(keys, std::move(random)));
}

// a = 2, b = -5 for a general problem: four draws.
std::vector<float> GeneralDraws() { return {Rnd(2, 9, 1), Rnd(5, 9, 1), Rnd(2, 2, 1), Rnd(2, 2, 1)}; }

TEST(RandomFactoringDrill, RedrawsAGeneralProblemWithEqualOrOppositeRoots) {
  // a = b = 3 is drawn first and refused; then a = 2, b = -5.
  std::vector<float> draws = {Rnd(3, 9, 1), Rnd(3, 9, 1), Rnd(2, 2, 1), Rnd(1, 2, 1)};
  for (float v : GeneralDraws()) draws.push_back(v);
  std::vector<Segment> seg = RunRandomDrill(1, draws);
  FactoringProblem p = FactoringLines(seg[2]);
  // With a = 2 and b = -5 the expanded form is x^2-3x-10 and the roots are -2 and 5.
  EXPECT_EQ(p.lines[0], "x^2-3x-10=0");
  EXPECT_EQ(p.lines[1], "(x+2)(x-5)=0");
  EXPECT_EQ(p.lines[2], "x+2=0 または x-5=0");
  EXPECT_EQ(p.lines[3], "x=-2,x=5");
  EXPECT_EQ(seg[2].key_waits, 3);
  EXPECT_TRUE(seg[3].Has("教科書P82 問2,3,4　をしなさい。"));
  EXPECT_EQ(seg[3].key_waits, 1);
}

TEST(RandomFactoringDrill, SquareConstantProblemsTakeThePairBelowTheSquareOne) {
  // Halves round away from zero: 16 takes (2, 8) and 36 takes (4, 9).
  struct Case {
    int s, sign;  // sign draw: 1 negates both
    const char* expanded;
    const char* factored;
  };
  const Case cases[] = {
      {2, 2, "x^2+5x+4=0", "(x+1)(x+4)=0"},   {4, 2, "x^2+10x+16=0", "(x+2)(x+8)=0"},
      {6, 2, "x^2+13x+36=0", "(x+4)(x+9)=0"}, {8, 2, "x^2+20x+64=0", "(x+4)(x+16)=0"},
      {8, 1, "x^2-20x+64=0", "(x-4)(x-16)=0"}, {2, 1, "x^2-5x+4=0", "(x-1)(x-4)=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expanded);
    std::vector<float> draws;
    for (int k = 0; k < 6; ++k)
      for (float v : GeneralDraws()) draws.push_back(v);
    // s/2 picks one of four square constants. For example s = 4 gives index 2, constant 16 and the
    // factors (x+2)(x+8).
    draws.push_back(Rnd(c.s / 2, 4, 1));
    draws.push_back(Rnd(c.sign, 2, 1));
    std::vector<Segment> seg = RunRandomDrill(6, draws);
    ASSERT_EQ(seg.size(), 9u);
    // The sixth problem is kind 6. Its page is seg[7] because problems start at seg[2].
    FactoringProblem p = FactoringLines(seg[7]);
    EXPECT_EQ(p.lines[0], c.expanded);
    EXPECT_EQ(p.lines[1], c.factored);
    ExpectRootsSolve(p.lines[0], Roots(p.lines[3]));
  }
}

TEST(RandomFactoringDrill, WritesACoefficientOfOneAsItsSign) {
  struct Case {
    int kind;
    std::vector<float> draws;  // the draws of that kind's problem
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1, {Rnd(3, 9, 1), Rnd(2, 9, 1), Rnd(2, 2, 1), Rnd(2, 2, 1)}, {"x^2+x-6=0", "(x+3)(x-2)=0", "x+3=0 または x-2=0", "x=-3,x=2"}},
      {2, {Rnd(1, 9, 1), Rnd(4, 9, 1), Rnd(1, 2, 1), Rnd(1, 2, 1)}, {"x^2+2x+1=0", "(x+1)^2=0", "x+1=0", "x=-1"}},
      {3, {Rnd(4, 9, 1), Rnd(4, 9, 1), Rnd(2, 2, 1), Rnd(1, 2, 1)}, {"x^2-8x+16=0", "(x-4)^2=0", "x-4=0", "x=4"}},
      {4, {Rnd(7, 9, 1), Rnd(1, 9, 1), Rnd(1, 2, 1), Rnd(1, 2, 1)}, {"x^2-49=0", "(x+7)(x-7)=0", "x+7=0 または x-7=0", "x=-7,x=7"}},
      {5, {Rnd(2, 9, 1), Rnd(1, 9, 1), Rnd(2, 2, 1), Rnd(1, 2, 1)}, {"x^2+x=0", "x(x+1)=0", "x=0 または x+1=0", "x=0,x=-1"}},
      {5, {Rnd(2, 9, 1), Rnd(1, 9, 1), Rnd(2, 2, 1), Rnd(2, 2, 1)}, {"x^2-x=0", "x(x-1)=0", "x=0 または x-1=0", "x=0,x=1"}},
      {5, {Rnd(2, 9, 1), Rnd(6, 9, 1), Rnd(2, 2, 1), Rnd(2, 2, 1)}, {"x^2-6x=0", "x(x-6)=0", "x=0 または x-6=0", "x=0,x=6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    std::vector<float> draws;
    // The problem of kind k is the k-th, so k-1 general problems' draws precede its own. Its page
    // is seg[k+1].
    for (int k = 1; k < c.kind; ++k)
      for (float v : GeneralDraws()) draws.push_back(v);
    for (float v : c.draws) draws.push_back(v);
    std::vector<Segment> seg = RunRandomDrill(c.kind, draws);
    FactoringProblem p = FactoringLines(seg[static_cast<std::size_t>(c.kind + 1)]);
    for (int line = 0; line < 4; ++line) EXPECT_EQ(p.lines[line], c.lines[static_cast<std::size_t>(line)]);
  }
}

TEST(RandomFactoringDrill, ManyDrawsTakeTheKindsInTurnAndRevealCorrectRoots) {
  // 360 problems are sixty rounds of the six kinds.
  const int kProblems = 360;
  std::vector<Segment> seg = RunRandomDrill(kProblems);
  ASSERT_EQ(seg.size(), static_cast<std::size_t>(kProblems + 3));
  // The pattern rejects doubled signs, a coefficient of 1 that is not part of a longer number (so
  // "11x" passes), and zero terms such as "+0x" or "+0=".
  const std::regex bad(R"(\+-|-\+|[^0-9]1x|[+-]0x|[+-]0=)");
  std::set<std::string> square_constants;
  for (int i = 0; i < kProblems; ++i) {
    // Kinds follow problem order, so kind 6 is every sixth problem and kind 1 every first.
    const int kind = i % 6 + 1;
    SCOPED_TRACE("problem " + std::to_string(i) + ", kind " + std::to_string(kind));
    const Segment& s = seg[static_cast<std::size_t>(i + 2)];
    ASSERT_EQ(s.key_waits, 3);
    FactoringProblem p = FactoringLines(s);
    const std::vector<double> roots = Roots(p.lines[3]);
    ExpectRootsSolve(p.lines[0], roots);
    ExpectRootsSolve(p.lines[1], roots);
    // Line 3's linear equations give the roots of line 4, one each and in its order.
    const std::string either = " または ";
    std::vector<std::string> linear;
    // The third line is split on the full separator with its spaces. Each piece must vanish at the
    // root in the same position of the fourth line.
    for (std::size_t from = 0;;) {
      const std::size_t at = p.lines[2].find(either, from);
      linear.push_back(p.lines[2].substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) break;
      from = at + either.size();
    }
    ASSERT_EQ(linear.size(), roots.size()) << p.lines[2];
    for (std::size_t k = 0; k < roots.size(); ++k) {
      const std::optional<double> v = Residual(linear[k], roots[k]);
      ASSERT_TRUE(v.has_value()) << linear[k];
      EXPECT_NEAR(*v, 0, 1e-9) << linear[k] << " at x=" << roots[k];
    }
    for (const std::string& line : p.lines) EXPECT_FALSE(std::regex_search(line, bad)) << line;
    const bool split = p.lines[2].find("または") != std::string::npos;
    // Only kinds 2 and 3, whose factored form is a square, show a single linear equation and one
    // root.
    EXPECT_EQ(split, kind != 2 && kind != 3) << p.lines[2];
    EXPECT_EQ(roots.size(), split ? 2u : 1u);
    switch (kind) {
      case 2: EXPECT_LT(roots[0], 0); break;
      case 3: EXPECT_GT(roots[0], 0); break;
      // A kind-4 line has no x after its leading x^2, as in "x^2-49=0".
      case 4: EXPECT_EQ(p.lines[0].find("x", 1), std::string::npos) << p.lines[0]; break;
      case 5: EXPECT_EQ(roots[0], 0); break;
      case 6: {
        // The product of the roots is the square constant, which is positive. The two roots must
        // differ, so the square pair itself is never the answer.
        const double q = roots[0] * roots[1];
        EXPECT_TRUE(q == 4 || q == 16 || q == 36 || q == 64) << q;
        EXPECT_GT(q, 0);
        EXPECT_NE(roots[0], roots[1]);
        square_constants.insert(p.lines[1]);
        break;
      }
      // For kind 1 the roots' magnitudes must differ, matching the redraw of equal or opposite
      // roots.
      default: EXPECT_NE(std::abs(roots[0]), std::abs(roots[1])); break;
    }
  }
  // Four constants, two signs.
  EXPECT_EQ(square_constants.size(), 8u);
}

}  // namespace
}  // namespace tessaro_test

namespace tessaro_test {
namespace {

// ---- the next-step prompt of all three drills ----

TEST(FactoringDrills, OnlyAnEntryWorthOneEndsTheDrill) {
  struct Drill {
    const char* step;
    int waits;         // key waits of one problem
    std::string first; // the first line of a new problem starts with this
  };
  // Each drill's new-problem page starts with its own prefix: a full-width space before "(x" for
  // ①, a bare "(x" for ②, and "課3" for ④.
  const Drill drills[] = {{"1", 1, "　(x"}, {"2", 3, "(x"}, {"4", 3, "課3"}};
  struct Case {
    const char* typed;
    bool ends;
  };
  // Only entries worth exactly one end a drill. Empty, zero-divisor, malformed, fractional and
  // oversized entries all lead to another problem.
  const Case cases[] = {{"1", true},   {"2/2", true},  {"1.0", true},  {"0", false}, {"", false},
                        {"2", false},  {"-1", false},  {"4/0", false}, {"0/0", false}, {"5/", false},
                        {"/", false},  {"0.5", false}, {"1.4", false}, {"99999999", false}};
  // Each entry that asks for a new problem is answered through it and followed by the
  // next in the same run; each entry that ends the drill runs alone after the first problem.
  for (const Drill& d : drills) {
    SCOPED_TRACE(std::string("step ") + d.step);
    const std::string open = "1\\r" + std::string(d.step) + "\\r" + Keys(d.waits);
    // A new problem erases below the heading and draws itself; an end explains or
    // closes the step instead.
    auto outcome = [&](const std::vector<Segment>& seg, std::size_t at) {
      // An empty segment counts as an end. The returned text carries the page's first line so a
      // failure shows what appeared instead.
      const bool new_problem = !seg[at].texts.empty() && seg[at].FirstText().rfind(d.first, 0) == 0;
      return std::string(new_problem ? "new problem" : "end: ") + (new_problem ? "" : seg[at].FirstText());
    };
    std::vector<std::string> again;
    std::string keys = open;
    for (const Case& c : cases) {
      if (c.ends) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // An ending entry leaves the drill, so each one runs alone after the first problem and
        // gives four segments.
        ReplayResult r = RunTessaro(open + c.typed + "\\r");
        EXPECT_FALSE(r.ReachedErrorScreen());
        std::vector<Segment> seg = Segments(r);
        ASSERT_EQ(seg.size(), 4u);
        EXPECT_NE(outcome(seg, 3), "new problem");
        continue;
      }
      again.push_back(c.typed);
      // Continuing entries are chained in one run, each followed by the drill's key waits for the
      // problem it starts.
      keys += std::string(c.typed) + "\\r" + Keys(d.waits);
    }
    ReplayResult r = RunTessaro(keys);
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    // Three segments precede the first entry's outcome: two before the drill and the first problem
    // itself. After that comes one per chained entry.
    EXPECT_EQ(seg.size(), 3 + again.size());
    testing_support::ExpectEachEntryLedTo(seg, 3, again, outcome, "new problem");
  }
}

}  // namespace
}  // namespace tessaro_test

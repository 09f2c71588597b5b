// The three drills of topic 2: scripted draws force every rule of the draws (equal
// sizes, sign patterns, coefficients of 1 and -1, redrawn problems) and are checked
// line by line; ordinary draws are read back from the trace and their maths checked
// with an independent computation.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "tests/lessons/second-half/topic2_trace.h"

namespace tessaro_test {
namespace {

struct Place {
  double x, y;
};

struct Drill {
  int item;
  std::vector<Place> rows;  // the problem, each working line, and the roots, top to bottom
};

const Drill kRearrange = {5, {{88, 100}, {88, 230}, {88, 300}, {88, 370}, {88, 440}, {220, 510}}};
const Drill kExpand = {6, {{88, 100}, {88, 170}, {88, 240}, {88, 310}, {88, 380}, {88, 450}, {220, 520}}};
// The equation in M and its factors stand indented, between the problem and the factors in x.
const Drill kSubstitution = {7, {{44, 100}, {132, 220}, {132, 280}, {44, 340}, {44, 400}, {44, 470}, {176, 540}}};

// Runs a drill for `problems` problems (a 0 at the prompt between them, then 1) and
// returns, per problem, its texts on the drill's lines, top to bottom.
std::vector<std::vector<std::string>> RunDrill(const Drill& d, int problems, std::vector<float> random = {},
                                               const std::string& time = "09:15:40") {
  std::string keys = "2\\r" + std::to_string(d.item) + "\\r";
  for (int i = 0; i < problems; ++i) keys += Keys(7) + (i + 1 < problems ? "0\\r" : "1\\r");
  keys += "9\\r6\\r";
  ReplayResult r = RunTessaro(keys, std::move(random), time);
  EXPECT_EQ(r.status, 0) << r.stderr_text;
  EXPECT_FALSE(r.ReachedErrorScreen());
  std::vector<Segment> seg = Segments(r);
  std::vector<std::vector<std::string>> out;
  for (int i = 0; i < problems && 2 + i < static_cast<int>(seg.size()); ++i) {
    const Segment& s = seg[2 + i];
    EXPECT_EQ(s.key_waits, 7);
    std::vector<std::string> lines;
    for (const Place& place : d.rows) {
      std::string found;
      for (const TraceEvent& t : s.texts)
        if (t.Num("x") == place.x && t.Num("y") == place.y) found = t.Get("text");
      lines.push_back(found);
    }
    out.push_back(lines);
  }
  return out;
}

// No line may show a plus before a minus, a zero term, or a coefficient 1 before x or M.
void ExpectTidy(const std::vector<std::string>& lines) {
  static const std::regex kUntidy(R"(\+-|--|\+\+|[+\-]0(?![0-9])|(^|[+\-=(])1[xM])");
  for (const std::string& line : lines) EXPECT_FALSE(std::regex_search(line, kUntidy)) << line;
}

// "x=a,x=b" -> {a, b}.
std::vector<long> AnswerRoots(const std::string& answer) {
  std::smatch m;
  static const std::regex kAnswer(R"(x=(-?\d+),x=(-?\d+))");
  EXPECT_TRUE(std::regex_match(answer, m, kAnswer)) << answer;
  if (m.size() != 3) return {0, 0};
  return {std::stol(m[1]), std::stol(m[2])};
}

// A coefficient as written: "" and "+" are 1, "-" is -1.
long Coefficient(const std::string& s) {
  if (s.empty() || s == "+") return 1;
  if (s == "-") return -1;
  return std::stol(s);
}

// Every line between the problem and the answer holds at the answer's roots (in M, at
// the roots moved by `shift`, M being x + shift): an equation of degree 2 has exactly
// those roots, and of the two linear equations of a split the first gives the first
// root and the second the second.
void ExpectWorkingHolds(const std::vector<std::string>& lines, const std::vector<long>& roots, long shift = 0) {
  static const std::string kOr = " または　";
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::string line = lines[i];
    SCOPED_TRACE(line);
    std::vector<double> at = {static_cast<double>(roots[0]), static_cast<double>(roots[1])};
    if (line.find('M') != std::string::npos) {
      for (char& c : line)
        if (c == 'M') c = 'x';
      for (double& r : at) r += static_cast<double>(shift);
    }
    const std::size_t split = line.find(kOr);
    if (split == std::string::npos) {
      ExpectRootsSolve(line, at);
      continue;
    }
    const std::string first = line.substr(0, split), second = line.substr(split + kOr.size());
    for (const auto& [equation, root, other] :
         {std::tuple{first, at[0], at[1]}, std::tuple{second, at[1], at[0]}}) {
      const std::optional<double> holds = Residual(equation, root), fails = Residual(equation, other);
      ASSERT_TRUE(holds && fails) << equation;
      EXPECT_NEAR(*holds, 0, 1e-9) << equation << " at x=" << root;
      EXPECT_GT(std::abs(*fails), 0.5) << equation << " at x=" << other;
    }
  }
}

// The rearrange drill's problem "Ax=-kx^2+C" and its roots: both solve it, and differ.
void CheckRearrangeMaths(const std::vector<std::string>& lines) {
  static const std::regex kProblem(R"((-?\d+)x=-(\d)x\^2([+\-]\d+))");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[0], m, kProblem)) << lines[0];
  const long a = std::stol(m[1]), k = std::stol(m[2]), c = std::stol(m[3]);
  EXPECT_GE(k, 2);
  EXPECT_LE(k, 4);
  const std::vector<long> roots = AnswerRoots(lines.back());
  EXPECT_NE(roots[0], roots[1]);
  EXPECT_NE(roots[0], -roots[1]);
  for (long r : roots) EXPECT_EQ(a * r, -k * r * r + c) << lines[0] << " at x=" << r;
  ExpectWorkingHolds(lines, roots);
  EXPECT_LE(std::labs(roots[0]), 8);
  EXPECT_LE(std::labs(roots[1]), 9);
  ExpectTidy(lines);
}

// The expand drill's problem "(x+d1)(x+d2)=mx+n" and its roots.
void CheckExpandMaths(const std::vector<std::string>& lines) {
  static const std::regex kProblem(R"(\(x([+\-]\d)\)\(x([+\-]\d)\)=(-?\d*)x([+\-]\d+))");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[0], m, kProblem)) << lines[0];
  const long d1 = std::stol(m[1]), d2 = std::stol(m[2]), mm = Coefficient(m[3]), n = std::stol(m[4]);
  EXPECT_NE(std::labs(d1), std::labs(d2));
  EXPECT_NE(mm, 0);
  EXPECT_NE(n, 0);
  const std::vector<long> roots = AnswerRoots(lines.back());
  EXPECT_NE(roots[0], roots[1]);
  for (long r : roots) EXPECT_EQ((r + d1) * (r + d2), mm * r + n) << lines[0] << " at x=" << r;
  ExpectWorkingHolds(lines, roots);
  ExpectTidy(lines);
}

// The substitution drill's problem "(x+k)^2+p(x+k)+q=0" and its roots.
void CheckSubstitutionMaths(const std::vector<std::string>& lines) {
  static const std::regex kProblem(R"(\(x([+\-]\d)\)\^2([+\-]?\d*)\(x([+\-]\d)\)([+\-]\d+)=0)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[0], m, kProblem)) << lines[0];
  const long k = std::stol(m[1]), p = Coefficient(m[2]), q = std::stol(m[4]);
  EXPECT_EQ(m[1], m[3]);
  EXPECT_NE(p, 0);
  const std::vector<long> roots = AnswerRoots(lines.back());
  EXPECT_NE(roots[0], roots[1]);
  for (long r : roots) {
    EXPECT_NE(r, 0);
    EXPECT_EQ((r + k) * (r + k) + p * (r + k) + q, 0) << lines[0] << " at x=" << r;
  }
  ExpectWorkingHolds(lines, roots, k);
  ExpectTidy(lines);
}

// ---- scripted draws ----

struct ScriptedCase {
  const char* what;
  std::vector<float> random;
  std::vector<std::string> lines;  // as the drill's rows list them
};

void CheckScripted(const Drill& d, const std::vector<ScriptedCase>& cases,
                   void (*maths)(const std::vector<std::string>&)) {
  for (const ScriptedCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::vector<std::string>> problems = RunDrill(d, 1, c.random);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], c.lines);
    maths(problems[0]);
  }
}

// Rearrange draws: size of r1 (1..8), size of r2 (1..9), sign pattern (1..4), k (2..4).
std::vector<float> RearrangeDraws(int r1, int r2, int pattern, int k) {
  return {Rnd(r1, 8, 1), Rnd(r2, 9, 1), Rnd(pattern, 4, 1), Rnd(k, 3, 2)};
}

TEST(RearrangeDrill, ScriptedDraws) {
  CheckScripted(
      kRearrange,
      {
          {"the worked example", RearrangeDraws(3, 5, 2, 2),
           {"4x=-2x^2+30", "2x^2+4x-30=0", "x^2+2x-15=0", "(x-3)(x+5)=0", "x-3=0 または　x+5=0", "x=3,x=-5"}},
          {"equal sizes 8 and 8 become 8 and 9; the largest values", RearrangeDraws(8, 8, 4, 4),
           {"-68x=-4x^2-288", "4x^2-68x+288=0", "x^2-17x+72=0", "(x-8)(x-9)=0", "x-8=0 または　x-9=0",
            "x=8,x=9"}},
          {"p = -1 is written as its sign", RearrangeDraws(2, 3, 1, 3),
           {"-3x=-3x^2+18", "3x^2-3x-18=0", "x^2-x-6=0", "(x+2)(x-3)=0", "x+2=0 または　x-3=0", "x=-2,x=3"}},
          {"p = 1 is written as its sign", RearrangeDraws(2, 3, 2, 2),
           {"2x=-2x^2+12", "2x^2+2x-12=0", "x^2+x-6=0", "(x-2)(x+3)=0", "x-2=0 または　x+3=0", "x=2,x=-3"}},
          {"a bracket constant 1 keeps its digit", RearrangeDraws(1, 4, 1, 2),
           {"-6x=-2x^2+8", "2x^2-6x-8=0", "x^2-3x-4=0", "(x+1)(x-4)=0", "x+1=0 または　x-4=0", "x=-1,x=4"}},
          {"both roots negative", RearrangeDraws(1, 2, 3, 3),
           {"9x=-3x^2-6", "3x^2+9x+6=0", "x^2+3x+2=0", "(x+1)(x+2)=0", "x+1=0 または　x+2=0", "x=-1,x=-2"}},
      },
      CheckRearrangeMaths);
}

TEST(RearrangeDrill, TheDivisionLineNamesK) {
  for (int k = 2; k <= 4; ++k) {
    ReplayResult r = RunTessaro("2\\r5\\r" + Keys(7) + "1\\r9\\r6\\r", RearrangeDraws(3, 5, 2, k));
    std::vector<Segment> seg = Segments(r);
    ASSERT_GE(seg.size(), 3u);
    EXPECT_NE(seg[2].Find("両辺を" + std::to_string(k) + "でわる"), nullptr) << k;
    EXPECT_NE(seg[2].Find("ax^2+bx+c=0"), nullptr);
    EXPECT_NE(seg[2].Find(" の形に整理する"), nullptr);
  }
}

// Expand draws: sizes of r1, r2, their pattern; sizes of d1, d2, their pattern.
std::vector<float> ExpandDraws(int r1, int r2, int p1, int d1, int d2, int p2) {
  return {Rnd(r1, 8, 1), Rnd(r2, 9, 1), Rnd(p1, 4, 1), Rnd(d1, 9, 1), Rnd(d2, 9, 1), Rnd(p2, 4, 1)};
}

std::vector<float> Then(std::vector<float> first, const std::vector<float>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const std::vector<std::string> kExpandExample = {
    "(x-2)(x+5)=2x+2", "x^2+3x-10=2x+2", "x^2+3x-2x-10-2=0", "x^2+x-12=0",
    "(x-3)(x+4)=0",    "x-3=0 または　x+4=0", "x=3,x=-4"};

TEST(ExpandAndRearrangeDrill, ScriptedDraws) {
  CheckScripted(
      kExpand,
      {
          {"the worked example", ExpandDraws(3, 4, 2, 2, 5, 1), kExpandExample},
          {"coefficients 1 and -1", ExpandDraws(1, 3, 1, 1, 2, 2),
           {"(x+1)(x-2)=x+1", "x^2-x-2=x+1", "x^2-x-x-2-1=0", "x^2-2x-3=0", "(x+1)(x-3)=0", "x+1=0 または　x-3=0",
            "x=-1,x=3"}},
          {"m = -1, and equal root sizes 1 and 1", ExpandDraws(1, 1, 1, 1, 3, 2),
           {"(x+1)(x-3)=-x-1", "x^2-2x-3=-x-1", "x^2-2x+x-3+1=0", "x^2-x-2=0", "(x+1)(x-2)=0",
            "x+1=0 または　x-2=0", "x=-1,x=2"}},
          {"the largest values", ExpandDraws(8, 8, 1, 8, 9, 3),
           {"(x-8)(x-9)=-16x+144", "x^2-17x+72=-16x+144", "x^2-17x+16x+72-144=0", "x^2-x-72=0", "(x+8)(x-9)=0",
            "x+8=0 または　x-9=0", "x=-8,x=9"}},
          {"equal bracket sizes 5 and 5 become 4 and 5", ExpandDraws(3, 4, 2, 5, 5, 4),
           {"(x+4)(x+5)=8x+32", "x^2+9x+20=8x+32", "x^2+9x-8x+20-32=0", "x^2+x-12=0", "(x-3)(x+4)=0",
            "x-3=0 または　x+4=0", "x=3,x=-4"}},
          {"equal bracket sizes 1 and 1 become 2 and 1", ExpandDraws(3, 4, 2, 1, 1, 4),
           {"(x+2)(x+1)=2x+14", "x^2+3x+2=2x+14", "x^2+3x-2x+2-14=0", "x^2+x-12=0", "(x-3)(x+4)=0",
            "x-3=0 または　x+4=0", "x=3,x=-4"}},
          {"m = 0 is drawn again, all six draws", Then(ExpandDraws(2, 3, 4, 2, 3, 3), ExpandDraws(3, 4, 2, 2, 5, 1)),
           kExpandExample},
          {"n = 0 is drawn again, all six draws", Then(ExpandDraws(2, 3, 4, 1, 6, 3), ExpandDraws(3, 4, 2, 2, 5, 1)),
           kExpandExample},
      },
      CheckExpandMaths);
}

// Substitution draws: sign of a (below 0.5 is minus), size of a, b, sign of k, size of k.
std::vector<float> SubstitutionDraws(int a, int b_draw, int k) {
  return {a < 0 ? 0.25f : 0.75f, Rnd(std::abs(a), 5, 1), Rnd(b_draw, 4, 1), k < 0 ? 0.25f : 0.75f,
          Rnd(std::abs(k), 5, 1)};
}

TEST(SubstitutionDrill, ScriptedDraws) {
  const std::vector<std::string> example = {"(x-1)^2+5(x-1)+6=0", "M^2+5M+6=0", "(M+2)(M+3)=0", "(x-1+2)(x-1+3)=0", "(x+1)(x+2)=0",
                                            "x+1=0 または　x+2=0", "x=-1,x=-2"};
  CheckScripted(
      kSubstitution,
      {
          {"the worked example", SubstitutionDraws(2, 3, -1), example},
          {"p = 1 is written as its sign", SubstitutionDraws(-1, 2, -1),
           {"(x-1)^2+(x-1)-2=0", "M^2+M-2=0", "(M-1)(M+2)=0", "(x-1-1)(x-1+2)=0", "(x-2)(x+1)=0", "x-2=0 または　x+1=0", "x=2,x=-1"}},
          {"p = -1 is written as its sign", SubstitutionDraws(-2, 1, 1),
           {"(x+1)^2-(x+1)-2=0", "M^2-M-2=0", "(M-2)(M+1)=0", "(x+1-2)(x+1+1)=0", "(x-1)(x+2)=0", "x-1=0 または　x+2=0", "x=1,x=-2"}},
          {"b of the size of a is raised: a = -2, b 3", SubstitutionDraws(-2, 2, 4),
           {"(x+4)^2+(x+4)-6=0", "M^2+M-6=0", "(M-2)(M+3)=0", "(x+4-2)(x+4+3)=0", "(x+2)(x+7)=0", "x+2=0 または　x+7=0", "x=-2,x=-7"}},
          {"b of the size of a is raised: a = 4, b 5", SubstitutionDraws(4, 4, 1),
           {"(x+1)^2+9(x+1)+20=0", "M^2+9M+20=0", "(M+4)(M+5)=0", "(x+1+4)(x+1+5)=0", "(x+5)(x+6)=0", "x+5=0 または　x+6=0", "x=-5,x=-6"}},
          {"a solution 0 is drawn again", Then(SubstitutionDraws(3, 1, -3), SubstitutionDraws(2, 3, -1)), example},
          {"the other solution 0 too", Then(SubstitutionDraws(1, 2, -2), SubstitutionDraws(2, 3, -1)), example},
      },
      CheckSubstitutionMaths);
}

TEST(SubstitutionDrill, MiddleLinesOfTheWorkedExample) {
  ReplayResult r = RunTessaro("2\\r7\\r" + Keys(7) + "1\\r9\\r6\\r", SubstitutionDraws(2, 3, -1));
  std::vector<Segment> seg = Segments(r);
  ASSERT_GE(seg.size(), 3u);
  for (const char* text : {"x-1=M とおくと", "M^2+5M+6=0", "(M+2)(M+3)=0"}) {
    const TraceEvent* t = seg[2].Find(text);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_EQ(t->Num("x"), 132);
    EXPECT_EQ(t->Num("colour"), 3);
  }
}

// ---- ordinary draws, many problems, at several clocks ----

TEST(MethodChoiceDrills, OrdinaryDrawsAlwaysSolveTheirProblems) {
  struct Run {
    const Drill* drill;
    void (*maths)(const std::vector<std::string>&);
  };
  for (const Run& run : {Run{&kRearrange, CheckRearrangeMaths}, Run{&kExpand, CheckExpandMaths},
                         Run{&kSubstitution, CheckSubstitutionMaths}}) {
    for (const char* time : {"00:00:01", "11:22:33", "18:04:59"}) {
      SCOPED_TRACE(std::string("item ") + std::to_string(run.drill->item) + " at " + time);
      std::vector<std::vector<std::string>> problems = RunDrill(*run.drill, 80, {}, time);
      ASSERT_EQ(problems.size(), 80u);
      for (const std::vector<std::string>& lines : problems) run.maths(lines);
    }
  }
}

// Any entry but 1 at the prompt draws a new problem under the same heading, an entry
// with a zero divisor included; 1 ends.
TEST(MethodChoiceDrills, OnlyOneEndsTheLoop) {
  const std::vector<const char*> zero_divisors = {"4/0", "0/0", "5/", "/"};
  std::vector<const char*> others = {"", "0", "2", "-1", "1.5", "0.9"};
  others.insert(others.end(), zero_divisors.begin(), zero_divisors.end());
  // Each drill's entries follow one another in one run, each answered through its new
  // problem, and the drill is then left with 1.
  for (const StepInfo& drill : {kTopic2Steps[4], kTopic2Steps[5], kTopic2Steps[6]}) {
    SCOPED_TRACE("item " + std::to_string(drill.item));
    const std::vector<const char*>& typed = drill.item == 5 ? others : zero_divisors;
    const std::vector<std::string> entries(typed.begin(), typed.end());
    std::string keys = "2\\r" + std::to_string(drill.item) + "\\r" + Keys(7);
    for (const std::string& e : entries) keys += e + "\\r" + Keys(7);
    ReplayResult r = RunTessaro(keys + "1\\r9\\r6\\r");
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    ASSERT_EQ(seg.size(), 6 + entries.size());
    // A second problem, under the heading that stays, not redrawn.
    auto outcome = [&](const std::vector<Segment>& s, std::size_t at) {
      if (s[at].Find(drill.first_text) != nullptr) return std::string("heading redrawn");
      return std::to_string(s[at].key_waits) + " key waits";
    };
    testing_support::ExpectEachEntryLedTo(seg, 3, entries, outcome, "7 key waits");
  }
}

}  // namespace
}  // namespace tessaro_test

// The random drills of topic 3: every problem read back from the trace, and the
// revealed answer checked against the equation by a computation of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "tests/lessons/first-half/topic3_trace.h"

namespace {

using namespace topic3_test;

// Keys that leave each earlier kind of step 1 after its first problem.
std::string LeaveKinds(int kinds) {
  std::string keys;
  for (int k = 0; k < kinds; ++k) keys += " 1\r";
  return keys;
}

// Random values for one problem of kinds 1 to 3 before the kind's own draws.
void PushRightSide(std::vector<float>& rnd, int no, int square) {
  rnd.push_back(Rnd(no, 7, 1));
  rnd.push_back(Rnd(square, 2, 1));
}

void PushShift(std::vector<float>& rnd, int shift) {
  rnd.push_back(Rnd(std::abs(shift), 5, 1));
  rnd.push_back(Rnd(shift < 0 ? 1 : 2, 2, 1));
}

// Scripted draws for the kinds before `kind`, one problem each, so the kind under test
// gets the values that follow.
std::vector<float> EarlierKinds(int kind) {
  std::vector<float> rnd;
  if (kind > 1) {  // kind 1: x^2=2
    PushRightSide(rnd, 1, 1);
    rnd.push_back(Rnd(11, 5, 11));
  }
  for (int k = 2; k < kind && k <= 3; ++k) {  // kinds 2 and 3: (x+1)^2=2
    PushRightSide(rnd, 1, 1);
    PushShift(rnd, 1);
  }
  if (kind > 4) {  // kind 4: (x+1)^2=2
    rnd.push_back(Rnd(1, 7, 1));
    PushShift(rnd, -1);
  }
  return rnd;
}

// The shifts a = -5..-1, 1..5 in an order that meets each one in ten problems.
int ShiftOf(int i) { return (i % 5 + 1) * (i / 5 % 2 == 0 ? 1 : -1); }

const std::set<int> kAllShifts = {-5, -4, -3, -2, -1, 1, 2, 3, 4, 5};
const std::set<int> kNonSquares = {2, 3, 5, 6, 7, 10, 11};
const std::set<int> kSquaresAndNonSquares = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 16, 25, 36, 49};

// One drill kind of step 1 for `problems` problems, each answered with a key and "0"
// (a new problem); the keys run out at the next problem's key wait.
ReplayResult RunKind(int kind, int problems, const std::vector<float>& kind_rnd, const std::string& time) {
  std::vector<float> rnd = EarlierKinds(kind);
  rnd.insert(rnd.end(), kind_rnd.begin(), kind_rnd.end());
  std::string keys = kOpenTopic + "1\r" + LeaveKinds(kind - 1);
  for (int i = 0; i < problems; ++i) keys += " 0\r";
  return RunHalvane(keys, time, rnd);
}

// A group's revealed problems only: the last group is drawn but not revealed.
std::vector<std::vector<TraceEvent>> RevealedProblems(const ReplayResult& r, const std::string& marker) {
  auto groups = ProblemGroups(PageTexts(r), marker);
  std::vector<std::vector<TraceEvent>> out;
  for (auto& g : groups)
    if (!Revealed(g).empty()) out.push_back(g);
  return out;
}

// The text of the group drawn at (x, y), not a box.
std::string TextAt(const std::vector<TraceEvent>& group, double x, double y) {
  for (const auto& e : group)
    if (!IsBox(e) && e.Num("x") == x && e.Num("y") == y) return e.Get("text");
  return "<none at " + std::to_string(x) + "," + std::to_string(y) + ">";
}

std::string Where(const std::vector<TraceEvent>& group) {
  std::ostringstream o;
  for (const auto& e : group) o << " [" << e.Get("routine") << " " << e.Num("x") << "," << e.Num("y") << " " << e.Get("text") << "]";
  return o.str();
}

// ---- kind 1: L^2=n, the letter revealed in front of =±√n or =±k ----

struct KindOneSeen {
  std::set<int> right_sides;
  std::set<std::string> letters;
};

void CheckKindOne(const std::vector<TraceEvent>& g, KindOneSeen& seen) {
  SCOPED_TRACE(Where(g));
  const std::string problem = g.front().Get("text");
  ASSERT_EQ(g.front().Num("x"), 44);
  ASSERT_EQ(g.front().Num("y"), 110);
  std::size_t caret = problem.find("^2=");
  ASSERT_NE(caret, std::string::npos);
  const std::string letter = problem.substr(std::string("① ").size(), caret - std::string("① ").size());
  int n = 0;
  ASSERT_TRUE(ParseInt(problem.substr(caret + 3), n));
  // The answer line: the letter revealed in the blank, then =±√n or =±k.
  EXPECT_EQ(Revealed(g), letter);
  const std::string line = TextAt(g, 230, 190);
  ASSERT_TRUE(StartsWith(line, "="));
  int radicand = 0;
  bool has_root = false;
  ASSERT_TRUE(ParsePlusMinus(line.substr(1), radicand, has_root)) << line;
  EXPECT_EQ(radicand, n) << "the answer does not solve " << problem;
  EXPECT_EQ(has_root, !IsPerfectSquare(n)) << "a square's root is written whole, only a non-square keeps √";
  seen.right_sides.insert(n);
  seen.letters.insert(letter);
}

TEST(Topic3SquareRootDrill, KindOneCoversEveryRightSideAndLetter) {
  std::vector<float> rnd;
  for (int i = 0; i < 14; ++i) {
    PushRightSide(rnd, i % 7 + 1, i / 7 + 1);
    rnd.push_back(Rnd(11 + i % 5, 5, 11));
  }
  ReplayResult r = RunKind(1, 14, rnd, "09:00:00");
  ASSERT_FALSE(r.ReachedErrorScreen());
  auto problems = RevealedProblems(r, "① ");
  ASSERT_EQ(problems.size(), 14u);
  KindOneSeen seen;
  for (const auto& g : problems) CheckKindOne(g, seen);
  EXPECT_EQ(seen.right_sides, kSquaresAndNonSquares);
  EXPECT_EQ(seen.letters, (std::set<std::string>{"x", "y", "M", "N", "P"}));
}

// ---- kinds 2 and 3: (x+a)^2=n ----

struct BinomialSeen {
  std::set<int> right_sides;
  std::set<int> shifts;
};

// The problem line "② (x+a)^2=n": its shift and n.
void ParseBinomialProblem(const TraceEvent& e, const std::string& marker, int& shift, int& n) {
  const std::string problem = e.Get("text");
  ASSERT_TRUE(StartsWith(problem, marker)) << problem;
  std::string rest;
  ASSERT_TRUE(ParseSquaredBinomial(problem.substr(marker.size()), shift, rest)) << problem;
  ASSERT_TRUE(StartsWith(rest, "=")) << problem;
  ASSERT_TRUE(ParseInt(rest.substr(1), n)) << problem;
}

std::string BinomialText(int shift) { return std::string("x") + (shift > 0 ? "+" : "") + std::to_string(shift); }

void CheckKindTwo(const std::vector<TraceEvent>& g, BinomialSeen& seen) {
  SCOPED_TRACE(Where(g));
  ASSERT_EQ(g.front().Num("x"), 44);
  ASSERT_EQ(g.front().Num("y"), 290);
  int shift = 0, n = 0;
  ParseBinomialProblem(g.front(), "② ", shift, n);
  // The filled box followed by its line reads x+a=±√n (or ±k).
  int box_shift = 0;
  ASSERT_TRUE(ParseBinomial(Revealed(g), box_shift)) << Revealed(g);
  EXPECT_EQ(box_shift, shift);
  const std::string line = TextAt(g, 274, 370);
  ASSERT_TRUE(StartsWith(line, "=")) << line;
  int radicand = 0;
  bool has_root = false;
  ASSERT_TRUE(ParsePlusMinus(line.substr(1), radicand, has_root)) << line;
  EXPECT_EQ(radicand, n);
  EXPECT_EQ(has_root, !IsPerfectSquare(n));
  // The square holds n, and its brace's label is the side x+a, level with n.
  const TraceEvent* in_square = nullptr;
  const TraceEvent* label = nullptr;
  for (const auto& e : g) {
    if (IsBox(e) && e.Num("x") == 528 && e.Num("y") == 90) in_square = &e;
    if (!IsBox(e) && e.Num("y") < 250 && e.Num("x") < 528 && e.Num("x") > 352) label = &e;
  }
  ASSERT_NE(in_square, nullptr);
  EXPECT_EQ(in_square->Get("text"), std::to_string(n));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Get("text"), BinomialText(shift));
  EXPECT_NEAR(label->Num("y"), 148, 0.5) << "the brace label stands level with n in the square";
  seen.right_sides.insert(n);
  seen.shifts.insert(shift);
}

void CheckKindThree(const std::vector<TraceEvent>& g, BinomialSeen& seen) {
  SCOPED_TRACE(Where(g));
  ASSERT_EQ(g.front().Num("x"), 44);
  ASSERT_EQ(g.front().Num("y"), 470);
  int shift = 0, n = 0;
  ParseBinomialProblem(g.front(), "③ ", shift, n);
  EXPECT_EQ(TextAt(g, 88, 550), BinomialText(shift) + "=");
  int radicand = 0;
  bool has_root = false;
  ASSERT_TRUE(ParsePlusMinus(Revealed(g), radicand, has_root)) << Revealed(g);
  EXPECT_EQ(radicand, n);
  EXPECT_EQ(has_root, !IsPerfectSquare(n));
  seen.right_sides.insert(n);
  seen.shifts.insert(shift);
}

// Fourteen problems meet every right side and every shift.
std::vector<float> BinomialCoverage() {
  std::vector<float> rnd;
  for (int i = 0; i < 14; ++i) {
    PushRightSide(rnd, i % 7 + 1, i / 7 + 1);
    PushShift(rnd, ShiftOf(i));
  }
  return rnd;
}

// Kind 2 reveals the side of the square, kind 3 the right side.
TEST(Topic3SquareRootDrill, KindsTwoAndThreeCoverEveryRightSideAndShift) {
  struct {
    int kind;
    const char* marker;
    void (*check)(const std::vector<TraceEvent>&, BinomialSeen&);
  } kinds[] = {{2, "② ", CheckKindTwo}, {3, "③ ", CheckKindThree}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.marker);
    ReplayResult r = RunKind(k.kind, 14, BinomialCoverage(), "09:00:00");
    ASSERT_FALSE(r.ReachedErrorScreen());
    auto problems = RevealedProblems(r, k.marker);
    ASSERT_EQ(problems.size(), 14u);
    BinomialSeen seen;
    for (const auto& g : problems) k.check(g, seen);
    EXPECT_EQ(seen.right_sides, kSquaresAndNonSquares);
    EXPECT_EQ(seen.shifts, kAllShifts);
  }
}

// ---- kinds 4 and 5: x=-a±√n in the right column ----

// The answer "c@!nﾝ": both roots c±√n put back into (x+a)^2 give n.
void CheckSolvedForX(const std::string& answer, int shift, int n) {
  std::size_t pm = answer.find("@");
  ASSERT_NE(pm, std::string::npos) << answer;
  int c = 0;
  ASSERT_TRUE(ParseInt(answer.substr(0, pm), c)) << answer;
  int radicand = 0;
  bool has_root = false;
  ASSERT_TRUE(ParsePlusMinus(answer.substr(pm), radicand, has_root)) << answer;
  EXPECT_TRUE(has_root);
  for (double sign : {1.0, -1.0}) {
    double root = c + sign * std::sqrt(static_cast<double>(radicand));
    EXPECT_NEAR((root + shift) * (root + shift), n, 1e-9) << answer << " does not solve (x" << shift << ")^2=" << n;
  }
}

void CheckRightColumnKind(const std::vector<TraceEvent>& g, const std::string& marker, double y,
                          BinomialSeen& seen) {
  SCOPED_TRACE(Where(g));
  ASSERT_EQ(g.front().Num("x"), 462);
  ASSERT_EQ(g.front().Num("y"), y);
  const std::string problem = g.front().Get("text");
  ASSERT_TRUE(StartsWith(problem, marker));
  int shift = 0;
  std::string rest;
  ASSERT_TRUE(ParseSquaredBinomial(problem.substr(marker.size()), shift, rest)) << problem;
  int n = 0;
  if (marker == "④ ") {
    ASSERT_TRUE(StartsWith(rest, "=")) << problem;
    ASSERT_TRUE(ParseInt(rest.substr(1), n)) << problem;
  } else {  // "(x+a)^2-n=0"
    ASSERT_TRUE(StartsWith(rest, "-") && rest.size() > 3 && rest.substr(rest.size() - 2) == "=0") << problem;
    ASSERT_TRUE(ParseInt(rest.substr(1, rest.size() - 3), n)) << problem;
  }
  EXPECT_FALSE(IsPerfectSquare(n)) << "kinds 4 and 5 keep a root in the answer";
  EXPECT_EQ(TextAt(g, 506, y + 80), "x=");
  CheckSolvedForX(Revealed(g), shift, n);
  seen.right_sides.insert(n);
  seen.shifts.insert(shift);
}

// Ten problems meet every shift and every non-square.
std::vector<float> SolveForXCoverage() {
  std::vector<float> rnd;
  for (int i = 0; i < 10; ++i) {
    rnd.push_back(Rnd(i % 7 + 1, 7, 1));
    PushShift(rnd, ShiftOf(i));
  }
  return rnd;
}

// Kind 4 shows (x+a)^2=n, kind 5 (x+a)^2-n=0; both reveal -a±√n.
TEST(Topic3SquareRootDrill, KindsFourAndFiveCoverEveryNonSquareAndShift) {
  struct {
    int kind;
    const char* marker;
    double y;
  } kinds[] = {{4, "④ ", 310}, {5, "⑤ ", 470}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.marker);
    ReplayResult r = RunKind(k.kind, 10, SolveForXCoverage(), "09:00:00");
    ASSERT_FALSE(r.ReachedErrorScreen());
    auto problems = RevealedProblems(r, k.marker);
    ASSERT_EQ(problems.size(), 10u);
    BinomialSeen seen;
    for (const auto& g : problems) CheckRightColumnKind(g, k.marker, k.y, seen);
    EXPECT_EQ(seen.right_sides, kNonSquares);
    EXPECT_EQ(seen.shifts, kAllShifts);
  }
}

// The edge cases of each kind, text for text: a square right side is written without
// a root, a two-digit radicand stays under one bar, a negative shift keeps its own
// minus sign, and the drawn value of kinds 4 and 5 stands bare in front of ±√n.
struct KindCase {
  int kind;
  std::vector<float> rnd;  // the kind's own draws
  const char* problem;
  const char* answer_line;  // the line's fixed text beside the blank
  const char* revealed;
};

std::vector<float> Draws(std::initializer_list<std::pair<int, int>> value_and_count, int low_of_last = 1) {
  std::vector<float> rnd;
  std::size_t i = 0;
  for (auto [value, count] : value_and_count) {
    ++i;
    rnd.push_back(Rnd(value, count, i == value_and_count.size() ? low_of_last : 1));
  }
  return rnd;
}

TEST(Topic3SquareRootDrill, EdgeCasesOfEachKind) {
  const KindCase cases[] = {
      {1, Draws({{1, 7}, {2, 2}, {11, 5}}, 11), "① x^2=1", "=@1", "x"},
      {1, Draws({{7, 7}, {2, 2}, {12, 5}}, 11), "① y^2=49", "=@7", "y"},
      {1, Draws({{7, 7}, {1, 2}, {14, 5}}, 11), "① N^2=11", "=@!11ﾝ", "N"},
      {2, Draws({{5, 7}, {2, 2}, {1, 5}, {2, 2}}), "② (x+1)^2=25", "=@5", "x+1"},
      {2, Draws({{2, 7}, {1, 2}, {4, 5}, {1, 2}}), "② (x-4)^2=3", "=@!3ﾝ", "x-4"},
      {3, Draws({{4, 7}, {2, 2}, {1, 5}, {1, 2}}), "③ (x-1)^2=16", "x-1=", "@4"},
      {3, Draws({{5, 7}, {1, 2}, {5, 5}, {2, 2}}), "③ (x+5)^2=7", "x+5=", "@!7ﾝ"},
      {4, Draws({{1, 7}, {4, 5}, {2, 2}}), "④ (x-4)^2=2", "x=", "4@!2ﾝ"},
      {4, Draws({{1, 7}, {4, 5}, {1, 2}}), "④ (x+4)^2=2", "x=", "-4@!2ﾝ"},
      {5, Draws({{5, 7}, {2, 5}, {1, 2}}), "⑤ (x+2)^2-7=0", "x=", "-2@!7ﾝ"},
  };
  const char* markers[] = {"", "① ", "② ", "③ ", "④ ", "⑤ "};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    ReplayResult r = RunKind(c.kind, 1, c.rnd, "09:00:00");
    ASSERT_FALSE(r.ReachedErrorScreen());
    auto problems = RevealedProblems(r, markers[c.kind]);
    ASSERT_GE(problems.size(), 1u);
    const auto& g = problems.front();
    EXPECT_EQ(g.front().Get("text"), c.problem);
    std::vector<std::string> lines;
    for (const auto& e : g)
      if (!IsBox(e)) lines.push_back(e.Get("text"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], c.answer_line);
    EXPECT_EQ(Revealed(g), c.revealed);
  }
}

// Free draws at a few clock values: every kind, every problem solved.
TEST(Topic3SquareRootDrill, SeededDrawsAreAllSolved) {
  for (const char* time : {"07:59:13", "11:30:00", "14:45:27"}) {
    SCOPED_TRACE(time);
    std::string keys = kOpenTopic + "1\r";
    for (int kind = 1; kind <= 5; ++kind) {
      for (int i = 0; i < 12; ++i) keys += " 2\r";
      keys += " 1\r";
    }
    ReplayResult r = RunHalvane(keys, time);
    ASSERT_FALSE(r.ReachedErrorScreen());
    KindOneSeen one;
    BinomialSeen two, three, four, five;
    auto k1 = RevealedProblems(r, "① ");
    auto k2 = RevealedProblems(r, "② ");
    auto k3 = RevealedProblems(r, "③ ");
    auto k4 = RevealedProblems(r, "④ ");
    auto k5 = RevealedProblems(r, "⑤ ");
    for (auto* kind : {&k1, &k2, &k3, &k4, &k5}) EXPECT_EQ(kind->size(), 13u);
    for (const auto& g : k1) CheckKindOne(g, one);
    for (const auto& g : k2) CheckKindTwo(g, two);
    for (const auto& g : k3) CheckKindThree(g, three);
    for (const auto& g : k4) CheckRightColumnKind(g, "④ ", 310, four);
    for (const auto& g : k5) CheckRightColumnKind(g, "⑤ ", 470, five);
  }
}

// ---- step 2: (x-d)^2=k^2, four lines that each hold the roots d+k and d-k ----

// The value of a sum of signed whole numbers ("4+3", "-4+3", "7"), or of "@k" as
// the pair +k, -k.
std::vector<int> Values(const std::string& s) {
  int k = 0;
  if (StartsWith(s, "@") && ParseInt(s.substr(1), k)) return {k, -k};
  int total = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t j = s.find_first_of("+-", i + 1);
    int term = 0;
    if (!ParseInt(s.substr(i, j == std::string::npos ? std::string::npos : j - i), term)) return {};
    total += term;
    if (j == std::string::npos) break;
    i = j;
  }
  return {total};
}

// A line of equations "x-3=4,x-3=-4": the values of x it states, in order.
std::vector<int> RootsOfLine(const std::string& line) {
  std::vector<int> roots;
  std::stringstream parts(line);
  for (std::string eq; std::getline(parts, eq, ',');) {
    if (eq.empty()) continue;
    std::size_t eq_sign = eq.find('=');
    if (eq_sign == std::string::npos) return {};
    const std::string left = eq.substr(0, eq_sign);
    int shift = 0;
    if (left != "x" && !ParseBinomial(left, shift)) return {};
    for (int v : Values(eq.substr(eq_sign + 1))) roots.push_back(v - shift);
  }
  return roots;
}

// The texts of each line of the group, joined in the order of x.
std::map<double, std::string> Lines(const std::vector<TraceEvent>& g) {
  std::map<double, std::vector<std::pair<double, std::string>>> by_y;
  for (const auto& e : g) by_y[e.Num("y")].push_back({e.Num("x"), e.Get("text")});
  std::map<double, std::string> out;
  for (auto& [y, pieces] : by_y) {
    std::sort(pieces.begin(), pieces.end());
    for (auto& p : pieces) out[y] += p.second;
  }
  return out;
}

struct IntegerRootsSeen {
  std::set<int> ks;
  std::set<int> ds;
};

void CheckIntegerRoots(const std::vector<TraceEvent>& g, IntegerRootsSeen& seen) {
  SCOPED_TRACE(Where(g));
  ASSERT_EQ(g.front().Num("x"), 44);
  ASSERT_EQ(g.front().Num("y"), 110);
  int shift = 0, n = 0;
  ParseBinomialProblem(g.front(), "⑦ ", shift, n);
  ASSERT_TRUE(IsPerfectSquare(n)) << "step 2's right side is a square";
  const int d = -shift;
  const int k = static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))));
  const std::vector<int> expected = {d + k, d - k};
  auto lines = Lines(g);
  for (double y : {180, 250, 320, 390}) {
    ASSERT_TRUE(lines.count(y)) << "no line at y " << y;
    EXPECT_EQ(RootsOfLine(lines[y]), expected) << "line " << lines[y] << " of " << g.front().Get("text");
    for (const auto& e : g) {
      if (e.Num("y") == y) {
        EXPECT_GE(e.Num("x"), 132) << "the lines stand at x 132";
      }
    }
  }
  seen.ks.insert(k);
  seen.ds.insert(d);
}

TEST(Topic3IntegerRootsDrill, EveryLineHoldsBothRoots) {
  std::vector<float> rnd;
  std::vector<std::pair<int, int>> cases;  // (k, d)
  for (int i = 0; i < 10; ++i) cases.push_back({i % 7 + 1, ShiftOf(i)});
  cases.push_back({3, 3});    // root 0: x=6, x=0
  cases.push_back({3, -3});   // root 0: x=0, x=-6
  cases.push_back({7, -5});   // the widest third line: 7-5, -7-5
  for (auto [k, d] : cases) {
    rnd.push_back(Rnd(k, 7, 1));
    PushShift(rnd, d);
  }
  std::string keys = kOpenTopic + "2\r";
  for (std::size_t i = 0; i < cases.size(); ++i) keys += std::string(9, ' ') + "0\r";
  ReplayResult r = RunHalvane(keys, "09:00:00", rnd);
  ASSERT_FALSE(r.ReachedErrorScreen());
  auto groups = ProblemGroups(PageTexts(r), "⑦ ");
  ASSERT_EQ(groups.size(), cases.size() + 1);  // the last one drawn, not solved
  groups.pop_back();
  IntegerRootsSeen seen;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    CheckIntegerRoots(groups[i], seen);
    int shift = 0, n = 0;
    ParseBinomialProblem(groups[i].front(), "⑦ ", shift, n);
    EXPECT_EQ(-shift, cases[i].second);
    EXPECT_EQ(n, cases[i].first * cases[i].first);
  }
  EXPECT_EQ(seen.ks, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(seen.ds, kAllShifts);
}

// The signed texts of the root line, the root 0 and k = 1, text for text.
TEST(Topic3IntegerRootsDrill, EdgeCasesTextForText) {
  struct {
    int k, d;
    const char* lines[5];  // y 110, 180, 250, 320, 390
  } cases[] = {
      {5, -2, {"⑦ (x+2)^2=25", "x+2=@5", "x+2=5,x+2=-5", "x=5-2,x=-5-2", "x=3,x=-7"}},
      {4, 3, {"⑦ (x-3)^2=16", "x-3=@4", "x-3=4,x-3=-4", "x=4+3,x=-4+3", "x=7,x=-1"}},
      {3, 3, {"⑦ (x-3)^2=9", "x-3=@3", "x-3=3,x-3=-3", "x=3+3,x=-3+3", "x=6,x=0"}},
      {3, -3, {"⑦ (x+3)^2=9", "x+3=@3", "x+3=3,x+3=-3", "x=3-3,x=-3-3", "x=0,x=-6"}},
      {1, 4, {"⑦ (x-4)^2=1", "x-4=@1", "x-4=1,x-4=-1", "x=1+4,x=-1+4", "x=5,x=3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    std::vector<float> rnd = {Rnd(c.k, 7, 1)};
    PushShift(rnd, c.d);
    ReplayResult r = RunHalvane(kOpenTopic + "2\r" + std::string(9, ' ') + "1\r", "09:00:00", rnd);
    auto groups = ProblemGroups(PageTexts(r), "⑦ ");
    ASSERT_EQ(groups.size(), 1u);
    auto lines = Lines(groups[0]);
    const double ys[] = {110, 180, 250, 320, 390};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[ys[i]], c.lines[i]);
  }
}

TEST(Topic3IntegerRootsDrill, SeededDrawsAreAllSolvedWithNineKeys) {
  for (const char* time : {"08:05:40", "12:00:01", "15:20:33"}) {
    SCOPED_TRACE(time);
    std::string keys = kOpenTopic + "2\r";
    for (int i = 0; i < 20; ++i) keys += std::string(9, ' ') + "\r";
    ReplayResult r = RunHalvane(keys, time);
    ASSERT_FALSE(r.ReachedErrorScreen());
    auto groups = ProblemGroups(PageTexts(r), "⑦ ");
    ASSERT_EQ(groups.size(), 21u);
    groups.pop_back();
    IntegerRootsSeen seen;
    for (const auto& g : groups) CheckIntegerRoots(g, seen);
    // Nine key waits for each solved problem, and one for the unsolved last one.
    int any_key_waits = 0;
    for (const auto& e : r.events)
      if (e.type == "keywait" && e.Get("routine") == "WaitForAnyKey") ++any_key_waits;
    EXPECT_EQ(any_key_waits, 20 * 9 + 1);
  }
}

}  // namespace

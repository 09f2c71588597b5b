// Topic 4's random drills, driven through lesson-replay: every problem is read back
// from the trace, line by line, and each line's roots are worked out here on their own
// and compared with the roots of the problem that was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/trace.h"

namespace {

using testing_support::Replay;
using testing_support::ReplayOptions;
using testing_support::ReplayResult;
using testing_support::Segment;
using testing_support::Segments;
using testing_support::TraceEvent;

std::string Repeat(const std::string& keys, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += keys;
  return out;
}

// The value of RND that makes INT(RND*count+low) give `value`.
float RndFor(int value, int count, int low) {
  return (static_cast<float>(value - low) + 0.5f) / static_cast<float>(count);
}

// ---- reading the lines of working back ----

std::u32string Decode(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += cp;
    i += 1 + extra;
  }
  return out;
}

constexpr char32_t kFraction = U'ﾀ';
constexpr char32_t kRootEnd = U'ﾝ';

// Evaluates one side of an equation in the formula markup at a value of x.
class Side {
 public:
  Side(std::u32string text, double x) : s_(std::move(text)), x_(x) {}
  double Value() {
    double v = Sum();
    if (i_ != s_.size()) throw std::runtime_error("unread markup");
    return v;
  }

 private:
  bool At(char32_t c) const { return i_ < s_.size() && s_[i_] == c; }
  // What may follow a factor to multiply it, as in 6x or x(x+1). Not "ﾀ": it also closes
  // a fraction.
  bool StartsFactor() const {
    return i_ < s_.size() &&
           ((s_[i_] >= U'0' && s_[i_] <= U'9') || s_[i_] == U'x' || s_[i_] == U'(' || s_[i_] == U'!');
  }
  double Sum() {
    double v = Product();
    while (At(U'+') || At(U'-')) {
      bool plus = s_[i_++] == U'+';
      double t = Product();
      v = plus ? v + t : v - t;
    }
    return v;
  }
  double Product() {
    double sign = 1;
    while (At(U'+') || At(U'-')) sign *= s_[i_++] == U'-' ? -1 : 1;
    double v = Power();
    while (StartsFactor()) v *= Power();
    return sign * v;
  }
  double Power() {
    double base = Primary();
    while (At(U'^') || At(U'\\')) {
      ++i_;
      base = std::pow(base, Number());
    }
    return base;
  }
  double Number() {
    std::string digits;
    while (i_ < s_.size() && ((s_[i_] >= U'0' && s_[i_] <= U'9') || s_[i_] == U'.'))
      digits += static_cast<char>(s_[i_++]);
    if (digits.empty()) throw std::runtime_error("a number expected");
    return std::stod(digits);
  }
  double Primary() {
    if (At(U'x')) {
      ++i_;
      return x_;
    }
    if (At(U'(')) {
      ++i_;
      double v = Sum();
      Expect(U')');
      return v;
    }
    if (At(U'!')) {
      ++i_;
      double v = Sum();
      Expect(kRootEnd);
      return std::sqrt(v);
    }
    if (At(kFraction)) {
      ++i_;
      double num = Sum();
      Expect(U'/');
      double den = Sum();
      Expect(kFraction);
      return num / den;
    }
    return Number();
  }
  void Expect(char32_t c) {
    if (!At(c)) throw std::runtime_error("markup not closed");
    ++i_;
  }

  std::u32string s_;
  double x_;
  std::size_t i_ = 0;
};

// What a line of working says about x: its roots, or that it holds for every x.
struct LineMeaning {
  bool identity = false;
  std::vector<double> roots;  // sorted
};

void AddRoot(std::vector<double>& roots, double r) {
  for (double have : roots)
    if (std::abs(have - r) < 1e-7) return;
  roots.push_back(r);
}

// One equation "left=right" (no "@"), a polynomial of degree at most 2 in x.
LineMeaning SolveEquation(const std::u32string& eq) {
  std::size_t eqpos = eq.find(U'=');
  if (eqpos == std::u32string::npos) throw std::runtime_error("no '='");
  std::u32string left = eq.substr(0, eqpos), right = eq.substr(eqpos + 1);
  auto f = [&](double x) { return Side(left, x).Value() - Side(right, x).Value(); };
  double c = f(0), a = (f(1) + f(-1)) / 2 - c, b = (f(1) - f(-1)) / 2;
  for (double x : {2.0, -3.0, 5.5})
    if (std::abs(f(x) - (a * x * x + b * x + c)) > 1e-6) throw std::runtime_error("not quadratic");
  LineMeaning m;
  if (std::abs(a) < 1e-9 && std::abs(b) < 1e-9) {
    m.identity = std::abs(c) < 1e-9;
    return m;
  }
  if (std::abs(a) < 1e-9) {
    AddRoot(m.roots, -c / b);
    return m;
  }
  double d = b * b - 4 * a * c;
  if (d < -1e-9) return m;
  d = std::max(d, 0.0);
  AddRoot(m.roots, (-b + std::sqrt(d)) / (2 * a));
  AddRoot(m.roots, (-b - std::sqrt(d)) / (2 * a));
  return m;
}

// A line of working: equations separated by ",", "@" standing for both signs.
LineMeaning Meaning(const std::string& utf8) {
  std::u32string line;
  for (char32_t c : Decode(utf8))
    if (c != U' ' && c != U'　') line += c;
  LineMeaning all;
  all.identity = true;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t comma = line.find(U',', start);
    std::u32string eq = line.substr(start, comma == std::u32string::npos ? std::u32string::npos : comma - start);
    std::vector<std::u32string> variants = {eq};
    std::size_t pm = eq.find(U'@');
    if (pm != std::u32string::npos) {
      variants = {eq, eq};
      variants[0][pm] = U'+';
      variants[1][pm] = U'-';
    }
    for (const auto& v : variants) {
      LineMeaning m = SolveEquation(v);
      all.identity = all.identity && m.identity;
      for (double r : m.roots) AddRoot(all.roots, r);
    }
    if (comma == std::u32string::npos) break;
    start = comma + 1;
  }
  std::sort(all.roots.begin(), all.roots.end());
  return all;
}

testing::AssertionResult HasRoots(const std::string& line, std::vector<double> expected) {
  std::sort(expected.begin(), expected.end());
  LineMeaning m;
  try {
    m = Meaning(line);
  } catch (const std::exception& e) {
    return testing::AssertionFailure() << "cannot read \"" << line << "\": " << e.what();
  }
  bool same = !m.identity && m.roots.size() == expected.size();
  for (std::size_t i = 0; same && i < expected.size(); ++i) same = std::abs(m.roots[i] - expected[i]) < 1e-6;
  if (same) return testing::AssertionSuccess();
  auto f = testing::AssertionFailure() << "\"" << line << "\" has the roots {";
  for (double r : m.roots) f << r << " ";
  f << "}" << (m.identity ? " (holds for every x)" : "") << ", expected {";
  for (double r : expected) f << r << " ";
  return f << "}";
}

// A text of the page: the formula drawer's, or a box's (traced at the box's corner).
bool IsPageText(const TraceEvent& t) {
  const std::string r = t.Get("routine");
  return (r == "DrawMathText" || r == "DrawTextBoxOnLine" || r == "DrawTextBoxAt") && t.Num("y") < testing_support::kPromptBarTop;
}

// What one problem showed: the texts drawn after one number was read and before the next.
struct Problem {
  std::vector<TraceEvent> texts;
  // The visible texts of the page (above the prompt bar) inside [x_from, x_to), joined
  // into lines by y and ordered by x; a blank's circled number gives way to what fills it.
  // Only lines that hold an equation, unless `all`.
  std::vector<std::pair<double, std::string>> Lines(double x_from = 0, double x_to = 1e9, bool all = false) const {
    std::map<double, std::map<double, std::string>> rows;
    for (const TraceEvent& t : texts) {
      double x = t.Num("x"), y = t.Num("y");
      if (!IsPageText(t) || t.Num("colour") == 15 || x < x_from || x >= x_to)
        continue;
      std::string text = t.Get("text");
      if (text == "①" || text == "②" || text == "③") continue;
      rows[y][x] = text;
    }
    std::vector<std::pair<double, std::string>> out;
    for (auto& [y, pieces] : rows) {
      std::string line;
      for (auto& [x, text] : pieces) line += text;
      if (all || line.find('=') != std::string::npos) out.emplace_back(y, line);
    }
    return out;
  }
  // The first text drawn in a region in a colour.
  std::optional<TraceEvent> TextAt(double x0, double y0, double x1, double y1, int colour) const {
    for (const TraceEvent& t : texts)
      if (IsPageText(t) && !t.Get("text").empty() && t.Num("x") >= x0 && t.Num("x") < x1 &&
          t.Num("y") >= y0 && t.Num("y") < y1 && t.Num("colour") == colour)
        return t;
    return std::nullopt;
  }
  bool Shows(const std::string& prefix) const {
    for (const TraceEvent& t : texts)
      if (t.Get("text").rfind(prefix, 0) == 0) return true;
    return false;
  }
};

// The parts of a run between its number reads that drew a text beginning with `label`.
std::vector<Problem> ProblemsLabelled(const ReplayResult& run, const std::string& label) {
  std::vector<Problem> out;
  for (const Segment& s : Segments(run)) {
    Problem p;
    for (const TraceEvent& e : s.events)
      if (e.type == "text") p.texts.push_back(e);
    if (p.Shows(label)) out.push_back(std::move(p));
  }
  return out;
}

int Int(const std::string& s) { return std::stoi(s); }

// Every text drawn hidden (colour 15) is drawn again, visible, with the same text at
// the same place later in the same problem.
void ExpectHiddenPiecesRevealedInPlace(const Problem& p) {
  for (std::size_t i = 0; i < p.texts.size(); ++i) {
    const TraceEvent& h = p.texts[i];
    if (h.Num("colour") != 15 || h.Num("y") >= testing_support::kPromptBarTop || h.Get("routine") != "DrawMathText") continue;
    bool revealed = false;
    for (std::size_t j = i + 1; j < p.texts.size() && !revealed; ++j) {
      const TraceEvent& v = p.texts[j];
      revealed = v.Num("colour") != 15 && v.Get("text") == h.Get("text") && v.Num("x") == h.Num("x") &&
                 v.Num("y") == h.Num("y");
    }
    EXPECT_TRUE(revealed) << "the hidden \"" << h.Get("text") << "\" at (" << h.Get("x") << "," << h.Get("y")
                          << ") is never shown there";
  }
}

ReplayOptions Halvane(const std::string& time) {
  ReplayOptions o;
  o.program = "halvane";
  o.time = time;
  return o;
}

const std::string kEnterTopic = "4\r";
const std::string kLeave = "9\r7\r";

// ---- step ①: completing the square ----

struct SquarePair {
  int q, a;
};

std::vector<SquarePair> AllSquarePairs() {
  std::vector<SquarePair> out;
  for (int q = 1; q <= 9; ++q)
    for (int a = 1; a <= 8; ++a) out.push_back({q, a});
  return out;
}

// The texts of the area figure for one problem: the rectangle's "2ax", the brace over
// it, the right-hand box and the value written under it.
void ExpectFigureTexts(const Problem& p, int kind, const SquarePair& pair) {
  const int two_a = 2 * pair.a, r = pair.q + pair.a * pair.a;
  auto rectangle = p.TextAt(824, 100, 984, 220, 0);
  ASSERT_TRUE(rectangle.has_value());
  EXPECT_EQ(rectangle->Get("text"), std::to_string(two_a) + "x");
  auto brace = p.TextAt(824, 0, 984, 100, 3);
  ASSERT_TRUE(brace.has_value());
  EXPECT_EQ(brace->Get("text"), std::to_string(two_a));
  auto right = p.TextAt(1071, 100, 1151, 220, 0);
  if (kind == 1) {
    EXPECT_FALSE(right.has_value()) << "kind (1) has no right-hand side";
    return;
  }
  ASSERT_TRUE(right.has_value());
  EXPECT_EQ(right->Get("text"), std::to_string(kind == 2 ? r : pair.q));
  if (kind == 3) {
    auto value = p.TextAt(1111, 230, 1112, 231, 5);
    ASSERT_TRUE(value.has_value()) << "q+a^2 at (1111,230)";
    EXPECT_EQ(value->Get("text"), std::to_string(r));
  }
}

// The lines of one problem of step ①, left of the figure.
void ExpectSquareProblem(const Problem& p, int kind, std::optional<SquarePair> pair) {
  std::vector<std::string> work;
  for (auto& [y, text] : p.Lines(0, 616, true))
    if (text.find('=') != std::string::npos || text.rfind("(1) ", 0) == 0) work.push_back(text);
  auto strip = [](std::string s) { return s.substr(s.find(' ') + 1); };
  if (kind == 1) {
    ASSERT_EQ(work.size(), 2u);
    // x^2+2ax+a^2 and =(x+a)^2 on two lines: one identity.
    LineMeaning m = Meaning(strip(work[0]) + work[1]);
    EXPECT_TRUE(m.identity) << work[0] << work[1];
    const std::string two_a = strip(work[0]).substr(4, strip(work[0]).find('x', 3) - 4);
    if (pair) {
      EXPECT_EQ(Int(two_a), 2 * pair->a) << work[0];
    }
    return;
  }
  ASSERT_EQ(work.size(), kind == 2 ? 2u : 3u);
  // The roots of x^2+2ax=q: read from the first line of kind (3), from the drawn pair
  // otherwise; in ordinary draws of kind (2) the first line stands for them.
  std::vector<double> roots;
  if (pair) {
    double a = pair->a, s = std::sqrt(pair->q + a * a);
    roots = {-a + s, -a - s};
  } else {
    roots = Meaning(strip(work[0])).roots;
    ASSERT_EQ(roots.size(), 2u) << work[0];
    // -a±√(q+a^2) with a from 1 to 8 and q from 1 to 9.
    double a = -(roots[0] + roots[1]) / 2, q = std::pow((roots[1] - roots[0]) / 2, 2) - a * a;
    EXPECT_NEAR(a, std::round(a), 1e-6);
    EXPECT_NEAR(q, std::round(q), 1e-4);
    EXPECT_TRUE(a > 0.5 && a < 8.5 && q > 0.5 && q < 9.5) << work[0];
  }
  for (std::size_t i = 0; i < work.size(); ++i) {
    std::string line = i == 0 ? strip(work[i]) : work[i];
    EXPECT_TRUE(HasRoots(line, roots));
  }
  if (kind == 3 && pair) {
    EXPECT_EQ(strip(work[0]), "x^2+" + std::to_string(2 * pair->a) + "x=" + std::to_string(pair->q));
  }
}

TEST(CompleteSquareDrill, EveryPairOfEveryKindWithItsFigure) {
  const auto pairs = AllSquarePairs();
  ReplayOptions o = Halvane("10:20:30");
  o.keys = kEnterTopic + "1\r";
  const int keys_per_problem[] = {8, 8, 12};
  for (int kind = 0; kind < 3; ++kind) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      o.random.push_back(RndFor(pairs[i].q, 9, 1));
      o.random.push_back(RndFor(pairs[i].a, 8, 1));
      // 5 shows the figure with the next problem too.
      o.keys += Repeat(" ", keys_per_problem[kind]) + (i + 1 < pairs.size() ? "5\r" : "1\r");
    }
  }
  o.keys += " " + kLeave;
  ReplayResult run = Replay(o);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  ASSERT_FALSE(run.ReachedErrorScreen());
  for (int kind = 1; kind <= 3; ++kind) {
    SCOPED_TRACE("kind (" + std::to_string(kind) + ")");
    auto problems = ProblemsLabelled(run, "(" + std::to_string(kind) + ") x^2");
    ASSERT_EQ(problems.size(), pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      SCOPED_TRACE("q=" + std::to_string(pairs[i].q) + " a=" + std::to_string(pairs[i].a));
      ExpectSquareProblem(problems[i], kind, pairs[i]);
      ExpectFigureTexts(problems[i], kind, pairs[i]);
    }
  }
}

TEST(CompleteSquareDrill, OrdinaryDrawsAgreeWithTheirOwnLines) {
  ReplayOptions o = Halvane("08:41:17");
  const int problems_per_kind = 40;
  o.keys = kEnterTopic + "1\r";
  const int first_keys[] = {8, 8, 12};
  for (int kind = 0; kind < 3; ++kind) {
    o.keys += Repeat(" ", first_keys[kind]) + "2\r";
    for (int i = 1; i < problems_per_kind; ++i) o.keys += Repeat(" ", 2) + (i + 1 < problems_per_kind ? "\r" : "1\r");
  }
  o.keys += " " + kLeave;
  ReplayResult run = Replay(o);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  for (int kind = 1; kind <= 3; ++kind) {
    auto problems = ProblemsLabelled(run, "(" + std::to_string(kind) + ") x^2");
    ASSERT_EQ(problems.size(), static_cast<std::size_t>(problems_per_kind));
    std::set<std::string> seen;
    for (const Problem& p : problems) {
      ExpectSquareProblem(p, kind, std::nullopt);
      seen.insert(p.Lines(0, 616, true).front().second);
    }
    EXPECT_GT(seen.size(), 5u) << "the draws hardly vary";
  }
}

// The rule line names the x coefficient of the last problem of kind (3).
TEST(CompleteSquareDrill, RuleLineShowsTheLastCoefficient) {
  ReplayOptions o = Halvane("00:00:00");
  o.keys = kEnterTopic + "1\r" + Repeat(" ", 8) + "1\r" + Repeat(" ", 8) + "1\r" + Repeat(" ", 12) + "7\r" +
           Repeat(" ", 2) + "1\r" + " " + kLeave;
  o.random = {RndFor(1, 9, 1), RndFor(1, 8, 1), RndFor(1, 9, 1), RndFor(1, 8, 1),
              RndFor(4, 9, 1), RndFor(3, 8, 1), RndFor(2, 9, 1), RndFor(7, 8, 1)};
  ReplayResult run = Replay(o);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  int rules = 0;
  for (const TraceEvent& t : run.Texts()) {
    if (t.Get("text").rfind("xの係数", 0) != 0) continue;
    ++rules;
    EXPECT_EQ(t.Get("text"), "xの係数14の半分の2乗を両辺にたす。");
    EXPECT_EQ(t.Num("x"), 616);
    EXPECT_EQ(t.Num("y"), 544);
    EXPECT_EQ(t.Num("colour"), 5);
  }
  EXPECT_EQ(rules, 1);
}

// ---- step ③: irrational roots ----

constexpr int kRadicands[] = {2, 3, 5, 6, 7, 10, 11};

void ExpectEquationProblem(const Problem& p, int kind, std::optional<std::pair<int, int>> ra) {
  auto lines = kind == 1 ? p.Lines(0, 616) : p.Lines(616);
  ASSERT_EQ(lines.size(), kind == 1 ? 5u : 6u);
  std::string first = lines[0].second;
  ASSERT_EQ(first.rfind(kind == 1 ? "① " : "② ", 0), 0u) << first;
  first = first.substr(first.find(' ') + 1);
  std::vector<double> roots;
  if (ra) {
    double r = ra->first, a = ra->second, s = std::sqrt(r);
    roots = kind == 1 ? std::vector<double>{-a + s, -a - s} : std::vector<double>{a + s, a - s};
  } else {
    roots = Meaning(first).roots;
    ASSERT_EQ(roots.size(), 2u) << first;
    // ∓a±√r with r from the table and a from 1 to 5.
    double a = (roots[0] + roots[1]) / 2, r = std::pow((roots[1] - roots[0]) / 2, 2);
    EXPECT_NEAR(std::abs(a), std::round(std::abs(a)), 1e-6);
    EXPECT_TRUE(std::find(std::begin(kRadicands), std::end(kRadicands), static_cast<int>(std::lround(r))) !=
                std::end(kRadicands))
        << first;
  }
  EXPECT_TRUE(HasRoots(first, roots));
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_TRUE(HasRoots(lines[i].second, roots));
  ExpectHiddenPiecesRevealedInPlace(p);
}

TEST(CompleteSquareEquationDrill, EveryPairOfBothKinds) {
  std::vector<std::pair<int, int>> pairs;  // (r, a)
  for (int no = 1; no <= 7; ++no)
    for (int a = 1; a <= 5; ++a) pairs.emplace_back(kRadicands[no - 1], a);
  ReplayOptions o = Halvane("13:05:44");
  o.keys = kEnterTopic + "3\r";
  const int keys_per_problem[] = {9, 12};
  for (int kind = 0; kind < 2; ++kind) {
    for (int no = 1; no <= 7; ++no) {
      for (int a = 1; a <= 5; ++a) {
        o.random.push_back(RndFor(no, 7, 1));
        o.random.push_back(RndFor(a, 5, 1));
        bool last = no == 7 && a == 5;
        // A 5 is no figure here: only a new problem.
        o.keys += Repeat(" ", keys_per_problem[kind]) + (last ? "1\r" : (a % 2 ? "5\r" : "\r"));
      }
    }
  }
  o.keys += kLeave;
  ReplayResult run = Replay(o);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  for (int kind = 1; kind <= 2; ++kind) {
    auto problems = ProblemsLabelled(run, kind == 1 ? "① x^2" : "② x^2");
    ASSERT_EQ(problems.size(), pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " r=" + std::to_string(pairs[i].first) +
                   " a=" + std::to_string(pairs[i].second));
      ExpectEquationProblem(problems[i], kind, pairs[i]);
    }
  }
}

TEST(CompleteSquareEquationDrill, OrdinaryDraws) {
  ReplayOptions o = Halvane("21:13:08");
  o.keys = kEnterTopic + "3\r" + Repeat(Repeat(" ", 9) + "0\r", 29) + Repeat(" ", 9) + "1\r" +
           Repeat(Repeat(" ", 12) + "\r", 29) + Repeat(" ", 12) + "1\r" + kLeave;
  ReplayResult run = Replay(o);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  for (int kind = 1; kind <= 2; ++kind) {
    auto problems = ProblemsLabelled(run, kind == 1 ? "① x^2" : "② x^2");
    ASSERT_EQ(problems.size(), 30u);
    for (const Problem& p : problems) ExpectEquationProblem(p, kind, std::nullopt);
  }
}

// ---- step ④: whole-number roots ----

void ExpectIntegerRootsProblem(const Problem& p, std::optional<std::pair<int, int>> ak) {
  auto lines = p.Lines();
  ASSERT_EQ(lines.size(), 6u);
  std::vector<double> roots;
  if (ak) {
    roots = {static_cast<double>(ak->second - ak->first), static_cast<double>(-ak->second - ak->first)};
  } else {
    roots = Meaning(lines[0].second).roots;
    ASSERT_EQ(roots.size(), 2u) << lines[0].second;
    for (double r : roots) EXPECT_NEAR(r, std::round(r), 1e-9) << lines[0].second;
  }
  for (auto& [y, text] : lines) EXPECT_TRUE(HasRoots(text, roots)) << "y " << y;
  ExpectHiddenPiecesRevealedInPlace(p);
}

TEST(CompleteSquareIntegerRootsDrill, EveryPair) {
  std::vector<std::pair<int, int>> pairs;  // (a, k)
  ReplayOptions o = Halvane("07:00:59");
  o.keys = kEnterTopic + "4\r";
  for (int magnitude = 1; magnitude <= 6; ++magnitude)
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 9; ++k) {
        pairs.emplace_back(p == 1 ? -magnitude : magnitude, k);
        o.random.push_back(RndFor(magnitude, 6, 1));
        o.random.push_back(RndFor(p, 2, 1));
        o.random.push_back(RndFor(k, 9, 1));
      }
  for (std::size_t i = 0; i < pairs.size(); ++i) o.keys += Repeat(" ", 13) + (i + 1 < pairs.size() ? "2\r" : "1\r");
  o.keys += " " + kLeave;
  ReplayResult run = Replay(o);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto problems = ProblemsLabelled(run, " x^2");
  ASSERT_EQ(problems.size(), pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    SCOPED_TRACE("a=" + std::to_string(pairs[i].first) + " k=" + std::to_string(pairs[i].second));
    ExpectIntegerRootsProblem(problems[i], pairs[i]);
  }
  bool textbook = false;
  for (const TraceEvent& t : run.Texts())
    textbook = textbook || (t.Get("text") == "教科書P77 問4と問5　をしなさい。" && t.Num("y") == 570);
  EXPECT_TRUE(textbook);
}

TEST(CompleteSquareIntegerRootsDrill, OrdinaryDraws) {
  ReplayOptions o = Halvane("16:44:02");
  o.keys = kEnterTopic + "4\r" + Repeat(Repeat(" ", 13) + "3\r", 59) + Repeat(" ", 13) + "1\r" + " " + kLeave;
  ReplayResult run = Replay(o);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto problems = ProblemsLabelled(run, " x^2");
  ASSERT_EQ(problems.size(), 60u);
  for (const Problem& p : problems) ExpectIntegerRootsProblem(p, std::nullopt);
}

// ---- the worked examples, line by line as drawn ----

// The lines of one problem left of x `x_to` from y 90 down, answers revealed.
std::vector<std::string> ShownLines(const Problem& p, double x_from, double x_to) {
  std::vector<std::string> out;
  for (auto& [y, text] : p.Lines(x_from, x_to, true))
    if (y >= 90) out.push_back(text);
  return out;
}

struct WorkedExample {
  std::string label;  // what the problem's first line begins with
  double x_from, x_to;
  std::vector<std::string> lines;
};

// Runs the keys with the draws given and checks the problems labelled in order.
void ExpectWorkedExamples(const std::string& keys, const std::vector<float>& random,
                          const std::vector<WorkedExample>& examples) {
  ReplayOptions o = Halvane("00:00:00");
  o.keys = keys;
  o.random = random;
  ReplayResult run = Replay(o);
  ASSERT_FALSE(run.ReachedErrorScreen());
  std::map<std::string, std::size_t> next;
  for (const WorkedExample& e : examples) {
    SCOPED_TRACE(e.lines.front());
    auto problems = ProblemsLabelled(run, e.label);
    std::size_t& i = next[e.label];
    ASSERT_LT(i, problems.size());
    EXPECT_EQ(ShownLines(problems[i++], e.x_from, e.x_to), e.lines);
  }
}

// q = 5, a = 3 in every kind: each kind worked through with these numbers, answers in
// their boxes.
TEST(CompleteSquareDrill, WorkedExampleOfEveryKind) {
  const float q = RndFor(5, 9, 1), a = RndFor(3, 8, 1);
  ExpectWorkedExamples(kEnterTopic + "1\r" + Repeat(" ", 8) + "1\r" + Repeat(" ", 8) + "1\r" + Repeat(" ", 12) + "1\r",
                       {q, a, q, a, q, a},
                       {
                           {"(1) x^2", 0, 616, {"(1) x^2+6x+9", "=(x+3)^2"}},
                           {"(2) x^2", 0, 616, {"(2) x^2+6x+9=14", "(x+3)^2=14"}},
                           {"(3) x^2", 0, 616, {"(3) x^2+6x=5", "x^2+6x+9=5+9", "(x+3)^2=14"}},
                       });
}

// A negative right side keeps its sign, a positive one needs none; a negative constant
// of kind ② keeps its "-", a positive one gets "+".
TEST(CompleteSquareEquationDrill, WorkedExamplesWithTheirSigns) {
  auto r = [](int no) { return RndFor(no, 7, 1); };  // 2 is row 1, 5 row 3
  auto a = [](int v) { return RndFor(v, 5, 1); };
  ExpectWorkedExamples(
      kEnterTopic + "3\r" + Repeat(" ", 9) + "\r" + Repeat(" ", 9) + "1\r" + Repeat(" ", 12) + "\r" +
          Repeat(" ", 12) + "1\r",
      {r(1), a(5), r(1), a(1), r(1), a(1), r(3), a(3)},
      {
          {"① x^2", 0, 616, {"① x^2+10x=-23", "x^2+10x+25=-23+25", "(x+5)^2=2", "x+5=@!2ﾝ", "x=-5@!2ﾝ"}},
          {"① x^2", 0, 616, {"① x^2+2x=1", "x^2+2x+1=1+1", "(x+1)^2=2", "x+1=@!2ﾝ", "x=-1@!2ﾝ"}},
          {"② x^2", 616, 1e9,
           {"② x^2-2x-1=0", "x^2-2x=1", "x^2-2x+1=1+1", "(x-1)^2=2", "x-1=@!2ﾝ", "x=1@!2ﾝ"}},
          {"② x^2", 616, 1e9,
           {"② x^2-6x+4=0", "x^2-6x=-4", "x^2-6x+9=-4+9", "(x-3)^2=5", "x-3=@!5ﾝ", "x=3@!5ﾝ"}},
      });
}

// A negative a has no "+" in the bracket and its opposite gets one; a right side or a
// root of 0 is written as 0.
TEST(CompleteSquareIntegerRootsDrill, WorkedExamplesWithTheirSigns) {
  auto draw = [](int a, int k) {
    return std::vector<float>{RndFor(std::abs(a), 6, 1), RndFor(a < 0 ? 1 : 2, 2, 1), RndFor(k, 9, 1)};
  };
  std::vector<float> random;
  for (auto [a, k] : {std::pair{-2, 5}, std::pair{3, 3}, std::pair{-4, 4}}) {
    auto d = draw(a, k);
    random.insert(random.end(), d.begin(), d.end());
  }
  ExpectWorkedExamples(
      kEnterTopic + "4\r" + Repeat(Repeat(" ", 13) + "\r", 2) + Repeat(" ", 13) + "1\r", random,
      {
          {" x^2", 0, 1e9, {" x^2-4x=21", "x^2-4x+4=21+4", "(x-2)^2=25", "x-2=@5", "x=5+2,x=-5+2", "x=7,x=-3"}},
          {" x^2", 0, 1e9, {" x^2+6x=0", "x^2+6x+9=0+9", "(x+3)^2=9", "x+3=@3", "x=3-3,x=-3-3", "x=0,x=-6"}},
          {" x^2", 0, 1e9,
           {" x^2-8x=0", "x^2-8x+16=0+16", "(x-4)^2=16", "x-4=@4", "x=4+4,x=-4+4", "x=8,x=0"}},
      });
}

// The last row keeps 27 units after the first root before ",x=": one digit (27) and two.
TEST(CompleteSquareIntegerRootsDrill, SpaceAfterTheFirstRoot) {
  ReplayOptions o = Halvane("00:00:00");
  o.keys = kEnterTopic + "4\r" + Repeat(" ", 13) + "\r" + Repeat(" ", 13) + "1\r";
  // a = -2, k = 5: root 7; a = -6, k = 9: root 15.
  o.random = {RndFor(2, 6, 1), RndFor(1, 2, 1), RndFor(5, 9, 1), RndFor(6, 6, 1), RndFor(1, 2, 1), RndFor(9, 9, 1)};
  ReplayResult run = Replay(o);
  auto problems = ProblemsLabelled(run, " x^2");
  ASSERT_EQ(problems.size(), 2u);
  const std::pair<std::string, int> roots[] = {{"7", 1}, {"15", 2}};
  for (std::size_t i = 0; i < 2; ++i) {
    auto root = problems[i].TextAt(0, 440, 616, 441, 5);
    std::optional<TraceEvent> after;
    for (const TraceEvent& t : problems[i].texts)
      if (t.Get("text") == ",x=" && t.Num("y") == 440) after = t;
    ASSERT_TRUE(root && after);
    EXPECT_EQ(root->Get("text"), roots[i].first);
    EXPECT_EQ(after->Num("x"), root->Num("x") + 27 * roots[i].second + 27);
  }
}

// The reader of the lines itself, on lines whose roots are known by heart.
TEST(Topic4LineReader, ReadsTheFormsTheDrillsDraw) {
  EXPECT_TRUE(HasRoots("x^2+10x=-23", {-5 + std::sqrt(2.0), -5 - std::sqrt(2.0)}));
  EXPECT_TRUE(HasRoots("(x-2)^2=25", {7, -3}));
  EXPECT_TRUE(HasRoots("x=5+2,x=-5+2", {7, -3}));
  EXPECT_TRUE(HasRoots("x+3=@!5ﾝ", {-3 + std::sqrt(5.0), -3 - std::sqrt(5.0)}));
  EXPECT_TRUE(HasRoots("x=ﾀ-3@!5ﾝ/2ﾀ", {(-3 + std::sqrt(5.0)) / 2, (-3 - std::sqrt(5.0)) / 2}));
  EXPECT_FALSE(HasRoots("x+3=@!6ﾝ", {-3 + std::sqrt(5.0), -3 - std::sqrt(5.0)}));
  EXPECT_TRUE(Meaning("x^2+6x+9=(x+3)^2").identity);
  EXPECT_FALSE(Meaning("x^2+6x+8=(x+3)^2").identity);
}

}  // namespace

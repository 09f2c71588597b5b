// The fixed answer pages of topics 1 to 3 checked as mathematics: every equation a page
// shows holds at the roots the page finds, the roots are those of the problem, and the
// answer it gives solves the word problem.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/lessons/applications/corrimel_trace.h"

namespace {

using corrimel_test::Keys;
using corrimel_test::RunCorrimel;
using corrimel_test::Segments;

// Evaluates one side of an equation in the markup: numbers, one letter for the unknown
// (x unless told), + - *, brackets, implicit products and "^" with a digit. nullopt when
// the text is not such an expression.
class Expression {
 public:
  Expression(const std::string& text, double x, char unknown = 'x') : s_(text), x_(x), unknown_(unknown) {}
  std::optional<double> Value() {
    auto v = Sum();
    if (!v || pos_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  std::optional<double> Sum() {
    double sign = 1;
    if (Peek() == '-') {
      ++pos_;
      sign = -1;
    }
    auto v = Product();
    if (!v) return std::nullopt;
    double total = sign * *v;
    while (Peek() == '+' || Peek() == '-') {
      const char op = s_[pos_++];
      auto w = Product();
      if (!w) return std::nullopt;
      total += op == '+' ? *w : -*w;
    }
    return total;
  }
  std::optional<double> Product() {
    auto v = Power();
    if (!v) return std::nullopt;
    double total = *v;
    for (;;) {
      if (Peek() == '*') {
        ++pos_;
      } else if (!(Peek() == '(' || Peek() == unknown_ || std::isdigit(static_cast<unsigned char>(Peek())))) {
        break;
      }
      auto w = Power();
      if (!w) return std::nullopt;
      total *= *w;
    }
    return total;
  }
  std::optional<double> Power() {
    auto v = Atom();
    if (!v) return std::nullopt;
    if (Peek() == '^') {
      ++pos_;
      if (!std::isdigit(static_cast<unsigned char>(Peek()))) return std::nullopt;
      return std::pow(*v, s_[pos_++] - '0');
    }
    return v;
  }
  std::optional<double> Atom() {
    if (Peek() == unknown_) {
      ++pos_;
      return x_;
    }
    if (Peek() == '(') {
      ++pos_;
      auto v = Sum();
      if (!v || Peek() != ')') return std::nullopt;
      ++pos_;
      return v;
    }
    std::size_t start = pos_;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
    if (start == pos_) return std::nullopt;
    return std::stod(s_.substr(start, pos_ - start));
  }
  char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

  std::string s_;
  double x_;
  char unknown_;
  std::size_t pos_ = 0;
};

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == at) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// Every side of an equation text at x, or nothing when the text is not an equation in x
// (words, units, ±, continuation lines).
std::optional<std::vector<double>> Sides(const std::string& text, double x, char unknown = 'x') {
  if (text.find('=') == std::string::npos || text.front() == '+') return std::nullopt;
  std::vector<double> values;
  for (const std::string& side : Split(text, '=')) {
    auto v = Expression(side, x, unknown).Value();
    if (!v) return std::nullopt;
    values.push_back(*v);
  }
  return values;
}

struct Page {
  const char* keys;             // from the main menu into the step
  int waits;                    // the step's key waits
  std::vector<double> roots;    // the roots the page finds
  const char* roots_text;       // how the page shows them
  int min_equations;            // equations in x the page shows at least
};

const Page kPages[] = {
    {"1\\r1\\r", 34, {20, 1}, "x=20,x=1", 9},
    {"1\\r2\\r", 8, {20, 1}, "x=20,x=1", 0},
    {"2\\r1\\r", 19, {4, -7}, "x=4,x=-7", 3},
    {"2\\r2\\r", 13, {11, -11}, "x=@11", 3},
    {"3\\r1\\r", 28, {10, -2}, "x=10,x=-2", 6},
    {"3\\r2\\r", 19, {4, 16}, "x=4,x=16", 4},
};

TEST(CorrimelAnswerPages, EveryEquationShownHoldsAtTheRootsFound) {
  for (const Page& page : kPages) {
    SCOPED_TRACE(page.keys);
    auto r = RunCorrimel(std::string(page.keys) + Keys(page.waits) + "3\\r8\\r");
    ASSERT_EQ(r.status, 0) << r.stderr_text;
    const auto step = Segments(r)[2];
    EXPECT_TRUE(step.Has(page.roots_text));
    int equations = 0;
    for (const auto& t : step.texts) {
      const std::string text = t.Get("text");
      if (!Sides(text, 0)) continue;
      ++equations;
      for (double root : page.roots) {
        const auto sides = *Sides(text, root);
        for (double side : sides) EXPECT_NEAR(side, sides.front(), 1e-9) << text << " at x=" << root;
      }
    }
    EXPECT_GE(equations, page.min_equations);
  }
}

// The answers, against the word problems solved in the test by search.
TEST(CorrimelAnswerPages, AnswersSolveTheWordProblems) {
  // Paths x m wide crossing a field of 10 m by 11 m leave 90 m^2; 0 < x < 10.
  std::vector<int> paths;
  for (int x = 1; x < 10; ++x)
    if ((11 - x) * (10 - x) == 90) paths.push_back(x);
  EXPECT_EQ(paths, std::vector<int>{1});
  // Two integers differing by 3 whose product is 28: the smaller ones.
  std::vector<int> smaller;
  for (int x = -100; x <= 100; ++x)
    if (x * (x + 3) == 28) smaller.push_back(x);
  EXPECT_EQ(smaller, (std::vector<int>{-7, 4}));
  // Three consecutive integers whose squares add up to 365: the middle ones.
  std::vector<int> middle;
  for (int x = -100; x <= 100; ++x)
    if ((x - 1) * (x - 1) + x * x + (x + 1) * (x + 1) == 365) middle.push_back(x);
  EXPECT_EQ(middle, (std::vector<int>{-11, 11}));
  // A sheet x by x+4 cm, 3 cm corners cut, box of 96 cm^3; the base needs x > 6.
  std::vector<int> sheets;
  for (int x = 7; x < 100; ++x)
    if (3 * (x - 6) * (x + 4 - 6) == 96) sheets.push_back(x);
  EXPECT_EQ(sheets, std::vector<int>{10});
  // A 20 cm square folded into a box x cm high whose bottom, (10-x) by (20-2x) as the
  // figure measures it, has 72 cm^2; 0 < x < 10.
  std::vector<int> heights;
  for (int x = 1; x < 10; ++x)
    if ((10 - x) * (20 - 2 * x) == 72) heights.push_back(x);
  EXPECT_EQ(heights, std::vector<int>{4});

  struct Shown {
    const char* keys;
    int waits;
    const char* answer;
  };
  const Shown shown[] = {
      {"1\\r1\\r", 34, "答　1m"},
      {"2\\r1\\r", 19, "答 -7と-4,4と7"},
      {"2\\r2\\r", 13, "答 -12と-11と-10"},
      {"3\\r1\\r", 28, "答 10cm"},
      {"3\\r2\\r", 19, "答 4cm"},
  };
  for (const Shown& s : shown) {
    auto r = RunCorrimel(std::string(s.keys) + Keys(s.waits) + "3\\r8\\r");
    ASSERT_EQ(r.status, 0) << r.stderr_text;
    const auto segments = Segments(r);  // Find points into it: it must outlive `answer`
    const auto* answer = segments[2].Find(s.answer);
    ASSERT_NE(answer, nullptr) << s.answer;
    EXPECT_EQ(answer->Num("colour"), 5) << s.answer;
  }
}

// ---- the worked lines of topic 4 and of the chapter pages ----

// An item's label "(1)" and the blank after it, which stand before its first equation.
std::string WithoutItemLabel(std::string text) {
  if (text.size() >= 3 && text[0] == '(' && std::isdigit(static_cast<unsigned char>(text[1])) && text[2] == ')')
    text.erase(0, 3);
  for (const std::string blank : {" ", "　"})
    if (text.rfind(blank, 0) == 0) text.erase(0, blank.size());
  return text;
}

struct WorkedPage {
  std::string keys;  // from start-up through the page to the end item
  char unknown;
  // The solutions of each item of the page: every equation in the unknown that the page
  // shows must hold at all the solutions of one of its items.
  std::vector<std::vector<double>> items;
  int min_equations;
};

TEST(CorrimelAnswerPages, WorkedLinesOfTopic4AndTheChapterPagesHoldAtTheirSolutions) {
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r5 = std::sqrt(5.0), r7 = std::sqrt(7.0);
  const std::string a = "5\\r", b = "6\\r";
  const WorkedPage pages[] = {
      {"4\\r1\\r1" + Keys(22) + "3\\r8\\r", 'x', {{3 + r3, 3 - r3}}, 4},
      {"4\\r2\\r" + Keys(5) + "1" + Keys(18) + "3\\r8\\r", 'x', {{4 + r2, 4 - r2}}, 4},
      {a + "2\\r7\\r8\\r", 'x', {{2 * r2, -2 * r2}, {2, -5}}, 2},
      {a + "3\\r" + Keys(2) + "7\\r8\\r", 'x', {{2 * r3, -2 * r3}, {r5 / 4, -r5 / 4}, {3 + r7, 3 - r7}, {-5, 1}}, 6},
      {a + "4\\r7\\r8\\r", 'x', {{8, -2.5}, {0, 15}, {5, -1}, {6}, {-9, 3}, {-13, -2}}, 13},
      {a + "5\\r" + Keys(11) + "7\\r8\\r", 'n', {{9, -6}}, 3},
      {a + "6\\r" + Keys(21) + "7\\r8\\r", 'x', {{8 + 2 * r2, 8 - 2 * r2}}, 7},
      {b + "1\\r" + Keys(1) + "4\\r8\\r", 'x', {{2, -1}, {(5 + 5 * r5) / 2, (5 - 5 * r5) / 2}, {4, -2}, {-1, -3}}, 10},
      {b + "1\\r" + Keys(1) + "4\\r8\\r", 'M', {{0, -2}}, 2},
      {b + "2\\r" + Keys(1) + "4\\r8\\r", 'a', {{-2}}, 3},
      {b + "2\\r" + Keys(1) + "4\\r8\\r", 'x', {{-5, 6}}, 1},
      {b + "3\\r" + Keys(5) + "4\\r8\\r", 'a', {{3, -5}}, 2},
  };
  for (const WorkedPage& page : pages) {
    SCOPED_TRACE(page.keys);
    auto r = RunCorrimel(page.keys);
    ASSERT_EQ(r.status, 0) << r.stderr_text;
    int equations = 0;
    const auto segments = Segments(r);
    for (const auto& t : segments[2].texts) {
      const std::string text = WithoutItemLabel(t.Get("text"));
      if (text.find(page.unknown) == std::string::npos || !Sides(text, 0, page.unknown)) continue;
      ++equations;
      bool holds = false;
      for (const auto& solutions : page.items) {
        bool all = true;
        for (double root : solutions) {
          const auto sides = *Sides(text, root, page.unknown);
          for (double side : sides) all = all && std::abs(side - sides.front()) < 1e-9;
        }
        holds = holds || all;
      }
      EXPECT_TRUE(holds) << text;
    }
    EXPECT_GE(equations, page.min_equations);
  }
}

// Chapter A page 1 substitutes x = -2 into the left sides: each chain of equal signs in
// its arithmetic must hold.
TEST(CorrimelAnswerPages, SubstitutionsOfChapterAPage1Compute) {
  auto r = RunCorrimel("5\\r1\\r7\\r8\\r");
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  const std::string left = "左辺=";
  int chains = 0;
  const auto segments = Segments(r);
  for (const auto& t : segments[2].texts) {
    std::string text = t.Get("text");
    if (text.rfind(left, 0) != 0) continue;
    text.erase(0, left.size());
    for (const std::string right : {"≠右辺", "=右辺"})
      if (text.size() > right.size() && text.compare(text.size() - right.size(), right.size(), right) == 0)
        text.erase(text.size() - right.size());
    const auto sides = Sides(text, 0);
    ASSERT_TRUE(sides) << text;
    ++chains;
    for (double side : *sides) EXPECT_EQ(side, sides->front()) << text;
  }
  EXPECT_EQ(chains, 4);
}

}  // namespace

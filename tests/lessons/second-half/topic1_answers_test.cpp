// The fixed answer pages of the factoring topic: every equation a page shows is solved
// by the roots it reveals, and by no other number.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/lessons/second-half/tessaro_trace.h"

namespace tessaro_test {
namespace {

std::string StripBlanks(std::string s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == ' ') {
      ++i;
    } else if (s.compare(i, 3, "　") == 0) {
      i += 3;
    } else {
      out += s[i++];
    }
  }
  return out;
}

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t pos = 0;
  for (;;) {
    std::size_t at = text.find(by, pos);
    parts.push_back(text.substr(pos, at - pos));
    if (at == std::string::npos) return parts;
    pos = at + by.size();
  }
}

// The x^2 coefficient of an equation's residual (0 for a linear one).
double Degree2Coefficient(const std::string& equation) {
  auto q0 = Residual(equation, 0), q1 = Residual(equation, 1), q2 = Residual(equation, -1);
  return (*q1 + *q2) / 2 - *q0;
}

// Walks a page: the equations since the last revealed roots must all be solved by them
// (a quadratic by exactly them, a linear one by one of them). Returns how many root
// lines were checked.
int CheckPage(const Segment& page) {
  std::vector<std::string> equations;
  int checked = 0;
  for (const TraceEvent& t : page.texts) {
    const std::string text = StripBlanks(t.Get("text"));
    if (t.Num("colour") == 5) {
      std::vector<double> roots = Roots(text);
      if (roots.empty()) continue;
      ++checked;
      for (const std::string& eq : equations) {
        if (Degree2Coefficient(eq) != 0) {
          ExpectRootsSolve(eq, roots);
        } else {
          bool solved = false;
          for (double r : roots) solved = solved || std::abs(*Residual(eq, r)) < 1e-9;
          EXPECT_TRUE(solved) << eq << " solved by none of " << text;
        }
      }
      equations.clear();
      continue;
    }
    for (const std::string& part : Split(text, "または")) {
      if (Residual(part, 0).has_value()) equations.push_back(part);
    }
  }
  EXPECT_TRUE(equations.empty()) << "equations after the last roots";
  return checked;
}

struct PageCase {
  const char* step;
  int key_waits;
  int root_lines;
};

TEST(FactoringAnswerPages, EveryShownEquationIsSolvedByItsRevealedRoots) {
  const PageCase cases[] = {{"3", 9, 4}, {"5", 23, 10}, {"6", 6, 1}, {"7", 5, 2}};
  for (const PageCase& c : cases) {
    SCOPED_TRACE(std::string("step ") + c.step);
    std::vector<Segment> seg = Segments(RunTessaro("1\\r" + std::string(c.step) + "\\r" + Keys(c.key_waits)));
    ASSERT_EQ(seg.size(), 3u);
    EXPECT_EQ(seg[2].key_waits, c.key_waits);
    EXPECT_EQ(CheckPage(seg[2]), c.root_lines);
  }
}

TEST(FactoringAnswerPages, ReadBackCatchesAWrongRoot) {
  // The check itself: a wrong or missing root is noticed.
  Segment page;
  TraceEvent eq, roots;
  eq.type = roots.type = "text";
  eq.fields = {{"text", "x^2-6x+8=0"}, {"colour", "0"}};
  roots.fields = {{"text", "x=2,x=5"}, {"colour", "5"}};
  page.texts = {eq, roots};
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    CheckPage(page);
  }
  EXPECT_GT(failures.size(), 0);
}

TEST(FactoringAnswerPages, Exercise1RevealsItsRowsInGroups) {
  std::vector<Segment> seg = Segments(RunTessaro("1\\r3\\r" + Keys(9)));
  const Segment& page = seg[2];
  // Rows before the first key: heading, label and equation of (1).
  struct Row {
    const char* text;
    double x, y, colour;
  };
  const Row rows[] = {
      {"問１ 解答", 121, 20, 7},         {"(1)", 40, 90, 3},   {"(x-2)(x+4)=0", 121, 90, 0},
      {"(3)", 560, 60, 3},              {"x(x-5)=0", 641, 60, 0},
      {"(4)", 560, 230, 3},             {"(x+1)(2x-1)=0", 641, 230, 0},
      {"      　　　 2x=1", 587, 330, 0}, {"x=-1,x=ﾀ1/2ﾀ", 641, 410, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const TraceEvent* t = nullptr;
    for (const TraceEvent& e : page.texts)
      if (e.Get("text") == row.text) t = &e;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Num("x"), row.x);
    EXPECT_EQ(t->Num("y"), row.y);
    EXPECT_EQ(t->Num("colour"), row.colour);
  }
}

}  // namespace
}  // namespace tessaro_test

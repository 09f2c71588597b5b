// Steps ⑥ to ⑪ of topic 5: the reduce-roots and rational-roots drills row by row and
// over many draws, and the answer pages' answers against their equations.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "lessons/first-half/topic5.h"
#include "tests/lessons/first-half/topic5_test_helpers.h"

namespace {

using testing_support::ReplayResult;
using testing_support::TraceEvent;
using namespace topic5_test;

TEST(ReduceRootsDrill, EveryLineTakesTheRootsAndTheLastIsInLowestTerms) {
  const int problems = 40;
  auto segments = RunFormulaDrill("8", 16, problems, "reduce");
  ASSERT_EQ(segments.size(), 2u + problems + 1);
  for (int i = 0; i < problems; ++i) {
    SCOPED_TRACE("problem " + std::to_string(i + 1));
    const auto& segment = segments[static_cast<std::size_t>(2 + i)];
    EXPECT_EQ(segment.key_waits, 16);
    RevealedProblem p = ReadCheckedProblem(segment, i, halvane::ReduceProblemTable);
    auto [a, b, c] = p.coefficients;
    EXPECT_EQ(p.equation.Num("x"), 88);
    const auto roots = Roots(a, b, c);
    EXPECT_EQ(p.equals.Get("text"), " =");
    EXPECT_EQ(p.equals.Num("y"), 380);

    ASSERT_EQ(p.after.size(), 4u);
    for (const auto& line : p.after) ExpectSameValues(MarkupValue::Of(line.Get("text")), roots, line.Get("text"));
    // Line 1 goes on at the evaluated numerator's height; lines 2 to 4 stand 110 below.
    EXPECT_EQ(p.after[0].Num("y"), 370);
    for (int l = 1; l < 4; ++l) EXPECT_EQ(p.after[static_cast<std::size_t>(l)].Num("y"), 480);
    EXPECT_EQ(p.after[3].Num("colour"), 5);

    auto [k, m] = SimplifiedRoot(b * b - 4 * a * c);
    const int g = std::gcd(std::gcd(2 * a, std::abs(b)), k);
    std::smatch match;
    const std::string line3 = p.after[2].Get("text");
    ASSERT_TRUE(std::regex_match(line3, match, std::regex("=" + kFrac + "(\\d+)\\((.*)\\)/(\\d+)" + kFrac)))
        << line3;
    EXPECT_EQ(std::stoi(match[1]), g);
    EXPECT_EQ(std::stoi(match[3]), 2 * a);

    // The last line: -b/g ± (k/g)√m over 2a/g, with no 1 before the root and no fraction
    // when 2a/g is 1.
    const int d = 2 * a / g, kg = k / g, bg = -b / g;
    EXPECT_EQ(std::gcd(std::gcd(d, std::abs(bg)), kg), 1);
    std::string numerator = std::to_string(bg) + "@" + (kg == 1 ? "" : std::to_string(kg)) + "!" + std::to_string(m) + kRootEnd;
    EXPECT_EQ(p.after[3].Get("text"), d == 1 ? "=" + numerator : "=" + kFrac + numerator + "/" + std::to_string(d) + kFrac);
    if (i == 1) {
      EXPECT_EQ(p.after[3].Get("text"), "=-3@!2" + kRootEnd);  // row 2: no fraction left
    }
    if (i == 9) {
      EXPECT_EQ(line3, "=" + kFrac + "2(-2@3!2" + kRootEnd + ")/4" + kFrac);  // row 10: k/g = 3
    }
  }
  auto closing = MathTexts(segments[2 + problems].events);
  ASSERT_FALSE(closing.empty());
  EXPECT_EQ(closing[0].Get("text"), "教科書P76 問3　をしなさい。");
  EXPECT_EQ(closing[0].Num("x"), 50);
  EXPECT_EQ(closing[0].Num("y"), 560);
  EXPECT_EQ(closing[0].Num("colour"), 6);
}

// A root as the drill writes it: a whole number or a fraction in lowest terms, the minus
// before a negative fraction.
void ExpectReducedRoot(const std::string& root) {
  std::smatch m;
  if (std::regex_match(root, m, std::regex("-?\\d+"))) return;
  ASSERT_TRUE(std::regex_match(root, m, std::regex("-?" + kFrac + "(\\d+)/(\\d+)" + kFrac))) << root;
  const int n = std::stoi(m[1]), d = std::stoi(m[2]);
  EXPECT_GE(d, 2) << root;
  EXPECT_EQ(std::gcd(n, d), 1) << root;
}

TEST(RationalRootsDrill, EveryTextTakesTheRootsAndTheAnswerIsReduced) {
  const int problems = 40;
  auto segments = RunFormulaDrill("10", 17, problems, "rational");
  ASSERT_EQ(segments.size(), 2u + problems + 1);
  const std::map<int, std::string> answers_of_rows = {
      {1, "x=4,x=-3"},
      {2, "x=" + kFrac + "3/2" + kFrac + ",x=-" + kFrac + "1/2" + kFrac},
      {6, "x=1,x=-" + kFrac + "7/2" + kFrac},
  };
  for (int i = 0; i < problems; ++i) {
    SCOPED_TRACE("problem " + std::to_string(i + 1));
    const auto& segment = segments[static_cast<std::size_t>(2 + i)];
    EXPECT_EQ(segment.key_waits, 17);
    RevealedProblem p = ReadCheckedProblem(segment, i, halvane::RationalProblemTable);
    auto [a, b, c] = p.coefficients;
    const auto roots = Roots(a, b, c);
    // " =" stands on the "x=" line, level with the first numerator, after the radicand.
    EXPECT_EQ(p.equals.Get("text"), " =");
    EXPECT_EQ(p.equals.Num("y"), 260);
    EXPECT_EQ(p.fractions[0].head.Num("y"), 260);
    EXPECT_GT(p.equals.Num("x"), p.fractions[0].radicand.Num("x"));

    ASSERT_EQ(p.after.size(), 5u);
    for (const auto& t : p.after) ExpectSameValues(MarkupValue::Of(t.Get("text")), roots, t.Get("text"));
    EXPECT_EQ(p.after[0].Num("y"), 370);
    EXPECT_EQ(p.after[3].Num("y"), 480);
    EXPECT_EQ(p.after[4].Num("y"), 480);
    EXPECT_EQ(p.after[2].Num("colour"), 3);
    EXPECT_EQ(p.after[4].Num("colour"), 5);
    const std::string answer = p.after[4].Get("text");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(answer, m, std::regex("x=(.*),x=(.*)"))) << answer;
    ExpectReducedRoot(m[1]);
    ExpectReducedRoot(m[2]);
    if (i < 10 && answers_of_rows.count(i + 1)) {
      EXPECT_EQ(answer, answers_of_rows.at(i + 1));
    }
  }
  auto closing = MathTexts(segments[2 + problems].events);
  ASSERT_FALSE(closing.empty());
  EXPECT_EQ(closing[0].Get("text"), "教科書P80 問4　をしなさい。");
  EXPECT_EQ(closing[0].Num("x"), 88);
  EXPECT_EQ(closing[0].Num("y"), 550);
  EXPECT_EQ(closing[0].Num("colour"), 7);
}

// The answer pages: each shown answer solves its equation, and each page takes its keys.
TEST(QuadraticFormulaAnswerPages, AnswersSolveTheirEquations) {
  struct Answer {
    Coefficients equation;
    std::string text;
  };
  struct Page {
    const char* item;
    int keys;
    std::vector<Answer> answers;
  };
  const std::string F = kFrac, N = kRootEnd;
  const Page pages[] = {
      {"6", 3, {{{3, 7, 1}, " =" + F + "-7@!37" + N + "/6" + F}}},
      {"7", 18, {{{2, -7, 4}, " =" + F + "7@!17" + N + "/4" + F},
                 {{4, 1, -2}, " =" + F + "-1@!33" + N + "/8" + F},
                 {{1, -11, -1}, "=" + F + "11@5!5" + N + "/2" + F},
                 {{5, -5, -1}, " =" + F + "5@3!5" + N + "/10" + F}}},
      {"9", 14, {{{3, 4, -2}, "=" + F + "-2@!10" + N + "/3" + F}, {{2, -4, -5}, "=" + F + "2@!14" + N + "/2" + F}}},
      {"11", 30, {{{2, -7, 3}, "x=3,x=" + F + "1/2" + F},
                  {{3, 2, -8}, "x=" + F + "4/3" + F + ",x=-2"},
                  {{1, 5, -6}, "x=1,x=-6"},
                  {{9, 6, 1}, "x=-" + F + "1/3" + F}}},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(std::string("item ") + page.item);
    // The walk keeps every screen of the pages; here only the last, under the step menu.
    ReplayResult r = RunHalvane(std::string("5\r") + page.item + "\r" + Keys(page.keys), {}, "14:15:16",
                                LastScreenPng(std::string("answers-") + page.item));
    EXPECT_EQ(r.status, 2) << r.stderr_text;  // the keys run out at the step menu
    EXPECT_TRUE(EndsAtStepMenu(r.events));
    auto segments = Segments(r);
    ASSERT_GE(segments.size(), 3u);
    EXPECT_EQ(segments[2].key_waits, page.keys);
    std::vector<std::string> shown;
    for (const auto& t : MathTexts(segments[2].events))
      if (t.Num("colour") == 5) shown.push_back(t.Get("text"));
    ASSERT_EQ(shown.size(), page.answers.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Answer& want = page.answers[i];
      EXPECT_EQ(shown[i], want.text);
      auto [a, b, c] = want.equation;
      auto values = MarkupValue::Of(shown[i]);
      for (double x : values) EXPECT_NEAR(a * x * x + b * x + c, 0, 1e-9) << shown[i];
      // Every root is shown: a double root once, two roots both.
      std::set<long long> distinct;
      for (double x : Roots(a, b, c)) distinct.insert(std::llround(x * 1e9));
      std::set<long long> got;
      for (double x : values) got.insert(std::llround(x * 1e9));
      EXPECT_EQ(got, distinct) << shown[i];
    }
  }
}

}  // namespace

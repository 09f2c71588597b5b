// The drills of topic 5's first part over many problems, read back from the trace and
// checked against the roots worked out here: steps ③, ④ and ⑤.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/first-half/topic5.h"
#include "tests/lessons/first-half/topic5_test_helpers.h"

namespace {

using testing_support::ReplayResult;
using testing_support::TraceEvent;
using namespace topic5_test;

std::string Bracketed(int v) { return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v); }

// The answers filled into boxes: the texts of the last `n` boxes of a pass.
std::vector<std::string> LastAnswers(const std::vector<TraceEvent>& piece, std::size_t n) {
  std::vector<std::string> all;
  for (const auto& t : piece) {
    const std::string routine = t.Get("routine");
    if (t.type == "text" && (routine == "DrawTextBoxAt" || routine == "DrawTextBoxOnLine")) all.push_back(t.Get("text"));
  }
  if (all.size() < n) return {};
  return {all.end() - static_cast<std::ptrdiff_t>(n), all.end()};
}

std::vector<double> Values(const std::string& s) { return MarkupValue::Of(s); }

// Every row of the table forced in turn, then ordinary draws: each problem's fractions
// and result lines are the roots of the equation shown.
TEST(SolveByFormulaDrill, EveryRowAndManyDrawsShowTheRoots) {
  const int problems = 40;
  auto pieces = RunFormulaDrill("5", 14, problems, "solve");
  ASSERT_EQ(pieces.size(), 2u + problems + 3);
  for (int i = 0; i < problems; ++i) {
    SCOPED_TRACE("problem " + std::to_string(i + 1));
    const auto& piece = pieces[static_cast<std::size_t>(2 + i)];
    RevealedProblem p = ReadCheckedProblem(piece, i, halvane::SolveProblemTable);
    auto [a, b, c] = p.coefficients;
    EXPECT_EQ(p.equation.Num("x"), 44);
    const auto roots = Roots(a, b, c);
    EXPECT_EQ(p.equals.Get("text"), "=");
    EXPECT_EQ(p.equals.Num("y"), 360);

    // k = 1: one line in the answer colour; otherwise the line, a key, and k√m.
    const bool simplifies = SimplifiedRoot(b * b - 4 * a * c).first != 1;
    ASSERT_EQ(p.after.size(), simplifies ? 2u : 1u);
    EXPECT_EQ(p.after.back().Num("colour"), 5);
    EXPECT_EQ(p.after.back().Num("y"), simplifies ? 550 : 450);
    for (const auto& line : p.after) ExpectSameValues(Values(line.Get("text")), roots, line.Get("text"));
    if (simplifies) {
      EXPECT_EQ(p.after[0].Num("colour"), 0);
      EXPECT_NE(p.after[1].Get("text").find("@3!5"), std::string::npos);
    }
    EXPECT_EQ(CountKeyWaits(piece), simplifies ? 14 : 13);
  }
  // The closing lines after 1 is typed.
  auto closing = PageTexts(pieces[2 + problems]);
  ASSERT_GE(closing.size(), 2u);
  EXPECT_EQ(closing[0].Get("text"), "教科書P79");
  EXPECT_EQ(closing[1].Get("text"), "問１,問2　をしなさい。");
  EXPECT_EQ(closing[1].Num("x"), 704);
  EXPECT_EQ(closing[1].Num("y"), 570);
}

// Question (1) asks for a, b and c; question (2) for them and the formula's five boxes.
TEST(FillInCoefficientsDrill, BoxesHoldTheCoefficientsAndTheFormula) {
  const int passes = 20;
  std::string keys = "5\r3\r";
  for (int i = 0; i < passes; ++i) keys += Keys(3) + (i + 1 < passes ? "0\r" : "1\r");
  for (int i = 0; i < passes; ++i) keys += Keys(8) + (i + 1 < passes ? "\r" : "1\r");
  keys += "12\r7\r";
  const std::string snapshots = SnapshotDir("fill-in-coefficients").string();
  ReplayResult r = RunHalvane(keys, {}, "09:08:07", "", snapshots);
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  auto pieces = SplitAtNumbers(r.events);
  ASSERT_EQ(pieces.size(), 2u + 2 * passes + 3);
  for (int i = 0; i < 2 * passes; ++i) {
    const bool second = i >= passes;
    SCOPED_TRACE((second ? "question 2, pass " : "question 1, pass ") + std::to_string(i % passes + 1));
    const auto& piece = pieces[static_cast<std::size_t>(2 + i)];
    EXPECT_EQ(CountKeyWaits(piece), second ? 8 : 3);
    TraceEvent equation;
    for (const auto& t : PageTexts(piece))
      if (t.Num("colour") == 3 && t.Get("text").rfind(second ? "(2)" : "(1)", 0) == 0) equation = t;
    EXPECT_EQ(equation.Num("y"), second ? 300 : 105);
    auto [a, b, c] = ParseEquation(equation.Get("text"));
    auto answers = LastAnswers(piece, second ? 8 : 3);
    ASSERT_EQ(answers.size(), second ? 8u : 3u);
    EXPECT_EQ(answers[0], std::to_string(a));
    EXPECT_EQ(answers[1], std::to_string(b));
    EXPECT_EQ(answers[2], std::to_string(c));
    if (second) {
      // ① to ⑤ in the order of their numbers: a, b, b, a, c, negatives in brackets.
      EXPECT_EQ(answers[3], Bracketed(a));
      EXPECT_EQ(answers[4], Bracketed(b));
      EXPECT_EQ(answers[5], Bracketed(b));
      EXPECT_EQ(answers[6], Bracketed(a));
      EXPECT_EQ(answers[7], Bracketed(c));
      std::string formula = kFrac + "-" + answers[4] + "@!" + answers[5] + "^2-4*" + answers[6] + "*" +
                            answers[7] + kRootEnd + "/2*" + answers[3] + kFrac;
      ExpectSameValues(Values(formula), Roots(a, b, c), formula);
    }
  }
}

// The two layouts alternate from layout 1, and start again at 1 on every entry.
TEST(FillInFormulaBlanksDrill, LayoutsAlternateAndFillTheFormula) {
  const int passes = 7;
  std::string keys = "5\r4\r";
  for (int i = 0; i < passes; ++i) keys += Keys(5) + (i + 1 < passes ? "0\r" : "1\r");
  keys += "4\r" + Keys(5) + "1\r12\r7\r";
  const std::string snapshots = SnapshotDir("fill-in-blanks").string();
  ReplayResult r = RunHalvane(keys, {}, "08:07:06", "", snapshots);
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  auto pieces = SplitAtNumbers(r.events);
  ASSERT_EQ(pieces.size(), 2u + passes + 2 + 3);
  std::vector<std::size_t> passes_at;
  for (int i = 0; i < passes; ++i) passes_at.push_back(static_cast<std::size_t>(2 + i));
  passes_at.push_back(static_cast<std::size_t>(2 + passes + 1));
  const int want_layouts[] = {1, 2, 1, 2, 1, 2, 1, 1};
  for (std::size_t n = 0; n < passes_at.size(); ++n) {
    SCOPED_TRACE("pass " + std::to_string(n + 1));
    const auto& piece = pieces[passes_at[n]];
    auto texts = PageTexts(piece);
    TraceEvent equation, x_equals, minus, root;
    for (const auto& t : texts) {
      if (t.Num("colour") == 3 && t.Num("y") == 100) equation = t;
      if (t.Num("colour") == 0 && t.Get("text") == "x=") x_equals = t;
      if (t.Num("colour") == 0 && t.Num("y") == 288 && minus.type.empty()) minus = t;
      if (t.Num("colour") == 0 && (t.Num("y") == 280 || (t.Num("y") == 288 && t.Get("text").rfind("@!", 0) == 0)))
        root = t;
    }
    auto [a, b, c] = ParseEquation(equation.Get("text"));
    const int layout = root.Get("text") == "@! " + kRootEnd ? 2 : 1;
    EXPECT_EQ(layout, want_layouts[n]);
    EXPECT_EQ(CountKeyWaits(piece), layout == 1 ? 5 : 4);
    // The numerator starts where "x=" ends (x 27 + "=" 32), each piece after the last.
    EXPECT_EQ(x_equals.Num("x"), 88);
    EXPECT_EQ(x_equals.Num("y"), 320);
    EXPECT_EQ(minus.Num("x"), 88 + 27 + 32);

    auto answers = LastAnswers(piece, layout == 1 ? 5 : 4);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers[0], std::to_string(a));
    EXPECT_EQ(answers[1], std::to_string(b));
    EXPECT_EQ(answers[2], std::to_string(c));
    std::string formula;
    if (layout == 1) {
      EXPECT_EQ(minus.Get("text"), "-");
      EXPECT_EQ(answers[3], Bracketed(a));
      EXPECT_EQ(answers[4], Bracketed(b));
      formula = kFrac + "-" + answers[4] + root.Get("text") + "/2*" + answers[3] + kFrac;
    } else {
      EXPECT_EQ(minus.Get("text"), "-" + Bracketed(b));
      // "@! ﾝ" continues after "-b": 27 units a single-byte glyph.
      EXPECT_EQ(root.Num("x"), minus.Num("x") + 27 * static_cast<double>(minus.Get("text").size()));
      TraceEvent denominator;
      for (const auto& t : texts)
        if (t.Num("colour") == 0 && t.Num("y") == 358) denominator = t;
      EXPECT_EQ(denominator.Get("text"), "2*" + Bracketed(a));
      EXPECT_EQ(answers[3], Bracketed(b) + "^2-4*" + Bracketed(a) + "*" + Bracketed(c));
      formula = kFrac + minus.Get("text") + "@!" + answers[3] + kRootEnd + "/" + denominator.Get("text") + kFrac;
    }
    ExpectSameValues(Values(formula), Roots(a, b, c), formula);
  }
}

}  // namespace

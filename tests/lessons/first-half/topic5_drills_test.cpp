// The drills of topic 5's first part over many problems, read back from the trace and
// checked against the roots worked out here: steps ③, ④ and ⑤.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/first-half/topic5.h"
#include "tests/lessons/first-half/topic5_test_helpers.h"
#include "tests/support/recording_host.h"

namespace {

using testing_support::ReplayResult;
using testing_support::TraceEvent;
using namespace topic5_test;

std::string Bracketed(int v) { return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v); }

// The answers filled into boxes: the texts of the last `n` boxes of a pass. A blank of
// the formula is a box traced empty with its text (purple, 5) drawn in it next.
std::vector<std::string> LastAnswers(const std::vector<TraceEvent>& segment, std::size_t n) {
  std::vector<std::string> all;
  bool blank = false;
  for (const auto& t : segment) {
    if (t.type != "text") continue;
    const std::string routine = t.Get("routine");
    if (routine == "DrawTextBoxAt" || routine == "DrawTextBoxOnLine") {
      blank = t.Get("text").empty();
      if (!blank) all.push_back(t.Get("text"));
    } else if (blank && routine == "DrawMathText" && t.Num("colour") == 5) {
      all.push_back(t.Get("text"));
      blank = false;
    }
  }
  if (all.size() < n) return {};
  return {all.end() - static_cast<std::ptrdiff_t>(n), all.end()};
}

std::vector<double> Values(const std::string& s) { return MarkupValue::Of(s); }

// Every row of the table forced in turn, then ordinary draws: each problem's fractions
// and result lines are the roots of the equation shown.
TEST(SolveByFormulaDrill, EveryRowAndManyDrawsShowTheRoots) {
  const int problems = 40;
  auto segments = RunFormulaDrill("5", 14, problems, "solve");
  ASSERT_EQ(segments.size(), 2u + problems + 1);
  for (int i = 0; i < problems; ++i) {
    SCOPED_TRACE("problem " + std::to_string(i + 1));
    const auto& segment = segments[static_cast<std::size_t>(2 + i)];
    RevealedProblem p = ReadCheckedProblem(segment, i, halvane::SolveProblemTable);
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
    EXPECT_EQ(segment.key_waits, simplifies ? 14 : 13);
  }
  // The closing lines after 1 is typed.
  auto closing = MathTexts(segments[2 + problems].events);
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
  ReplayResult r = RunHalvane(keys, {}, "09:08:07", LastScreenPng("fill-in-coefficients"));
  ASSERT_EQ(r.status, 2) << r.stderr_text;  // the keys run out at the step menu
  EXPECT_TRUE(EndsAtStepMenu(r.events));
  auto segments = Segments(r);
  ASSERT_EQ(segments.size(), 2u + 2 * passes + 1);
  for (int i = 0; i < 2 * passes; ++i) {
    const bool second = i >= passes;
    SCOPED_TRACE((second ? "question 2, pass " : "question 1, pass ") + std::to_string(i % passes + 1));
    const auto& segment = segments[static_cast<std::size_t>(2 + i)];
    EXPECT_EQ(segment.key_waits, second ? 8 : 3);
    TraceEvent equation;
    for (const auto& t : MathTexts(segment.events))
      if (t.Num("colour") == 3 && t.Get("text").rfind(second ? "(2)" : "(1)", 0) == 0) equation = t;
    EXPECT_EQ(equation.Num("y"), second ? 300 : 105);
    auto [a, b, c] = ParseEquation(equation.Get("text"));
    auto answers = LastAnswers(segment.events, second ? 8 : 3);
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
  auto segments = Segments(r);
  ASSERT_EQ(segments.size(), 2u + passes + 2 + 3);
  std::vector<std::size_t> passes_at;
  for (int i = 0; i < passes; ++i) passes_at.push_back(static_cast<std::size_t>(2 + i));
  passes_at.push_back(static_cast<std::size_t>(2 + passes + 1));
  const int want_layouts[] = {1, 2, 1, 2, 1, 2, 1, 1};
  for (std::size_t n = 0; n < passes_at.size(); ++n) {
    SCOPED_TRACE("pass " + std::to_string(n + 1));
    const auto& segment = segments[passes_at[n]];
    auto texts = MathTexts(segment.events);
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
    EXPECT_EQ(segment.key_waits, layout == 1 ? 5 : 4);
    // The numerator starts where "x=" ends (x 27 + "=" 32), each piece after the last.
    EXPECT_EQ(x_equals.Num("x"), 88);
    EXPECT_EQ(x_equals.Num("y"), 320);
    EXPECT_EQ(minus.Num("x"), 88 + 27 + 32);

    auto answers = LastAnswers(segment.events, layout == 1 ? 5 : 4);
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

// ---- the hand-drawn bars of the formula skeletons, on the recording host ----

using testing_support::DrawCall;

struct Rule {
  float x1, x2;
  int width;
  bool operator==(const Rule&) const = default;
};

// The horizontal lines in colour 0 at y, in the order drawn.
std::vector<Rule> RulesAt(const std::vector<DrawCall>& calls, float y) {
  std::vector<Rule> out;
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::kLine && c.colour == 0 && c.points[0].y == y && c.points[1].y == y)
      out.push_back({std::min(c.points[0].x, c.points[1].x), std::max(c.points[0].x, c.points[1].x), c.width});
  return out;
}

bool Has(const std::vector<Rule>& rules, const Rule& want) {
  return std::find(rules.begin(), rules.end(), want) != rules.end();
}

// Whether the lines join into one unbroken stretch from x1 to x2.
bool Covers(std::vector<Rule> rules, float x1, float x2) {
  std::sort(rules.begin(), rules.end(), [](const Rule& a, const Rule& b) { return a.x1 < b.x1; });
  float reach = x1;
  for (const Rule& r : rules)
    if (r.x1 <= reach) reach = std::max(reach, r.x2);
  return reach >= x2;
}

// The answer boxes whose top is at `top`, each place once, left to right.
std::vector<DrawCall> BoxesAt(const std::vector<DrawCall>& calls, float top) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::kBox && c.filled && c.fill == 13 && c.points[0].y == top &&
        std::none_of(out.begin(), out.end(), [&](const DrawCall& b) { return b.points[0].x == c.points[0].x; }))
      out.push_back(c);
  std::sort(out.begin(), out.end(), [](const DrawCall& a, const DrawCall& b) { return a.points[0].x < b.points[0].x; });
  return out;
}

// The x of the first text drawn on the page in colour 0 at y.
float TextX(const testing_support::RecordingHost& host, const std::string& utf8, float y) {
  for (const auto& t : host.texts)
    if (t.text == eng::ToCp932(utf8) && t.y == y && t.colour == 0) return t.x;
  ADD_FAILURE() << "no text " << utf8 << " at y " << y;
  return -1;
}

// Runs a step on the recording host with row 1, (3, -5, -1), forced for its first two
// problems, the keys given; all of them must be taken.
void RunOnRow1(testing_support::EngineFixture& fixture, void (*step)(), const std::string& keys) {
  eng::ScriptRandom({0.05f, 0.05f});
  fixture.host.Type(keys);
  step();
  EXPECT_TRUE(fixture.host.keys.empty());
}

// "x=" at x 88 ends here: the numerator and the fraction bar start at it.
constexpr float kAfterXEquals = 88 + 27 + 32;

// Question (2) of step ③, row (3, -5, -1): box ③ covers the last 10 units of the blank
// under the root sign, the root's bar runs on unbroken over boxes ③ to ⑤ at the height
// and pen width of the one the formula drawer drew, and the fraction bar spans the whole
// numerator. The boxes, 47.5 high, are framed at pen width 1 between the two bars with
// 4 units clear of each (the bars are 3 and 4 wide), and the raised "2" stands 2 units
// right of box ③.
TEST(FillInCoefficientsDrill, SkeletonBarsJoinTheBoxes) {
  testing_support::EngineFixture fixture;
  RunOnRow1(fixture, halvane::FillInCoefficientsDrill, Keys(3) + "1\r" + Keys(8) + "1\r");
  const auto& calls = fixture.host.calls;

  const float root_x = TextX(fixture.host, "@! ﾝ", 438);
  // ②, then ③, ④ and ⑤ under the root: one row, 29.5 above the "x=" line at 470.
  auto row = BoxesAt(calls, 440.5f);
  ASSERT_EQ(row.size(), 4u);
  const std::vector<DrawCall> boxes(row.begin() + 1, row.end());
  for (const DrawCall& b : boxes) {
    EXPECT_EQ(b.points[1].y, 488);
    EXPECT_EQ(b.width, 1);
  }
  EXPECT_EQ(TextX(fixture.host, "^2-4*", 438), boxes[0].points[1].x + 2);
  // The root's bar reaches down to 435.5, the fraction bar up from 493.
  EXPECT_GE(boxes[0].points[0].y - 0.5f - 435.5f, 4);
  EXPECT_GE(493 - (boxes[0].points[1].y + 0.5f), 4);
  EXPECT_EQ(boxes[0].points[0].x, root_x + 27 + 28 + 27 - 10);
  const float right = boxes[2].points[1].x;
  auto root_bars = RulesAt(calls, 434);
  EXPECT_TRUE(Has(root_bars, {boxes[0].points[0].x, right, 3}));
  for (const Rule& r : root_bars) EXPECT_EQ(r.width, 3);
  EXPECT_TRUE(Covers(root_bars, root_x + 27 + 28, right));
  EXPECT_TRUE(Has(RulesAt(calls, 495), {kAfterXEquals, right, 4}));
  EXPECT_EQ(TextX(fixture.host, "2*", 508), boxes[0].points[1].x - 44);
  EXPECT_EQ(eng::FE_S_GETDRAWWIDTH(), 3);
}

// Step ④ on row (3, -5, -1) in both layouts: each piece of the numerator goes on where
// the one before it ended, the bar runs from the end of "x=", and in layout 2 the
// root's bar runs on unbroken over the radicand's box.
TEST(FillInFormulaBlanksDrill, NumeratorStandsOverTheBarInBothLayouts) {
  testing_support::EngineFixture fixture;
  RunOnRow1(fixture, halvane::FillInFormulaBlanksDrill, Keys(5) + "0\r" + Keys(4) + "1\r");
  // Each problem's drawing starts with its erase from y 90 down.
  const auto& all = fixture.host.calls;
  std::vector<std::vector<DrawCall>::const_iterator> erases;
  for (auto c = all.begin(); c != all.end(); ++c)
    if (c->kind == DrawCall::kBox && c->fill == 15 && c->points[0].y == 90) erases.push_back(c);
  ASSERT_EQ(erases.size(), 2u);
  const auto second = erases[1];
  const std::vector<DrawCall> layout1(all.begin(), second), layout2(second, all.end());

  {
    SCOPED_TRACE("layout 1");
    auto minus_box = BoxesAt(layout1, 290.5f);  // box ②, in the numerator's row at 288
    ASSERT_EQ(minus_box.size(), 1u);
    EXPECT_GT(minus_box[0].points[0].x, kAfterXEquals);
    const float after_box = minus_box[0].points[1].x;
    EXPECT_EQ(TextX(fixture.host, "@!(-5)^2-4*3*(-1)ﾝ", 288), after_box);
    EXPECT_EQ(TextX(fixture.host, "2*", 358), after_box + 88);
    auto bars = RulesAt(layout1, 345);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].x1, kAfterXEquals);
    EXPECT_GT(bars[0].x2, after_box);
    EXPECT_EQ(bars[0].width, 4);
  }
  {
    SCOPED_TRACE("layout 2");
    const float root_x = kAfterXEquals + 5 * 27;  // after "-(-5)"
    EXPECT_EQ(TextX(fixture.host, "@! ﾝ", 280), root_x);
    const float root_end = root_x + 27 + 28 + 27;
    auto box = BoxesAt(layout2, 282.5f);  // box ①, 28 left of the blank's end
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].points[0].x, root_end - 28);
    const float right = box[0].points[1].x;
    EXPECT_EQ(right, root_end - 28 + 400);
    auto root_bars = RulesAt(layout2, 276);
    EXPECT_TRUE(Has(root_bars, {root_end, right, 3}));
    EXPECT_TRUE(Covers(root_bars, root_x + 27 + 28, right));
    EXPECT_TRUE(Has(RulesAt(layout2, 345), {kAfterXEquals, right, 4}));
    EXPECT_EQ(TextX(fixture.host, "2*3", 358), root_end + 88);
  }
  EXPECT_EQ(eng::FE_S_GETDRAWWIDTH(), 3);
}

}  // namespace

// The left brace of a system and the column subtraction of two equations.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;

// The stacked equations sit at X 572, Y 150, with rows 50 apart.
class BraceAndStackedEquationsTest : public FigureTest {
 protected:
  // The rule under the rows: the line from (x0 + 27, y0 + 2 TAKASA); the formula
  // drawer draws its minus and plus signs as lines too.
  std::vector<DrawCall> Rules() const {
    std::vector<DrawCall> out;
    for (const auto& l : Lines())
      if (l.points[0].x == 599 && l.points[0].y == 250) out.push_back(l);
    return out;
  }
  void Stacked(const Str& first, const Str& second) {
    X = 572, Y = 150, TAKASA = 50, CCC1 = 0, CCC2 = 0;
    A1_S = first, A2_S = second, ENZAN_S = "-";
    DrawStackedEquations();
  }
};

// With X 44, Y 510 and HABA 100, the brace runs from (79, 515) to (79, 600), with its point at
// (52, 557.5) halfway down.
TEST_F(BraceAndStackedEquationsTest, BraceAtTheLessonsPlace) {
  for (Num width : {3.0f, 1.0f}) {
    host.calls.clear();
    FE_S_SETDRAWWIDTH(width);
    X = 44, Y = 510, HABA = 100, CCC1 = 3;
    DrawLeftBrace();
    auto braces = Polylines();
    ASSERT_EQ(braces.size(), 1u);
    const std::vector<platform::Pt> expected = {{79, 515}, {67, 518}, {67, 550.5f}, {52, 557.5f},
                                                {67, 564.5f}, {67, 597}, {79, 600}};
    ASSERT_EQ(braces[0].points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_AT(braces[0].points[i], expected[i].x, expected[i].y, 0);
    EXPECT_FALSE(braces[0].filled);
    // The brace is always drawn with pen 5. The earlier pen width, 3 or 1, is restored afterwards,
    // and X and Y are left unchanged.
    EXPECT_EQ(braces[0].width, 5);
    EXPECT_EQ(braces[0].colour, 3);
    EXPECT_EQ(FE_S_GETDRAWWIDTH(), width);
    EXPECT_EQ(X, 44);
    EXPECT_EQ(Y, 510);
  }
}

// Both rows start at 626 (X + 54). The operator "-" and a ")" sit in front of the second row at
// 572, 6 below it. The rule is 3 wide and reaches 3 past the wider row.
TEST_F(BraceAndStackedEquationsTest, StackedEquationsAtTheLessonsPlace) {
  FE_S_SETDRAWWIDTH(5);
  const Num w1 = LabelWidth("2a+b=-4"), w2 = LabelWidth("3a+b=-9"), wop = LabelWidth("-");
  Stacked("2a+b=-4", "3a+b=-9");
  EXPECT_AT(TextReading("2a+b=-4"), 626, 150, 0);
  EXPECT_AT(TextReading("-"), 572, 206, 0);
  EXPECT_AT(TextReading(")"), 572 + wop, 206, 0);
  EXPECT_AT(TextReading("3a+b=-9"), 626, 200, 0);
  for (const auto& t : PageTexts()) EXPECT_EQ(t.colour, 0);
  auto rule = Rules();
  ASSERT_EQ(rule.size(), 1u);
  EXPECT_AT(rule[0].points[0], 599, 250, 0);
  EXPECT_AT(rule[0].points[1], 626 + std::max(w1, w2) + 3, 250, 0);
  EXPECT_EQ(rule[0].width, 3);
  // After the call, YI1 holds the second row's y and XI3 holds the rows' x. X, Y land at the end
  // of the second row.
  EXPECT_EQ(YI1, 200);
  EXPECT_EQ(XI3, 626);
  // Past the rule's end by one full-width blank: where a text continuing the line starts.
  EXPECT_EQ(XI2, 572 + 57 + std::max(w1, w2) + 16);
  EXPECT_EQ(X, 626 + w2);
  EXPECT_EQ(Y, 200);
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 5);
  EXPECT_EQ(TAKASA, 50);
  EXPECT_EQ(A1_S, "2a+b=-4");
}

// The rule follows the wider row, whichever of the two comes first.
TEST_F(BraceAndStackedEquationsTest, RuleEndsPastTheWiderRow) {
  for (bool second_wider : {true, false}) {
    host.calls.clear();
    Str narrow = "x=1", wide = "2x+3y=12";
    Stacked(second_wider ? narrow : wide, second_wider ? wide : narrow);
    ASSERT_EQ(Rules().size(), 1u);
    EXPECT_EQ(Rules()[0].points[1].x, 626 + LabelWidth(wide) + 3);
  }
}

}  // namespace

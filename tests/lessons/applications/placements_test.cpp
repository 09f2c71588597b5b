// Corrimel's figures, drawn in-process on the headless canvas: labels that stand apart
// from one another, from the points and from the dots and lines near them, and an
// erase that leaves no trace of what it clears.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "lessons/applications/corrimel.h"
#include "tests/support/image_compare.h"
#include "tests/support/ink.h"

namespace {

using testing_support::Area;
using testing_support::Gap;
using testing_support::HeadlessFixture;
using testing_support::InkDistance;
using testing_support::InkPieces;
using testing_support::InkSamples;

const platform::Canvas& RunTopic(HeadlessFixture& f, void (*topic)(), const std::string& keys) {
  f.screen.Type(keys);
  EXPECT_THROW(topic(), eng::ProgramEnd);
  return f.screen.canvas();
}

// Topic 1 ①: the erase before the solving column takes all of the label "11m" of the
// field's left side, which begins left of the column at x 681.
TEST(CorrimelPlacements, SolvingColumnErasedClean) {
  HeadlessFixture f;
  // To the key wait right after the column's first line.
  const auto& canvas = RunTopic(f, corrimel::PathWidthTopic, "1\r" + std::string(21, ' '));
  EXPECT_GT(InkSamples(canvas, {704, 30, 1000, 80}), 0) << "the column's first line";
  EXPECT_EQ(InkSamples(canvas, {676, 80, 704, 639}), 0);
}

// Topic 3 ②: "10㎝" and "10-x" stand left of the outer brace, off its dots.
TEST(CorrimelPlacements, BoxSheetLabelsOffTheOuterBrace) {
  HeadlessFixture f;
  const auto& canvas = RunTopic(f, corrimel::BoxVolumeTopic, "2\r" + std::string(25, ' '));
  const Area left_of_sheet{560, 60, 702, 270};
  EXPECT_GE(InkDistance(canvas, left_of_sheet, 3, 5, 10), 5) << "10-x";
  EXPECT_GE(InkDistance(canvas, left_of_sheet, 0, 5, 10), 5) << "10㎝";
}

// Topic 4 ①, stopped at the first frame (Q on D) and at the third (P two cells down):
// the letter D clear of Q's dot, the brace label "x" clear of P's letter.
TEST(CorrimelPlacements, SquareLettersClearOfPointsAndLabels) {
  {
    HeadlessFixture f;
    const auto& canvas = RunTopic(f, corrimel::MovingPointTopic, "1\r1");
    const auto d = InkPieces(canvas, {1200, 40, 1280, 117}, 0, 300);
    const auto dot = InkPieces(canvas, {1188, 104, 1222, 136}, 3, 300);  // right of Q's letter
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_GE(Gap(d[0], dot[0]), 5);
  }
  HeadlessFixture f;
  const auto& canvas = RunTopic(f, corrimel::MovingPointTopic, "1\r  1" + std::string(4, ' '));
  EXPECT_GE(InkDistance(canvas, {740, 100, 826, 300}, 5, 3, 10), 5);
}

// Chapter A ⑥: the brace under BC passes under the letter Q, which keeps off BC too.
TEST(CorrimelPlacements, TrapezoidLetterQClearOfBraceAndSide) {
  HeadlessFixture f;
  const auto& canvas = RunTopic(f, corrimel::ChapterProblemsATopic, "6\r");
  const auto q = InkPieces(canvas, {1050, 403, 1110, 465}, 3, 300);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_GE(InkDistance(canvas, {1040, 390, 1120, 480}, 3, 0, 10), 5);
}

// Chapter B ③: "y=x+2" clear of the y axis and of its letter "y".
TEST(CorrimelPlacements, GraphLabelClearOfTheAxisLetter) {
  HeadlessFixture f;
  const auto& canvas = RunTopic(f, corrimel::ChapterProblemsBTopic, "3\r");
  EXPECT_GE(InkDistance(canvas, {890, 30, 1100, 110}, 3, 0, 10), 6);
}

// Topic 3 ①: "縦の長さは？" stands inside the base's folds, off the sheet's black edges
// and the dashed fold lines.
TEST(CorrimelPlacements, BoxSheetQuestionInsideTheFolds) {
  HeadlessFixture f;
  const auto& canvas = RunTopic(f, corrimel::BoxVolumeTopic, "1\r" + std::string(6, ' '));
  const Area middle_row{770, 100, 1200, 240};
  EXPECT_GT(InkSamples(canvas, {880, 150, 1095, 210}), 0) << "the question";
  EXPECT_GE(InkDistance(canvas, middle_row, 5, 0, 10), 4) << "the sheet's edges";
  EXPECT_GE(InkDistance(canvas, middle_row, 5, 11, 10), 4) << "the fold lines";
}

// Topic 4 ②, after "PB=(8-x)cm": "8-x" between the lowest dots of its brace and the
// arrow of 8㎝, and P's letter in the notch between the two braces, off their dots.
TEST(CorrimelPlacements, TwoSquaresLabelsOffTheBraces) {
  HeadlessFixture f;
  const auto& canvas = RunTopic(f, corrimel::MovingPointTopic,
                                "1\r" + std::string(9, ' ') + "1" + std::string(22, ' ') + "2\r" +
                                    std::string(14, ' ') + "1" + std::string(2, ' '));
  EXPECT_GE(InkDistance(canvas, {950, 452, 1190, 512}, 5, 3, 10), 4) << "8-x";
  // P's letter: the one large piece in colour 3 under P's dot; the braces' dots are small.
  const auto letter = InkPieces(canvas, {915, 458, 970, 512}, 3, 150);
  ASSERT_EQ(letter.size(), 1u);
  for (const Area& dot : InkPieces(canvas, {880, 452, 1010, 500}, 3, 1)) {
    const bool is_letter = dot.x0 == letter[0].x0 && dot.y0 == letter[0].y0 && dot.x1 == letter[0].x1;
    if (is_letter) continue;
    EXPECT_GE(Gap(dot, letter[0]), 3) << "a brace dot at " << dot.x0 << "," << dot.y0;
  }
}

}  // namespace

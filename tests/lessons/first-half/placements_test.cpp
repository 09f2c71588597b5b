// Halvane's figures, drawn in-process on the headless canvas: labels that stand apart
// from one another and from the dots and edges near them, and erases that leave no
// trace of what they clear.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "lessons/first-half/halvane.h"
#include "lessons/first-half/topic4.h"
#include "tests/lessons/first-half/topic3_trace.h"
#include "tests/support/image_compare.h"
#include "tests/support/ink.h"

namespace {

using namespace eng;
using namespace eng::literals;
using testing_support::Area;
using testing_support::HeadlessFixture;
using testing_support::InkDistance;
using testing_support::InkPieces;
using testing_support::InkSamples;

constexpr int kDots = 3;  // the dots of the topic 1 and 3 braces

// Runs a topic from its goal screen with these keys until they run out.
void RunTopic(HeadlessFixture& f, void (*topic)(), const std::string& keys) {
  f.screen.Type(keys);
  EXPECT_THROW(topic(), ProgramEnd);
}

// The target square's two "x" labels (left edge, top edge) are two pieces well apart:
// level with each other they met corner to corner and read as x to the power x.
TEST(HalvanePlacements, TargetSquareLabelsStandApart) {
  HeadlessFixture f;
  T_S_A(8) = "6"_sj;
  X_A(31) = 704;
  ATAI = 1;
  halvane::DrawSquareAreaFigure();
  // Inside the target's x^2 part (704,340)-(824,460); the dots are far smaller pieces.
  const auto letters = InkPieces(f.screen.canvas(), {708, 344, 821, 457}, 0, 600);
  ASSERT_EQ(letters.size(), 2u);
  EXPECT_GE(testing_support::Gap(letters[0], letters[1]), 8);
}

// Topic 1 ①: the side lengths stand by their sides, apart from the areas. "10m" stands
// past the grid's right edge, level with its arc over rectangle 1: inside the rectangle
// it read on one line with "20m^2", and in the grid row over it it crossed the row's
// lines. "8m" stands under its arc in rectangle 2, two dozen units and more over
// "32m^2"; no side's label on rectangle 1's lower edge; "xm" keeps off its arc's dots.
TEST(HalvanePlacements, RectangleSideLabelsKeepOffEdgesAndDots) {
  HeadlessFixture f;
  RunTopic(f, halvane::QuadraticAndSolutionsTopic, "1\r" + std::string(40, ' '));
  const auto& canvas = f.screen.canvas();
  EXPECT_TRUE(InkPieces(canvas, {764, 318, 1156, 383}, 3, 30).empty()) << "a side's label inside rectangle 1";
  EXPECT_TRUE(InkPieces(canvas, {764, 383, 1156, 397}, 3, 30).empty()) << "a side's label on rectangle 1's edge";
  const auto ten = InkPieces(canvas, {1163, 262, 1300, 330}, 3, 30);
  ASSERT_FALSE(ten.empty()) << "10m past the grid";
  // The rectangle's right edge, drawn at width 5 on x 1160, ends at 1162.5.
  for (const auto& glyph : ten) EXPECT_GE(glyph.x0 - 1162.5f, 4) << "10m and the grid's edge";
  const auto eight = InkPieces(canvas, {764, 450, 1076, 500}, 3, 30);
  const auto area = InkPieces(canvas, {764, 500, 1076, 586}, 0, 30);
  ASSERT_FALSE(eight.empty());
  ASSERT_FALSE(area.empty());
  for (const auto& a : area)
    for (const auto& label : eight) EXPECT_GE(testing_support::Gap(a, label), 24) << "32m^2 and 8m";
  EXPECT_GE(InkDistance(canvas, {680, 60, 757, 260}, 7, kDots, 10), 4) << "xm";
}

// Topic 1 ①'s last screen: every text, "(12-x)m" over the top of the grid included,
// keeps 8 units inside the screen; a glyph at the very edge reads as cut off.
TEST(HalvanePlacements, RectangleStepInsideTheScreen) {
  HeadlessFixture f;
  RunTopic(f, halvane::QuadraticAndSolutionsTopic, "1\r" + std::string(40, ' '));
  const auto& canvas = f.screen.canvas();
  EXPECT_EQ(InkSamples(canvas, {0, 0, 1350, 8}), 0) << "along the top";
  EXPECT_EQ(InkSamples(canvas, {0, 0, 8, 639}), 0) << "along the left";
  EXPECT_EQ(InkSamples(canvas, {1342, 0, 1350, 639}), 0) << "along the right";
}

// Topic 3's area square: the side's label "x+3" keeps off the brace's dots.
TEST(HalvanePlacements, AreaSquareLabelKeepsOffItsBrace) {
  HeadlessFixture f;
  using topic3_test::Rnd;
  ScriptRandom({Rnd(6, 7, 1), Rnd(1, 2, 1), Rnd(13, 5, 11), Rnd(3, 7, 1), Rnd(1, 2, 1), Rnd(3, 5, 1), Rnd(1, 2, 1)});
  RunTopic(f, halvane::SquaredBinomialTopic, "1\r 1\r");
  EXPECT_GE(InkDistance(f.screen.canvas(), {415, 85, 526, 255}, 5, kDots, 10), 4);
}

// Topic 5 ①: the erase of the working column takes all of it, the ink that the
// fraction bars and glyphs drawn at x 616 leave left of their pen included.
TEST(HalvanePlacements, DerivationColumnErasedClean) {
  HeadlessFixture f;
  // To the key wait right after the first stage's column is erased.
  RunTopic(f, halvane::QuadraticFormulaTopic, "1\r" + std::string(6, ' '));
  EXPECT_GT(InkSamples(f.screen.canvas(), {88, 110, 600, 160}), 0) << "the stage's result at the left";
  EXPECT_EQ(InkSamples(f.screen.canvas(), {600, 80, 1350, 639}), 0);
}

// Topic 5 ③, question (1)'s boxes: the commas of ",b=" and ",c=" keep off the frames of
// the boxes before them (the comma's ink stands at the left of its cell).
TEST(HalvanePlacements, CommasClearOfTheCoefficientBoxes) {
  HeadlessFixture f;
  RunTopic(f, halvane::QuadraticFormulaTopic, "1\r" + std::string(46, ' ') + "2\r" + std::string(5, ' ') + "3\r");
  for (float x : {237.0f, 411.0f}) {
    EXPECT_GT(InkSamples(f.screen.canvas(), {x - 4, 200, x + 14, 240}), 0) << "a comma at " << x;
    EXPECT_GE(InkDistance(f.screen.canvas(), {x - 30, 160, x + 14, 240}, 0, 3, 10), 4) << "the comma at " << x;
  }
}

// Topic 4 ①'s task line: the frame of the blank box keeps off the circled numbers it holds.
TEST(HalvanePlacements, TaskLineBoxClearOfItsNumbers) {
  HeadlessFixture f;
  RunTopic(f, halvane::CompletingSquareTopic, "1\r");
  EXPECT_GE(InkDistance(f.screen.canvas(), {200, 10, 370, 100}, 5, 3, 10), 3);
}

// Topic 5 ③'s formula skeleton and ④'s two layouts: each blank's frame (colour 3)
// stands 4 units clear of the root's bar over it and the fraction bar under or over it
// (colour 0), and what it holds (colour 5), a circled number or the value put in it,
// 4 units clear of the frame. Framed 53 high, the blanks stood 1 to 2 units from the
// bars and their 47-unit circled numbers 2 from the frames.
TEST(HalvanePlacements, FormulaBlanksClearOfTheBarsAndOfWhatTheyHold) {
  struct Case {
    const char* screen;
    std::string keys;
    std::vector<Area> frames;  // each blank's frame, from the drawing's places
  };
  const std::string eight(8, ' ');
  const std::string skeleton = "1\r" + std::string(46, ' ') + "2\r" + std::string(5, ' ') + "3\r   2\r   2\r   1\r";
  const std::string step4 = skeleton + eight + "2\r" + eight + "2\r" + eight + "1\r4\r";
  // Question (2) of step ③, its "x=" at y 470: ②, ③, ④ and ⑤ in the numerator's row
  // under the root's bar (434) and over the fraction bar (495), ① under it.
  const std::vector<Area> step3_blanks = {
      {174, 440.5f, 294, 488}, {366, 440.5f, 486, 488}, {593, 440.5f, 713, 488},
      {740, 440.5f, 860, 488}, {496, 504, 616, 551.5f}};
  const Case cases[] = {
      {"step 3's skeleton", skeleton, step3_blanks},
      {"step 3's values", skeleton + std::string(5, ' '), step3_blanks},
      // Step ④, "x=" at y 320: layout 1's ② and ①, then layout 2's radicand under its
      // root's bar at 276.
      {"step 4's first layout", step4, {{174, 290.5f, 294, 338}, {436, 354, 556, 401.5f}}},
      {"step 4's first layout filled", step4 + std::string(5, ' '), {{174, 290.5f, 294, 338}, {436, 354, 556, 401.5f}}},
      {"step 4's second layout", step4 + std::string(5, ' ') + "2\r", {{336, 282.5f, 736, 338}}},
      {"step 4's second layout filled", step4 + std::string(5, ' ') + "2\r    ", {{336, 282.5f, 736, 338}}},
  };
  for (const Case& c : cases) {
    HeadlessFixture f;
    RunTopic(f, halvane::QuadraticFormulaTopic, c.keys);
    const auto& canvas = f.screen.canvas();
    for (const Area& frame : c.frames) {
      SCOPED_TRACE(std::string(c.screen) + ", the blank at x " + std::to_string(frame.x0));
      const Area inside{frame.x0 - 6, frame.y0 - 6, frame.x1 + 6, frame.y1 + 6};
      ASSERT_GT(InkSamples(canvas, {frame.x0 + 2, frame.y0 + 2, frame.x1 - 2, frame.y1 - 2}), 0);
      // Ink samples 4 units apart have twelve clear samples between them.
      EXPECT_GT(InkDistance(canvas, inside, 5, 3, 10), 4) << "what it holds and its frame";
      // Over and under the blank, within its width (the glyphs beside it stand at the
      // line's advances): only the bars.
      EXPECT_GT(InkDistance(canvas, {frame.x0 + 2, frame.y0 - 15, frame.x1 - 2, frame.y1 + 15}, 0, 3, 10), 4)
          << "its frame and a bar";
    }
  }
}

}  // namespace

// Topic 2, number problems: its goal, its step menu, the task of the two integers that
// differ by 3 with product 28, and the worked answer of exercise 1 (three consecutive
// integers whose squares add up to 365).
#include "engine/engine.h"
#include "lessons/applications/corrimel.h"
#include "lessons/applications/frame.h"

namespace corrimel {

using namespace eng;

// Declared ahead so that kSteps, which comes before their definitions, can name both steps.
void IntegerPairTask();
void NumberProblemExercise1Answers();

namespace {

// In the menu line's order: item ① runs the integer-pair task, item ② the answers of exercise 1.
constexpr Step kSteps[] = {IntegerPairTask, NumberProblemExercise1Answers};

// The goal line, the step menu and the steps that RunTopic is given for topic 2.
constexpr Topic kNumberProblemTopic = {
    .goal = {"数に関する問題を2次方程式を利用して解こう。"},
    .menu_line = "①課題　②問1　③終了",
    .steps = kSteps,
};

// Stage headings at x 36, worked lines at x 80; the second column from "x=4,x=-7" on.
constexpr Piece kIntegerPair[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 30, .text = "課題 "},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "大小2つの整数があり、その差は3で、積は28である。"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 100, .y = 80, .text = "この2数を求めなさい。"},
    {.key = false, .colour = 7, .at = At::kPlace, .x = 36, .y = 130, .text = "<解答>"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 36, .y = 180, .text = "①xの決定"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 80, .y = 235, .text = "小さい整数をxとすると"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 36, .y = 285, .text = "②xで表し、立式"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 80, .y = 340, .text = "大きい整数は "},
    {.key = true, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "x+3"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 80, .y = 395, .text = "積が28 だから"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 80, .y = 450, .text = "x(x+3)=28"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 36, .y = 500, .text = "③解く"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 80, .y = 555, .text = "x^2+3x-28=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 80, .y = 608, .text = "(x-4)(x+7)=0"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 660, .y = 135, .text = "x=4,x=-7"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 185, .text = "④解調べ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 240, .text = "x=4のとき、大きい整数は"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 295, .text = "4+3=7"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 350, .text = "x=-7のとき、大きい整数は"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 410, .text = "-7+3=-4"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 470, .text = "これらは問題に適する。"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 660, .y = 530, .text = "答 -7と-4,4と7"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 484, .y = 590, .text = "教科書P87 問1　をしなさい。"},
};

// The left column is at x 44, with a long line's continuations indented to 88 or 132; the right
// column at x 660 takes over from 3x^2=365-2=363. The sum expands as (x^2-2x+1)+x^2+(x^2+2x+1) =
// 3x^2+2, so 3x^2 = 363 and x^2 = 121, which gives the middle integers 11 and -11 and the two
// triples.
constexpr Piece kExercise1[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 88, .y = 30, .text = "<問1 解答>"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 90, .text = "まん中の整数をxとすると"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 150, .text = "3つの続いた整数は、"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 210, .text = "x-1,x,x+1"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 270, .text = "2乗した和が365 だから"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 330, .text = "(x-1)^2+x^2"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 132, .y = 380, .text = "+(x+1)^2=365"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 440, .text = "x^2-2x+1+x^2"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 490, .text = "+x^2+2x+1=365"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 550, .text = "3x^2+2=365"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 30, .text = "3x^2=365-2=363"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 90, .text = "x^2=121"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 150, .text = "x=@11"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 210, .text = "x=11のとき、3つの整数は"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 270, .text = "10,11,12"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 330, .text = "x=-11のとき、3つの整数は"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 390, .text = "-12,-11,-10"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 450, .text = "これらは問題に適する。"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 660, .y = 510, .text = "答 -12と-11と-10"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 748, .y = 560, .text = "10と11と12"},
};

}  // namespace

// Topic 2's entry, which the main menu's second item opens.
void NumberProblemTopic() { RunTopic(kNumberProblemTopic); }

void IntegerPairTask() {
  // Clears from (0,0), 1320 wide and 1300 high (the default height), before the task's lines.
  EraseStepArea();
  // XI0 = 40 is the x of the task's first piece; XI1 = 40 + 40 = 80 is the x of the worked lines,
  // and YI1 = 30 is the y of the first line.
  XI0 = 40;
  XI1 = XI0 + 40;
  YI1 = 30;
  // The 23 pieces run from the task heading to the textbook prompt. The roots 4 and -7 both give
  // integer pairs, (4,7) and (-7,-4), so neither root is rejected, unlike x=20 in topic 1.
  DrawPieces(kIntegerPair);
}

void NumberProblemExercise1Answers() {
  // The same clear as the task's, so nothing of the task's two columns stays on the screen.
  EraseStepArea();
  // XI1 = 44 is the left column's x, and YI1 = 30 is the heading's y.
  XI1 = 44;
  YI1 = 30;
  // The 20 pieces; the right column begins at x 660, y 30, in the heading's row.
  DrawPieces(kExercise1);
}

}  // namespace corrimel

// Topic 1, the width of the paths: its goal, its step menu, the task (the figure, the
// two pupils' equations, both solved, the root that fits) and the four steps of solving
// a word problem with an equation.
#include "engine/engine.h"
#include "lessons/applications/corrimel.h"
#include "lessons/applications/frame.h"
#include "lessons/applications/topic1.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

void PathWidthTask();
void EquationMethodStep();

namespace {

constexpr Step kSteps[] = {PathWidthTask, EquationMethodStep};

constexpr Topic kPathWidthTopic = {
    .goal = {"2次方程式を利用して、畑の通路の幅を求めよう。"},
    .menu_line = "①課題　②解き方　 ③終了",
    .steps = kSteps,
};

// The figure from its usual corner; stepping, it waits before each of its four stages.
void DrawField(bool stepping) {
  TUDUKE = stepping ? 1 : 0;
  GGX = 800;
  GGY = 80;
  DrawFieldWithPaths();
}

void RedrawFieldAndArrows() {
  DrawField(false);
  DrawPathWidthArrows();
}

// Both paths slid to the field's edges, one cell per key: what is left is one rectangle.
void SlidePathsToEdges() {
  for (int i = 0; i < 5; ++i) {
    SlideVerticalPath();
    WaitForAnyKey();
  }
  for (int i = 0; i < 5; ++i) {
    SlideHorizontalPath();
    WaitForAnyKey();
  }
}

// From x 676, not from the column's 704: the label "11m" of the field's left brace
// begins at x 681, and an erase from 704 left a sliver of it beside the column.
void EraseSolvingColumn() { EraseBox(676, 0, 1320, 1300); }

constexpr Piece kRemainingRectangle[] = {
    {.key = true, .colour = 0, .at = At::kPlace, .x = 66, .y = 170, .text = "(11-x)(10-x)=90"},
};

constexpr Piece kPathAreaMethod[] = {
    {.key = false, .colour = 7, .at = At::kPlace, .x = 30, .y = 220, .text = "<てまとさんの考え>"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 66, .y = 270, .text = "11x+10x-x^2=11*10-90"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 66, .y = 320, .text = "通路の面積で立式している。"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 30, .y = 370, .text = "方程式を解こう"},
};

// Where the figure stood: the first method's lines 60 apart, the second's 50.
constexpr Piece kSolvingColumn[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 30, .text = "(11-x)(10-x)=90"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 90, .text = "(-x+11)(-x+10)=90"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 150, .text = "x^2-21x+110-90=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 210, .text = "x^2-21x+20=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 270, .text = "(x-20)(x-1)=0"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 704, .y = 330, .text = "x=20,x=1"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 380, .text = "11x+10x-x^2=11*10-90"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 430, .text = "21x-x^2=110-90"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 480, .text = "21x-x^2=20"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 530, .text = "x^2-21x+20=0"},
};

constexpr Piece kConclusion[] = {
    {.key = true, .colour = 7, .at = At::kPlace, .x = 30, .y = 480, .text = "0<x<10 だから"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 30, .y = 540, .text = "x=20は問題に適さない。"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 30, .y = 600, .text = "答　1m"},
};

constexpr Piece kEquationMethod[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 88, .y = 22, .text = "<方程式を利用した問題の解き方>"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 82, .text = "1　何をxとするか決める。"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 132, .y = 132, .text = "通路の幅をxmとする"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 192, .text = "2　等しくなる数量をxで表し、方程式をつくる。"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 132, .y = 242, .text = "縦=11-x(m) 横=10-x(m)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 292, .text = "長方形の面積=90m^2⇒(11-x)(10-x)=90"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 352, .text = "3　方程式を解く。"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 132, .y = 402, .text = "x=20,x=1"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 462, .text = "4　解が問題に適するか調べ、答えを書く。"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 132, .y = 512, .text = "0<x<10 からx=20は不適"},
};

}  // namespace

void PathWidthTopic() { RunTopic(kPathWidthTopic); }

void PathWidthTask() {
  EraseStepArea();
  XI0 = 30;
  XI1 = XI0 + 36;
  YI1 = 20;
  FE_S_SETDRAWWIDTH(5);
  Put(3, XI0, 20, "課　通路の幅を求めよう。"_sj);
  DrawField(true);
  WaitForAnyKey();
  Put(0, XI0, 70, "通路の幅をxmとして、方程式をつくろう。"_sj);
  DrawPathWidthArrows();

  WaitForAnyKey();
  Put(7, XI0, 120, "<ねもかさんの考え>"_sj);
  SlidePathsToEdges();
  // The rest of the field, measured inside it: the next drawing of the field covers both.
  DrawBrace({X_A(1), Y_A(1), X_A(9), Y_A(9), 1, -25, 5, 3, "(10-x)m", 3, 0, 6});  // off the dots
  DrawBrace({X_A(1), Y_A(1), X_A(5), Y_A(5), -1, 25, 4, 3, "(11-x)m", 3});
  DrawPieces(kRemainingRectangle);

  WaitForAnyKey();
  RedrawFieldAndArrows();
  DrawPieces(kPathAreaMethod);
  V_A(1) = YI1;

  WaitForAnyKey();
  EraseSolvingColumn();
  DrawPieces(kSolvingColumn);

  XI1 = XI0;
  WaitForAnyKey();
  Put(3, XI1, V_A(1) + 60, "どちらも x=20,x=1"_sj);
  WaitForAnyKey();
  EraseSolvingColumn();
  RedrawFieldAndArrows();
  DrawPieces(kConclusion);
}

void EquationMethodStep() {
  EraseStepArea(1500);
  DrawPieces(kEquationMethod);
}

}  // namespace corrimel

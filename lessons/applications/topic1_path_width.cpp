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

void ShowPathWidthGoal();
void PathWidthStepMenu();
void PathWidthTask();
void EquationMethodStep();

namespace {

constexpr Step kSteps[] = {PathWidthTask, EquationMethodStep};

constexpr Topic kPathWidthTopic = {
    "2次方程式を利用して、畑の通路の幅を求めよう。",
    "①課題　②解き方　 ③終了",
    3,
    kSteps,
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
    {true, 0, At::kPlace, 66, 170, "(11-x)(10-x)=90"},
};

constexpr Piece kPathAreaMethod[] = {
    {false, 7, At::kPlace, 30, 220, "<てまとさんの考え>"},
    {false, 0, At::kPlace, 66, 270, "11x+10x-x^2=11*10-90"},
    {true, 3, At::kPlace, 66, 320, "通路の面積で立式している。"},
    {true, 7, At::kPlace, 30, 370, "方程式を解こう"},
};

// Where the figure stood: the first method's lines 60 apart, the second's 50.
constexpr Piece kSolvingColumn[] = {
    {false, 0, At::kPlace, 704, 30, "(11-x)(10-x)=90"},
    {true, 0, At::kPlace, 704, 90, "(-x+11)(-x+10)=90"},
    {true, 0, At::kPlace, 704, 150, "x^2-21x+110-90=0"},
    {true, 0, At::kPlace, 704, 210, "x^2-21x+20=0"},
    {true, 0, At::kPlace, 704, 270, "(x-20)(x-1)=0"},
    {true, 7, At::kPlace, 704, 330, "x=20,x=1"},
    {true, 0, At::kPlace, 704, 380, "11x+10x-x^2=11*10-90"},
    {true, 0, At::kPlace, 704, 430, "21x-x^2=110-90"},
    {true, 0, At::kPlace, 704, 480, "21x-x^2=20"},
    {true, 0, At::kPlace, 704, 530, "x^2-21x+20=0"},
};

constexpr Piece kConclusion[] = {
    {true, 7, At::kPlace, 30, 480, "0<x<10 だから"},
    {false, 3, At::kPlace, 30, 540, "x=20は問題に適さない。"},
    {true, 5, At::kPlace, 30, 600, "答　1m"},
};

constexpr Piece kEquationMethod[] = {
    {false, 3, At::kPlace, 88, 22, "<方程式を利用した問題の解き方>"},
    {true, 3, At::kPlace, 44, 82, "1　何をxとするか決める。"},
    {true, 0, At::kPlace, 132, 132, "通路の幅をxmとする"},
    {true, 3, At::kPlace, 44, 192, "2　等しくなる数量をxで表し、方程式をつくる。"},
    {true, 0, At::kPlace, 132, 242, "縦=11-x(m) 横=10-x(m)"},
    {false, 0, At::kPlace, 132, 292, "長方形の面積=90m^2⇒(11-x)(10-x)=90"},
    {true, 3, At::kPlace, 44, 352, "3　方程式を解く。"},
    {true, 0, At::kPlace, 132, 402, "x=20,x=1"},
    {true, 3, At::kPlace, 44, 462, "4　解が問題に適するか調べ、答えを書く。"},
    {true, 0, At::kPlace, 132, 512, "0<x<10 からx=20は不適"},
};

}  // namespace

void PathWidthTopic() {
  ShowPathWidthGoal();
  PathWidthStepMenu();
}

void ShowPathWidthGoal() { ShowGoal(kPathWidthTopic.goal_line); }

void PathWidthStepMenu() { RunStepMenu(kPathWidthTopic); }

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

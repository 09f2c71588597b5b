// Topic 3, the volume of a box: its goal, its step menu, the task (a sheet 4 cm longer
// than wide, 3 cm corners cut, a box of 96 cm^3) and the worked answer of exercise 2.
#include "engine/engine.h"
#include "lessons/applications/corrimel.h"
#include "lessons/applications/frame.h"
#include "lessons/applications/topic3.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

void ShowBoxVolumeGoal();
void BoxVolumeStepMenu();
void BoxVolumeTask();
void ExplainBoxDimensions();
void ExpandBoxEquation();
void BoxVolumeExercise2Answers();

namespace {

constexpr Step kSteps[] = {BoxVolumeTask, BoxVolumeExercise2Answers};

constexpr Topic kBoxVolumeTopic = {
    "直方体の容積に関する問題を2次方程式を利用して解こう。",
    "①課題　②問2　③終了",
    3,
    kSteps,
};

constexpr Piece kExpansion[] = {
    {false, 3, At::kPlace, 88, 195, "(x-6)(x-2)=32"},
    {true, 3, At::kPlace, 88, 250, "x^2-8x+12=32"},
    {true, 3, At::kPlace, 88, 305, "x^2-8x+12-32=0"},
    {true, 3, At::kPlace, 88, 360, "x^2-8x-20=0"},
};

constexpr Piece kRoots[] = {
    {false, 0, At::kPlace, 88, 195, "x^2-8x-20=0"},
    {true, 0, At::kPlace, 88, 250, "(x-10)(x+2)=0"},
    {true, 3, At::kPlace, 88, 305, "x=10,x=-2"},
    {true, 0, At::kPlace, 88, 365, "x>6 だから"},
    {true, 0, At::kPlace, 88, 425, "x=-2は適さない"},
    {false, 0, At::kPlace, 88, 485, "x=10は適する"},
    {true, 5, At::kPlace, 88, 545, "答 10cm"},
    {true, 3, At::kPlace, 44, 590, "教科書P88 問2　をしなさい。"},
};

constexpr Piece kExercise2Heading[] = {
    {false, 3, At::kPlace, 44, 30, "<教科書P88 問2解答>"},
};

constexpr Piece kExercise2Working[] = {
    {true, 0, At::kPlace, 44, 145, "(10-x)(20-2x)=72"},
    {true, 0, At::kPlace, 44, 205, "(10-x)*2(10-x)=72"},
    {true, 0, At::kPlace, 44, 265, "2(10-x)^2=72"},
    {true, 0, At::kPlace, 44, 325, "(10-x)^2=36"},
    {true, 0, At::kPlace, 44, 385, "10-x=@6"},
    {true, 0, At::kAfter, 60, 385, "x=10@6"},
    {true, 3, At::kPlace, 44, 445, "x=4,x=16"},
    {true, 0, At::kAfter, 44, 445, "0<x<10 だから"},
    {true, 0, At::kPlace, 44, 505, "x=16は適さない"},
    {false, 0, At::kPlace, 44, 565, "x=4は適する"},
    {false, 5, At::kAfter, 88, 565, "答 4cm"},
};

// A line of the first text block, in colour 3 at the text column.
void BlockLine(bool key, Num y, const char* text) {
  if (key) WaitForAnyKey();
  Put(3, XI1, y, ToCp932(text));
}

}  // namespace

void BoxVolumeTopic() {
  ShowBoxVolumeGoal();
  BoxVolumeStepMenu();
}

void ShowBoxVolumeGoal() { ShowGoal(kBoxVolumeTopic.goal_line); }

void BoxVolumeStepMenu() { RunStepMenu(kBoxVolumeTopic); }

void BoxVolumeTask() {
  EraseStepArea();
  DrawSheetWithCutCorners();
  WaitForAnyKey();
  DrawOpenBox();
  XI1 = 88;
  YI1 = 30;
  Put(3, XI1 - 44, YI1, "<解答>"_sj);

  WaitForAnyKey();
  FE_S_SETDRAWWIDTH(5);
  Put(0, XI1, 85, "縦の長さをxcmとすると"_sj);
  YJ1 = 85;
  DrawBrace({X_A(11), Y_A(11), X_A(11), Y_A(14), 1, 1, 2, 9, "x", 0, -6, 0});  // labels off the dots
  WaitForAnyKey();
  ExplainBoxDimensions();

  FE_S_SETDRAWWIDTH(2);
  WaitForAnyKey();
  Put(0, XI1, 140, "3(x-6)(x-2)=96"_sj);
  YJ1 = 140;
  WaitForAnyKey();
  ExpandBoxEquation();
  DrawPieces(kRoots);
}

void ExplainBoxDimensions() {
  BlockLine(false, 140, "長方形の横の長さは");
  BlockLine(true, 195, "x+4(cm)");
  DrawBrace({X_A(11), Y_A(14), X_A(14), Y_A(14), 1, 1, 3, 5, "x+4", 0});
  BlockLine(true, 250, "直方体の高さは");
  BlockLine(true, 305, "3cm");
  DrawBrace({X_A(1), Y_A(1), X_A(2), Y_A(2), 1, 1, 7, 7, "3", 3});
  BlockLine(true, 360, "直方体の縦は");
  BlockLine(true, 415, "x-6(cm)");
  DrawBrace({X_A(1), Y_A(1), X_A(7), Y_A(7), -1, 1, 5, 9, "x-6", 3, -10, -8});
  BlockLine(true, 470, "直方体の横は");
  BlockLine(true, 525, "x+4-6=x-2(cm)");
  DrawBrace({X_A(2), Y_A(2), X_A(4), Y_A(4), 1, 1, 3, 5, "x-2", 3, 0, 6});
  CloseTextBlock();
}

void ExpandBoxEquation() {
  DrawPieces(kExpansion);
  CloseTextBlock();
}

void BoxVolumeExercise2Answers() {
  EraseStepArea();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kExercise2Heading);
  DrawExercise2Sheet();
  DrawPieces(kExercise2Working);
}

}  // namespace corrimel

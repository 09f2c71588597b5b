// Topic 3, the volume of a box: its goal, its step menu, the task (a sheet 4 cm longer
// than wide, 3 cm corners cut, a box of 96 cm^3) and the worked answer of exercise 2.
#include "engine/engine.h"
#include "lessons/applications/corrimel.h"
#include "lessons/applications/frame.h"
#include "lessons/applications/topic3.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

void BoxVolumeTask();
void ExplainBoxDimensions();
void ExpandBoxEquation();
void BoxVolumeExercise2Answers();

namespace {

constexpr Step kSteps[] = {BoxVolumeTask, BoxVolumeExercise2Answers};

constexpr Topic kBoxVolumeTopic = {
    .goal = {"直方体の容積に関する問題を2次方程式を利用して解こう。"},
    .menu_line = "①課題　②問2　③終了",
    .steps = kSteps,
};

constexpr Piece kExpansion[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 88, .y = 195, .text = "(x-6)(x-2)=32"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 88, .y = 250, .text = "x^2-8x+12=32"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 88, .y = 305, .text = "x^2-8x+12-32=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 88, .y = 360, .text = "x^2-8x-20=0"},
};

constexpr Piece kRoots[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 195, .text = "x^2-8x-20=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 250, .text = "(x-10)(x+2)=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 88, .y = 305, .text = "x=10,x=-2"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 365, .text = "x>6 だから"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 425, .text = "x=-2は適さない"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 485, .text = "x=10は適する"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 88, .y = 545, .text = "答 10cm"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 590, .text = "教科書P88 問2　をしなさい。"},
};

constexpr Piece kExercise2Heading[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 30, .text = "<教科書P88 問2解答>"},
};

constexpr Piece kExercise2Working[] = {
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 145, .text = "(10-x)(20-2x)=72"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 205, .text = "(10-x)*2(10-x)=72"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 265, .text = "2(10-x)^2=72"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 325, .text = "(10-x)^2=36"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 385, .text = "10-x=@6"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 60, .y = 385, .text = "x=10@6"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 445, .text = "x=4,x=16"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 44, .y = 445, .text = "0<x<10 だから"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 505, .text = "x=16は適さない"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 565, .text = "x=4は適する"},
    {.key = false, .colour = 5, .at = At::kAfter, .x = 88, .y = 565, .text = "答 4cm"},
};

// A line of the first text block, in colour 3 at the text column.
void BlockLine(bool key, Num y, const char* text) {
  if (key) WaitForAnyKey();
  Put(3, XI1, y, ToCp932(text));
}

}  // namespace

void BoxVolumeTopic() { RunTopic(kBoxVolumeTopic); }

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
  DrawBrace({X_A(11), Y_A(11), X_A(11), Y_A(14), 1, 1, 2, 1, "x", 0, -6, 0});  // labels off the dots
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
  // The box stands 70 units under the sheet, too near for the width under the brace's
  // middle: there it read as the box's length. It stands under the brace's right end,
  // where the dots come up to the sheet's edge, nearer the sheet than the box.
  DrawBrace({X_A(11), Y_A(14), X_A(14), Y_A(14), 1, 1, 3, 5, "x+4", 0, 190, -15});
  BlockLine(true, 250, "直方体の高さは");
  BlockLine(true, 305, "3cm");
  // "3" keeps its place against the dots: 3 units further left the erase of the text
  // block beside it would shave it.
  DrawBrace({X_A(1), Y_A(1), X_A(2), Y_A(2), 1, 1, 7, 7, "3", 3, 3});
  BlockLine(true, 360, "直方体の縦は");
  BlockLine(true, 415, "x-6(cm)");
  DrawBrace({X_A(1), Y_A(1), X_A(7), Y_A(7), -1, 1, 5, 1, "x-6", 3, -10, -8});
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

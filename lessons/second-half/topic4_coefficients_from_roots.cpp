// Topic 4, a and b of x^2+ax+b=0 from its solutions 2 and 3: by putting each solution
// in (a brace and a column subtraction), and by expanding (x-2)(x-3).
#include "engine/engine.h"
#include "lessons/second-half/tessaro.h"

namespace tessaro {

using namespace eng;
using namespace eng::literals;

void CoefficientsFromRootsStepMenu();
void SubstituteRootsTask();
void ExpandFromRootsTask();

namespace {

constexpr Step kSteps[] = {SubstituteRootsTask, ExpandFromRootsTask};

constexpr Topic kCoefficientsFromRootsTopic = {
    .goal = {"x^2+ax+b=0 の解からa,bの値を求めよう。"},
    .menu_line = " ①課題(a,b求め)　②課題(別解)　③終了",
    .steps = kSteps,
};

constexpr const char* kTask = "課1 x^2+ax+b=0 の解が2,3のとき、";
constexpr const char* kTaskEnd = "a,bの値を求めなさい。";

// Step ①, left column: each solution put in, giving ① and ②.
constexpr Piece kSubstituteEach[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 30, .text = kTask},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 125, .y = 90, .text = kTaskEnd},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 150, .text = "x=2 を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 210, .text = "2^2+2a+b=0"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 44, .y = 270, .text = "2a+b=-4…①"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 330, .text = "x=3 を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 390, .text = "3^2+3a+b=0"},
    {.key = false, .colour = 7, .at = At::kPlace, .x = 44, .y = 450, .text = "3a+b=-9…②"},
};

// Beside the brace.
constexpr Piece kBracedPair[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 510, .text = "2a+b=-4…①"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 563, .text = "3a+b=-9…②"},  // "①" and "②" 5 apart
};

// Right column, under the subtraction: a, then b from ①. The lines stand 24 (the
// first) and 10 units lower than a column under rows 50 apart, clear of the rule that
// the wider rows move down; the last still ends above the prompt bar.
constexpr Piece kSolveForAB[] = {
    {.key = true, .colour = 0, .at = At::kPlace, .x = 638, .y = 284, .text = "-a  =5"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 330, .text = "a=-5"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 390, .text = "これを①に代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 616, .y = 440, .text = "2*(-5)+b=-4"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 616, .y = 490, .text = "-10+b=-4"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 616, .y = 540, .text = "b=-4+10"},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "=6"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 572, .y = 590, .text = "答 "},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "a=-5,b=6"},
};

constexpr Piece kExpandPage[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 30, .text = kTask},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 176, .y = 90, .text = kTaskEnd},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 150, .text = "x=2,x=3 を解とする２次方程式は、"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 210, .text = "(x-2)(x-3)=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 270, .text = "x^2-5x+6=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 330, .text = "x^2+ax+b=0 と比べると"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 390, .text = "a=-5,b=6"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 460, .text = "答 "},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "a=-5,b=6"},
};

}  // namespace

void CoefficientsFromRootsTopic() { RunTopic(kCoefficientsFromRootsTopic); }

void CoefficientsFromRootsStepMenu() { RunStepMenu(kCoefficientsFromRootsTopic); }

void SubstituteRootsTask() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kSubstituteEach);

  WaitForAnyKey();
  X = XI1;
  Y = YI1 + 60;
  HABA = 100;
  CCC1 = 3;
  DrawLeftBrace();
  DrawPieces(kBracedPair);

  // ① - ② in a column, from the top of the right column.
  WaitForAnyKey();
  XI1 = 572;
  YI1 = 30;
  Put(3, XI1, YI1 + 60, "①-②"_sj);
  // The rows stand 66 apart, not 50, the first 8 units higher and the second 8 lower:
  // only so does a sign of the changed-sign row clear the signs of the first row and
  // the ones it changes below, which with less room it turns into "±".
  X = XI1;
  Y = YI1 + 52;
  A1_S = "2a+b=-4"_sj;
  A2_S = "3a+b=-9"_sj;
  ENZAN_S = "-"_sj;
  TAKASA = 66;
  CCC1 = 0;
  CCC2 = 0;
  DrawStackedEquations();

  // The changed signs of the second row, between the two rows.
  WaitForAnyKey();
  X = XI1;
  Y = YI1 - 31;
  CCC1 = 3;
  AA_S = "+-  -  +"_sj;
  DrawMathText();

  DrawPieces(kSolveForAB);
}

void ExpandFromRootsTask() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kExpandPage);
}

}  // namespace tessaro

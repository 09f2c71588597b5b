// Topic 4, a and b of x^2+ax+b=0 from its solutions 2 and 3: by putting each solution
// in (a brace and a column subtraction), and by expanding (x-2)(x-3).
#include "engine/engine.h"
#include "lessons/second-half/frame.h"
#include "lessons/second-half/tessaro.h"

namespace tessaro {

using namespace eng;
using namespace eng::literals;

void ShowCoefficientsFromRootsGoal();
void CoefficientsFromRootsStepMenu();
void SubstituteRootsTask();
void ExpandFromRootsTask();

namespace {

constexpr const char* kGoal[] = {"x^2+ax+b=0 の解からa,bの値を求めよう。"};

constexpr Step kSteps[] = {SubstituteRootsTask, ExpandFromRootsTask};

constexpr Topic kCoefficientsFromRootsTopic = {
    kGoal,
    " ①課題(a,b求め)　②課題(別解)　③終了",
    kSteps,
};

constexpr const char* kTask = "課1 x^2+ax+b=0 の解が2,3のとき、";
constexpr const char* kTaskEnd = "a,bの値を求めなさい。";

// Step ①, left column: each solution put in, giving ① and ②.
constexpr Piece kSubstituteEach[] = {
    {false, 0, At::kPlace, 44, 30, kTask},
    {false, 0, At::kPlace, 125, 90, kTaskEnd},
    {true, 3, At::kPlace, 44, 150, "x=2 を代入して"},
    {true, 0, At::kPlace, 44, 210, "2^2+2a+b=0"},
    {true, 7, At::kPlace, 44, 270, "2a+b=-4…①"},
    {true, 3, At::kPlace, 44, 330, "x=3 を代入して"},
    {false, 0, At::kPlace, 44, 390, "3^2+3a+b=0"},
    {false, 7, At::kPlace, 44, 450, "3a+b=-9…②"},
};

// Beside the brace.
constexpr Piece kBracedPair[] = {
    {false, 0, At::kPlace, 88, 510, "2a+b=-4…①"},
    {false, 0, At::kPlace, 88, 560, "3a+b=-9…②"},
};

// Right column, under the subtraction: a, then b from ①.
constexpr Piece kSolveForAB[] = {
    {true, 0, At::kPlace, 638, 272, "-a  =5"},  // clear of the rule, which the wider rows move down
    {true, 3, At::kPlace, 660, 320, "a=-5"},
    {true, 3, At::kPlace, 616, 380, "これを①に代入して"},
    {true, 0, At::kPlace, 616, 430, "2*(-5)+b=-4"},
    {true, 0, At::kPlace, 616, 480, "-10+b=-4"},
    {true, 0, At::kPlace, 616, 530, "b=-4+10"},
    {false, 3, At::kPen, 0, 0, "=6"},
    {true, 3, At::kPlace, 572, 580, "答 "},
    {false, 5, At::kPen, 0, 0, "a=-5,b=6"},
};

constexpr Piece kExpandPage[] = {
    {false, 0, At::kPlace, 44, 30, kTask},
    {false, 0, At::kPlace, 176, 90, kTaskEnd},
    {true, 3, At::kPlace, 44, 150, "x=2,x=3 を解とする２次方程式は、"},
    {true, 0, At::kPlace, 44, 210, "(x-2)(x-3)=0"},
    {true, 3, At::kPlace, 44, 270, "x^2-5x+6=0"},
    {true, 3, At::kPlace, 44, 330, "x^2+ax+b=0 と比べると"},
    {false, 0, At::kPlace, 44, 390, "a=-5,b=6"},
    {true, 3, At::kPlace, 44, 460, "答 "},
    {false, 5, At::kPen, 0, 0, "a=-5,b=6"},
};

}  // namespace

void CoefficientsFromRootsTopic() {
  ShowCoefficientsFromRootsGoal();
  CoefficientsFromRootsStepMenu();
}

void ShowCoefficientsFromRootsGoal() { ShowGoal(kCoefficientsFromRootsTopic.goal); }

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
  // The rows stand 60 apart, not 50, the first 8 units higher and the second 2 lower:
  // only so does a sign of the changed-sign row clear the signs of the first row and
  // the ones it changes below, which with less room it turns into "±".
  X = XI1;
  Y = YI1 + 52;
  A1_S = "2a+b=-4"_sj;
  A2_S = "3a+b=-9"_sj;
  ENZAN_S = "-"_sj;
  TAKASA = 60;
  CCC1 = 0;
  CCC2 = 0;
  DrawStackedEquations();

  // The changed signs of the second row, between the two rows.
  WaitForAnyKey();
  X = XI1;
  Y = YI1 - 30;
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

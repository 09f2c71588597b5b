// Topic 2, number problems: its goal, its step menu, the task of the two integers that
// differ by 3 with product 28, and the worked answer of exercise 1 (three consecutive
// integers whose squares add up to 365).
#include "engine/engine.h"
#include "lessons/applications/corrimel.h"
#include "lessons/applications/frame.h"

namespace corrimel {

using namespace eng;

void ShowNumberProblemGoal();
void NumberProblemStepMenu();
void IntegerPairTask();
void NumberProblemExercise1Answers();

namespace {

constexpr Step kSteps[] = {IntegerPairTask, NumberProblemExercise1Answers};

constexpr Topic kNumberProblemTopic = {
    "数に関する問題を2次方程式を利用して解こう。",
    "①課題　②問1　③終了",
    3,
    kSteps,
};

// Stage headings at x 36, worked lines at x 80; the second column from "x=4,x=-7" on.
constexpr Piece kIntegerPair[] = {
    {false, 3, At::kPlace, 40, 30, "課題 "},
    {false, 0, At::kPen, 0, 30, "大小2つの整数があり、その差は3で、積は28である。"},
    {false, 0, At::kPlace, 100, 80, "この2数を求めなさい。"},
    {false, 7, At::kPlace, 36, 130, "<解答>"},
    {true, 3, At::kPlace, 36, 180, "①xの決定"},
    {true, 0, At::kPlace, 80, 235, "小さい整数をxとすると"},
    {true, 3, At::kPlace, 36, 285, "②xで表し、立式"},
    {true, 0, At::kPlace, 80, 340, "大きい整数は "},
    {true, 0, At::kPen, 0, 340, "x+3"},
    {true, 0, At::kPlace, 80, 395, "積が28 だから"},
    {true, 0, At::kPlace, 80, 450, "x(x+3)=28"},
    {true, 3, At::kPlace, 36, 500, "③解く"},
    {true, 0, At::kPlace, 80, 555, "x^2+3x-28=0"},
    {true, 0, At::kPlace, 80, 610, "(x-4)(x+7)=0"},
    {true, 7, At::kPlace, 660, 135, "x=4,x=-7"},
    {true, 3, At::kPlace, 616, 185, "④解調べ"},
    {true, 0, At::kPlace, 660, 240, "x=4のとき、大きい整数は"},
    {true, 3, At::kPlace, 660, 295, "4+3=7"},
    {true, 0, At::kPlace, 660, 350, "x=-7のとき、大きい整数は"},
    {true, 3, At::kPlace, 660, 410, "-7+3=-4"},
    {true, 0, At::kPlace, 660, 470, "これらは問題に適する。"},
    {true, 5, At::kPlace, 660, 530, "答 -7と-4,4と7"},
    {true, 7, At::kPlace, 484, 590, "教科書P87 問1　をしなさい。"},
};

constexpr Piece kExercise1[] = {
    {false, 3, At::kPlace, 88, 30, "<問1 解答>"},
    {true, 3, At::kPlace, 44, 90, "まん中の整数をxとすると"},
    {true, 0, At::kPlace, 44, 150, "3つの続いた整数は、"},
    {false, 3, At::kPlace, 44, 210, "x-1,x,x+1"},
    {true, 0, At::kPlace, 44, 270, "2乗した和が365 だから"},
    {true, 3, At::kPlace, 44, 330, "(x-1)^2+x^2"},
    {true, 3, At::kPlace, 132, 380, "+(x+1)^2=365"},
    {true, 0, At::kPlace, 44, 440, "x^2-2x+1+x^2"},
    {false, 0, At::kPlace, 88, 490, "+x^2+2x+1=365"},
    {false, 0, At::kPlace, 44, 550, "3x^2+2=365"},
    {true, 0, At::kPlace, 660, 30, "3x^2=365-2=363"},
    {false, 0, At::kPlace, 660, 90, "x^2=121"},
    {true, 3, At::kPlace, 660, 150, "x=@11"},
    {true, 0, At::kPlace, 660, 210, "x=11のとき、3つの整数は"},
    {true, 3, At::kPlace, 660, 270, "10,11,12"},
    {true, 0, At::kPlace, 660, 330, "x=-11のとき、3つの整数は"},
    {true, 3, At::kPlace, 660, 390, "-12,-11,-10"},
    {true, 0, At::kPlace, 660, 450, "これらは問題に適する。"},
    {false, 5, At::kPlace, 660, 510, "答 -12と-11と-10"},
    {false, 5, At::kPlace, 748, 560, "10と11と12"},
};

}  // namespace

void NumberProblemTopic() {
  ShowNumberProblemGoal();
  NumberProblemStepMenu();
}

void ShowNumberProblemGoal() { ShowGoal(kNumberProblemTopic.goal_line); }

void NumberProblemStepMenu() { RunStepMenu(kNumberProblemTopic); }

void IntegerPairTask() {
  EraseStepArea();
  XI0 = 40;
  XI1 = XI0 + 40;
  YI1 = 30;
  DrawPieces(kIntegerPair);
}

void NumberProblemExercise1Answers() {
  EraseStepArea();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kExercise1);
}

}  // namespace corrimel

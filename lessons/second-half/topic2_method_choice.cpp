// Topic 2, choosing a solving method: its entry, goal and step menu, and its fixed
// pages (one equation solved three ways, the rules for choosing, the answers of
// exercises 1 and 2). The three drills are in topic2_drills.cpp.
#include "engine/engine.h"
#include "lessons/second-half/frame.h"
#include "lessons/second-half/tessaro.h"
#include "lessons/second-half/topic2.h"

namespace tessaro {

using namespace eng;

namespace {

constexpr const char* kGoal[] = {
    "①2次方程式をその形に適した方法で解こう。",
    "②展開・整理して2次方程式を解こう。",
};

constexpr Step kSteps[] = {ThreeMethodsStep,        FormulaMethodStep,       MethodChoiceRulesStep,
                           MethodChoiceExercise1Answers, RearrangeDrill,     ExpandAndRearrangeDrill,
                           SubstitutionDrill,       MethodChoiceExercise2Answers};

constexpr Topic kMethodChoiceTopic = {
    kGoal,
    " ①因()2乗　②公式　③選び　④問1　⑤整理　⑥展開　⑦置換　⑧問2　⑨終了",
    kSteps,
};

constexpr const char* kThreeMethods = "①因数分解　②(x+△)^2=○　③解の公式";

// Method ① in the left column; method ② starts under it and goes on in a second column
// level with ①'s first working line.
constexpr Piece kThreeMethodsPage[] = {
    {false, 0, At::kPlace, 44, 30, "課1 次の方程式を①～③の方法で解きなさい。"},
    {false, 3, At::kPlace, 176, 90, kThreeMethods},
    {false, 3, At::kPlace, 44, 150, "①"},
    {false, 0, At::kPen, 0, 0, "x^2-10x-75=0"},
    {true, 0, At::kPlace, 88, 210, "(x+5)(x-15)=0"},
    {true, 3, At::kPlace, 88, 280, "x=-5,x=15"},
    {true, 3, At::kPlace, 44, 420, "②"},
    {false, 0, At::kPen, 0, 0, "x^2-10x-75=0"},
    {true, 0, At::kPlace, 88, 480, "x^2-10x=75"},
    {true, 0, At::kPlace, 88, 540, "x^2-10x+5^2=75+25"},
    {true, 0, At::kPlace, 660, 210, "(x-5)^2=100"},
    {true, 0, At::kPlace, 660, 270, "x-5=@10"},
    {true, 0, At::kPlace, 660, 330, "x-5=10,x-5=-10"},
    {true, 0, At::kPlace, 660, 390, "x=5+10,x=5-10"},
    {true, 3, At::kPlace, 660, 460, "x=15,x=-5"},
};

// The coefficients come one per key, each continuing the line of "a=".
constexpr Piece kFormulaMethodPage[] = {
    {false, 3, At::kPlace, 44, 30, "③"},
    {false, 0, At::kPen, 0, 0, "x^2-10x-75=0   解の公式に"},
    {false, 3, At::kPlace, 132, 90, "a="},
    {true, 3, At::kAfter, 0, 90, "1,b="},
    {true, 3, At::kAfter, 0, 90, "-10,c="},
    {true, 3, At::kAfter, 0, 90, "-75"},
    {false, 0, At::kPen, 0, 0, " を代入して"},
    {true, 0, At::kPlace, 44, 190, "x=ﾀ10@!(-10)^2-4*1*(-75)ﾝ/2*1ﾀ"},
    {true, 0, At::kPlace, 44, 310, " =ﾀ10@!100+300ﾝ/2ﾀ"},
    {true, 0, At::kPlace, 44, 430, " =ﾀ10@!400ﾝ/2ﾀ"},
    {true, 0, At::kPlace, 44, 550, " =ﾀ10@20/2ﾀ"},
    {true, 0, At::kPlace, 704, 300, " =ﾀ10+20/2ﾀ,ﾀ10-20/2ﾀ"},
    {true, 0, At::kPlace, 704, 420, " =ﾀ30/2ﾀ,ﾀ-10/2ﾀ"},
    {true, 3, At::kPlace, 704, 520, " x=15,x=-5"},
};

constexpr Piece kFindingsPage[] = {
    {false, 0, At::kPlace, 44, 30, "課1 ①～③の方法で解いて、わかったこと。"},
    {false, 3, At::kPlace, 176, 90, kThreeMethods},
    {true, 0, At::kPlace, 44, 160, "(1) 解はすべて同じ"},
    {true, 0, At::kPlace, 44, 230, "(2) 因数分解を利用する方法が速い。"},
};

// Each rule comes whole on one key, its conclusion with it.
constexpr Piece kRulesPage[] = {
    {false, 3, At::kPlace, 44, 30, "<解く方法の選び方>"},
    {true, 0, At::kPlace, 44, 100, "(1) 因数分解できる"},
    {false, 3, At::kPen, 0, 0, "⇒因数分解を利用"},
    {true, 0, At::kPlace, 44, 170, "(2) 2x^2=8…x^2の項だけ"},
    {false, 0, At::kPlace, 176, 230, "(x+2)^2+5=0…(　)^2と数だけ"},
    {false, 0, At::kPlace, 176, 290, "x^2+18x+3=0…xの係数が大きい"},
    {false, 3, At::kPlace, 176, 350, "⇒平方根の考えを利用"},
    {true, 0, At::kPlace, 44, 420, "(3) 上以外,3x^2-5x+3=0…x^2の係数が1以外"},
    {false, 3, At::kPlace, 176, 480, "⇒解の公式を利用"},
    {true, 7, At::kPlace, 44, 570, "教科書P83 問1　をしなさい。"},
};

// Answer (3) runs over into the second column, its third line 132 left of the column.
constexpr Piece kExercise1Page[] = {
    {false, 3, At::kPlace, 132, 30, "問1 解答"},
    {true, 3, At::kPlace, 44, 110, "(1)解の公式を使う "},
    {true, 3, At::kPlace, 132, 210, "x=ﾀ-4@!10ﾝ/3ﾀ"},
    {true, 3, At::kPlace, 44, 290, "(2)因数分解を使う "},
    {true, 3, At::kPlace, 132, 360, "x=2,x=-6"},
    {true, 3, At::kPlace, 44, 440, "(3)平方根の考えを使う "},
    {true, 0, At::kPlace, 132, 500, "x^2+12x+30=0"},
    {true, 0, At::kPlace, 132, 560, "x^2+12x=-30"},
    {true, 0, At::kPlace, 528, 30, "x^2+12x+6^2=-30+36"},
    {true, 0, At::kPlace, 660, 90, "(x+6)^2=6"},
    {true, 0, At::kPlace, 660, 150, "x+6=@!6ﾝ"},
    {true, 3, At::kPlace, 660, 220, "x=-6@!6ﾝ"},
    {true, 3, At::kPlace, 572, 300, "(4)因数分解か平方根の考えを使う "},
    {true, 0, At::kPlace, 660, 360, "(x+5)(x-5)=0 "},
    {true, 0, At::kPlace, 660, 420, "  x^2=25"},
    {false, 3, At::kPlace, 660, 490, "    x=@5"},
};

// Problem (1) under the heading in the left column, problem (2) from the top line of
// the right column.
constexpr Piece kExercise2Page[] = {
    {false, 3, At::kPlace, 121, 30, "問2 解答"},
    {false, 3, At::kPlace, 40, 110, "(1)"},
    {false, 0, At::kPen, 0, 0, "3x^2-2x=4x+24"},
    {true, 0, At::kPlace, 121, 170, "3x^2-2x-4x-24=0"},
    {true, 0, At::kPlace, 121, 230, "3x^2-6x-24=0"},
    {true, 0, At::kPlace, 121, 290, "x^2-2x-8=0"},
    {true, 0, At::kPlace, 121, 350, "(x-4)(x+2)=0"},
    {true, 3, At::kPlace, 121, 410, "x=4,x=-2"},
    {false, 3, At::kPlace, 600, 30, "(2)"},
    {false, 0, At::kPen, 0, 0, "(x-3)^2=6x-2"},
    {true, 0, At::kPlace, 681, 90, "x^2-6x+9-6x+2=0"},
    {true, 0, At::kPlace, 681, 150, "x^2-12x+11=0"},
    {true, 0, At::kPlace, 681, 210, "(x-11)(x-1)=0"},
    {true, 3, At::kPlace, 681, 270, "x=11,x=1"},
};

}  // namespace

void MethodChoiceTopic() {
  ShowMethodChoiceGoal();
  MethodChoiceStepMenu();
}

void ShowMethodChoiceGoal() { ShowGoal(kMethodChoiceTopic.goal); }

void MethodChoiceStepMenu() { RunStepMenu(kMethodChoiceTopic); }

void ThreeMethodsStep() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  YJ1 = YI1 + 60;  // the line of the three methods, where the second column starts from
  DrawPieces(kThreeMethodsPage);
}

void FormulaMethodStep() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kFormulaMethodPage);
}

void MethodChoiceRulesStep() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kFindingsPage);
  WaitForAnyKey();
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kRulesPage);
}

void MethodChoiceExercise1Answers() {
  EraseBox(0, 0, 1320, 1300);
  XI1 = 132;
  YI1 = 30;
  DrawPieces(kExercise1Page);
}

void MethodChoiceExercise2Answers() {
  EraseBox(0, 0, 1320, 1300);
  XI0 = 40;
  XI1 = XI0 + 81;
  YI1 = 30;
  DrawPieces(kExercise2Page);
}

}  // namespace tessaro

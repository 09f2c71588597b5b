// Topic 2, choosing a solving method: its entry, goal and step menu, and its fixed
// pages (one equation solved three ways, the rules for choosing, the answers of
// exercises 1 and 2). The three drills are in topic2_drills.cpp.
#include "engine/engine.h"
#include "lessons/second-half/tessaro.h"
#include "lessons/second-half/topic2.h"

namespace tessaro {

using namespace eng;

namespace {

// The eight steps follow the menu line's ① to ⑧: first this file's four fixed pages, then the
// three drills, then exercise 2's answers. The menu line's ⑨ is its end item, one past the last
// entry, so this list and the labels have to change together.
constexpr Step kSteps[] = {ThreeMethodsStep,        FormulaMethodStep,       MethodChoiceRulesStep,
                           MethodChoiceExercise1Answers, RearrangeDrill,     ExpandAndRearrangeDrill,
                           SubstitutionDrill,       MethodChoiceExercise2Answers};

// The entry and the step menu both use this one constant, so the goal lines, labels and steps are
// the same wherever the topic is opened. Each short label names the step at the same position in
// kSteps; for example, ⑤ is RearrangeDrill.
constexpr Topic kMethodChoiceTopic = {
    .goal = {"①2次方程式をその形に適した方法で解こう。", "②展開・整理して2次方程式を解こう。"},
    .menu_line = " ①因()2乗　②公式　③選び　④問1　⑤整理　⑥展開　⑦置換　⑧問2　⑨終了",
    .steps = kSteps,
};

// The method page and the findings page both draw this at (176, 90), so the list the findings
// refer back to reads the same as the one the methods were shown under.
constexpr const char* kThreeMethods = "①因数分解　②(x+△)^2=○　③解の公式";

// Method ① in the left column; method ② starts under it and goes on in a second column
// level with ①'s first working line.
constexpr Piece kThreeMethodsPage[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 30, .text = "課1 次の方程式を①～③の方法で解きなさい。"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 176, .y = 90, .text = kThreeMethods},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 150, .text = "①"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "x^2-10x-75=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 210, .text = "(x+5)(x-15)=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 88, .y = 280, .text = "x=-5,x=15"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 420, .text = "②"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "x^2-10x-75=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 480, .text = "x^2-10x=75"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 540, .text = "x^2-10x+5^2=75+25"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 210, .text = "(x-5)^2=100"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 270, .text = "x-5=@10"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 330, .text = "x-5=10,x-5=-10"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 390, .text = "x=5+10,x=5-10"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 460, .text = "x=15,x=-5"},
};

// The coefficients come one per key, each continuing the line of "a=".
constexpr Piece kFormulaMethodPage[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 30, .text = "③"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "x^2-10x-75=0   解の公式に"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 132, .y = 90, .text = "a="},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 0, .y = 90, .text = "1,b="},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 0, .y = 90, .text = "-10,c="},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 0, .y = 90, .text = "-75"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = " を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 190, .text = "x=ﾀ10@!(-10)^2-4*1*(-75)ﾝ/2*1ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 310, .text = " =ﾀ10@!100+300ﾝ/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 430, .text = " =ﾀ10@!400ﾝ/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 550, .text = " =ﾀ10@20/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 300, .text = " =ﾀ10+20/2ﾀ,ﾀ10-20/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 420, .text = " =ﾀ30/2ﾀ,ﾀ-10/2ﾀ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 704, .y = 520, .text = " x=15,x=-5"},
};

// MethodChoiceRulesStep shows this page first: the heading and the methods appear at once, then
// each finding comes on its own key. The rules page follows only after another key and a fresh
// page.
constexpr Piece kFindingsPage[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 30, .text = "課1 ①～③の方法で解いて、わかったこと。"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 176, .y = 90, .text = kThreeMethods},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 160, .text = "(1) 解はすべて同じ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 230, .text = "(2) 因数分解を利用する方法が速い。"},
};

// Each rule comes whole on one key, its conclusion with it.
constexpr Piece kRulesPage[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 30, .text = "<解く方法の選び方>"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 100, .text = "(1) 因数分解できる"},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "⇒因数分解を利用"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 170, .text = "(2) 2x^2=8…x^2の項だけ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 176, .y = 230, .text = "(x+2)^2+5=0…(　)^2と数だけ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 176, .y = 290, .text = "x^2+18x+3=0…xの係数が大きい"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 176, .y = 350, .text = "⇒平方根の考えを利用"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 420, .text = "(3) 上以外,3x^2-5x+3=0…x^2の係数が1以外"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 176, .y = 480, .text = "⇒解の公式を利用"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 44, .y = 570, .text = "教科書P83 問1　をしなさい。"},
};

// Answer (3) runs over into the second column, its third line 132 left of the column.
constexpr Piece kExercise1Page[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 132, .y = 30, .text = "問1 解答"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 110, .text = "(1)解の公式を使う "},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 132, .y = 210, .text = "x=ﾀ-4@!10ﾝ/3ﾀ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 290, .text = "(2)因数分解を使う "},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 132, .y = 360, .text = "x=2,x=-6"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 440, .text = "(3)平方根の考えを使う "},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 132, .y = 500, .text = "x^2+12x+30=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 132, .y = 560, .text = "x^2+12x=-30"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 528, .y = 30, .text = "x^2+12x+6^2=-30+36"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 90, .text = "(x+6)^2=6"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 150, .text = "x+6=@!6ﾝ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 220, .text = "x=-6@!6ﾝ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 572, .y = 300, .text = "(4)因数分解か平方根の考えを使う "},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 360, .text = "(x+5)(x-5)=0 "},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 420, .text = "  x^2=25"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 660, .y = 490, .text = "    x=@5"},
};

// Problem (1) under the heading in the left column, problem (2) from the top line of
// the right column.
constexpr Piece kExercise2Page[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 121, .y = 30, .text = "問2 解答"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 110, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "3x^2-2x=4x+24"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 121, .y = 170, .text = "3x^2-2x-4x-24=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 121, .y = 230, .text = "3x^2-6x-24=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 121, .y = 290, .text = "x^2-2x-8=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 121, .y = 350, .text = "(x-4)(x+2)=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 121, .y = 410, .text = "x=4,x=-2"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 600, .y = 30, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "(x-3)^2=6x-2"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 90, .text = "x^2-6x+9-6x+2=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 150, .text = "x^2-12x+11=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 210, .text = "(x-11)(x-1)=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 681, .y = 270, .text = "x=11,x=1"},
};

}  // namespace

// The entry from the main menu goes through RunTopic with the topic's two goal lines; the step
// menu item below hands the same constant straight to RunStepMenu.
void MethodChoiceTopic() { RunTopic(kMethodChoiceTopic); }

void MethodChoiceStepMenu() { RunStepMenu(kMethodChoiceTopic); }

// Methods ① and ② of x^2-10x-75=0 share one page. (x+5)(x-15) multiplies back to x^2-10x-75.
// Adding 5^2 = 25 to both sides gives (x-5)^2 = 100, so x-5 is 10 or -10 and x is 15 or -5, the
// same pair that ① finds.
void ThreeMethodsStep() {
  ErasePage();
  // The position globals start at the heading's own place, (44, 30).
  XI1 = 44;
  YI1 = 30;
  YJ1 = YI1 + 60;  // the line of the three methods, where the second column starts from
  DrawPieces(kThreeMethodsPage);
}

// Method ③ uses the quadratic formula with a = 1, b = -10, c = -75. Then b^2-4ac = 100+300 = 400,
// whose root is 20, so x = (10+20)/2 = 15 or (10-20)/2 = -5, the roots ① and ② found. The last
// three lines move to a second column at x = 704.
void FormulaMethodStep() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kFormulaMethodPage);
}

// Two screens with a key between them: the findings, then a fresh page with the rules for
// choosing.
void MethodChoiceRulesStep() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kFindingsPage);
  WaitForAnyKey();
  // XI1 and YI1 are set again after this erase, so the rules start from (44, 30) whatever the
  // findings page left in them.
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kRulesPage);
}

// In answer (3), x^2+12x+30=0 becomes x^2+12x=-30; adding 6^2 = 36 gives (x+6)^2 = 6 and x = -6
// plus or minus root 6. In answer (4), (x+5)(x-5)=0 and x^2 = 25 give the same two roots, 5 and
// -5.
void MethodChoiceExercise1Answers() {
  EraseBox(0, 0, 1320, 1300);
  XI1 = 132;
  YI1 = 30;
  DrawPieces(kExercise1Page);
}

// XI0 = 40 is where the left column's (1) sits, and XI1 = 121, 81 further in, is where its working
// goes. The right column keeps the same 81 step: (2) at 600, its lines at 681. Dividing
// 3x^2-6x-24=0 by 3 gives x^2-2x-8=0 = (x-4)(x+2). (x-3)^2 = 6x-2 expands to x^2-12x+11=0 =
// (x-11)(x-1).
void MethodChoiceExercise2Answers() {
  EraseBox(0, 0, 1320, 1300);
  XI0 = 40;
  XI1 = XI0 + 81;
  YI1 = 30;
  DrawPieces(kExercise2Page);
}

}  // namespace tessaro

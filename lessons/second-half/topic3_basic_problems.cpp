// Topic 3, the problems of page 84: the problem menu and the worked answers of
// problems 1 to 4, each under its boxed heading.
#include "engine/engine.h"
#include "lessons/second-half/tessaro.h"

namespace tessaro {

using namespace eng;
using namespace eng::literals;

// These are declared here because kProblems below takes the four problems' addresses, and
// BasicProblemsTopic calls the step menu, all before their definitions further down.
void BasicProblemsStepMenu();
void BasicProblem1();
void BasicProblem2();
void BasicProblem3();
void BasicProblem4();

namespace {

// Problems 1 to 4 follow menu order ① to ④; the menu line's ⑤ is its end item and has no entry
// here.
constexpr Step kProblems[] = {BasicProblem1, BasicProblem2, BasicProblem3, BasicProblem4};

// A page of textbook problems: no goal screen, a heading and the problems in its line.
constexpr Topic kBasicProblemsTopic = {
    .goal = {},
    .menu_line = "P84基本の問題　①　②　③　④　⑤終了",
    .steps = kProblems,
};

// The boxed heading of a problem page at (x, 30): "P84 基本の問題" and, 44 to its
// right, the problem's number. Leaves XI2 at the number box's right edge, YI1 = 30.
void DrawProblemHeading(Num x, const char* number) {
  // DrawTextBoxAt takes no arguments. Each box's place X and Y, width HABA, height TATE, colours
  // CCC1 to CCC3 and text A$ are all written to globals just before each of the two calls.
  XI1 = x;
  YI1 = 30;
  X = XI1;
  Y = YI1;
  // The title box is 396 wide and 44 tall, the same height as the square number box, so both sit
  // on the line at y = 30.
  HABA = 396;
  TATE = 44;
  CCC2 = 3;
  CCC3 = 13;
  CCC1 = 0;
  A_S = "P84 基本の問題"_sj;
  DrawTextBoxAt();
  // X and Y are read back after the call, and the number box goes 44 past that X. The second box
  // therefore follows wherever the first call left X, not a fixed offset from x.
  XI2 = X;
  YI1 = Y;
  X = XI2 + 44;
  Y = YI1;
  HABA = 44;
  TATE = 44;
  CCC2 = 4;
  CCC3 = 3;
  CCC1 = 13;
  // The number comes in as a plain char string and goes through ToCp932, while the fixed title
  // above uses the _sj literal.
  A_S = ToCp932(number);
  DrawTextBoxAt();
  XI2 = X;
  YI1 = Y;
}

// Problem 1, first screen: which equations are quadratic, each brought to (…)=0.
constexpr Piece kProblem1Which[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 114, .y = 110, .text = "答　"},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "ア,イ,ウ"},
    {.key = false, .colour = 3, .at = At::kAfter, .x = 44, .y = 110, .text = "(xの2次式)=0 なら2次方程式"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 38, .y = 190, .text = "ア "},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "x^2+2x-8=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 38, .y = 270, .text = "イ 2x^2+5x=5x+1"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 114, .y = 330, .text = "2x^2+5x-5x-1=0"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 114, .y = 390, .text = "2x^2-1=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 26, .y = 470, .text = "ウ "},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "x^2-9=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 190, .text = "エ (x-6)(x-3)=x^2-1"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 792, .y = 250, .text = "x^2-9x+18-x^2+1=0"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 792, .y = 310, .text = "-9x+19=0"},
};

// Problem 1, second screen: which of them has the solution 3.
constexpr Piece kProblem1Solution3[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 38, .y = 90, .text = "x=3 を整理した式の左辺に代入すると"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 38, .y = 140, .text = "ア "},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "左辺=3^2+2*3-8=9+6-8=7≠右辺"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 38, .y = 200, .text = "イ "},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "左辺=2*3^2-1=18-1=17≠右辺"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 38, .y = 260, .text = "ウ "},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "左辺=3^2-9=9-9=0=右辺"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 38, .y = 320, .text = "3が解であるもの…ウ"},
};

// Problem 2: four equations by square roots, in two columns.
constexpr Piece kProblem2Page[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 90, .text = "(1)x^2-5=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 150, .text = "x^2=5"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 132, .y = 210, .text = "x=@!5ﾝ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 290, .text = "(2)7x^2=28"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 350, .text = "x^2=4"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 132, .y = 410, .text = "x=@2"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 484, .y = 90, .text = "(3)(x-5)^2=9"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 572, .y = 150, .text = "x-5=-3,x-5=3"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 572, .y = 200, .text = "x=-3+5,x=3+5"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 572, .y = 250, .text = "x=2,8"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 484, .y = 310, .text = "(4)(x-1)^2-7=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 572, .y = 370, .text = "(x-1)^2=7"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 572, .y = 430, .text = "x-1=@!7ﾝ"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 572, .y = 490, .text = "x=1@!7ﾝ"},
};

// Problem 3: six equations by the formula, two to a screen; a key between screens.
constexpr Piece kProblem3Screen1[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 100, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "解の公式にa=3,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 160, .text = "b=1,c=-1を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 280, .text = "x=ﾀ-1@!1^2-4*3*(-1)ﾝ/2*3ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 400, .text = " =ﾀ-1@!1+12ﾝ/6ﾀ"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 44, .y = 520, .text = " =ﾀ-1@!13ﾝ/6ﾀ"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 704, .y = 20, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "解の公式にa=1,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 80, .text = "b=-6,c=-1を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 616, .y = 170, .text = "x=ﾀ6@!(-6)^2-4*1*(-1)ﾝ/2*1ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 260, .text = " =ﾀ6@!36+4ﾝ/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 350, .text = " =ﾀ6@!40ﾝ/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 440, .text = " =ﾀ6@2!10ﾝ/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 530, .text = " =ﾀ2(3@!10ﾝ)/2ﾀ"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 704, .y = 606, .text = " =3@!10ﾝ"},  // its root bar clear of the "2" above
};

// (3) gives 36-24 = 12 = 4·3, so (6 ± 2 root 3)/6 reduces by 2 to (3 ± root 3)/3. (4) gives 64-16
// = 48 = 16·3, so (8 ± 4 root 3)/2 = 4 ± 2 root 3. Each final answer is a kPen piece with no x or
// y of its own, so it follows the line before it.
constexpr Piece kProblem3Screen2[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 30, .text = "(3)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "解の公式にa=3,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 90, .text = "b=-6,c=2を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 180, .text = "x=ﾀ6@!(-6)^2-4*3*2ﾝ/2*3ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 270, .text = " =ﾀ6@!36-24ﾝ/6ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 360, .text = " =ﾀ6@!12ﾝ/6ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 450, .text = " =ﾀ6@2!3ﾝ/6ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 540, .text = " =ﾀ2(3@!3ﾝ)/6ﾀ"},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "=ﾀ3@!3ﾝ/3ﾀ"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 704, .y = 20, .text = "(4)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "解の公式にa=1,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 80, .text = "b=-8,c=4を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 170, .text = "x=ﾀ8@!(-8)^2-4*1*4ﾝ/2*1ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 260, .text = " =ﾀ8@!64-16ﾝ/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 350, .text = " =ﾀ8@!48ﾝ/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 440, .text = " =ﾀ8@4!3ﾝ/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 530, .text = " =ﾀ2(4@2!3ﾝ)/2ﾀ"},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "=4@2!3ﾝ"},
};

// (5) gives 1+80 = 81 = 9^2, so (-1 ± 9)/10 is 8/10 = 4/5 or -10/10 = -1. (6) gives 900-900 = 0,
// so the root drops out and the single solution is 30/18 = 5/3.
constexpr Piece kProblem3Screen3[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 30, .text = "(5)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "解の公式にa=5,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 90, .text = "b=1,c=-4を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 180, .text = "x=ﾀ-1@!1^2-4*5*(-4)ﾝ/2*5ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 270, .text = " =ﾀ-1@!1+80ﾝ/10ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 360, .text = " =ﾀ-1@!81ﾝ/10ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 450, .text = " =ﾀ-1@9/10ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 540, .text = " =ﾀ8/10ﾀ,ﾀ-10/10ﾀ"},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "=ﾀ4/5ﾀ,-1"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 704, .y = 20, .text = "(6)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "解の公式にa=9,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 80, .text = "b=-30,c=25を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 632, .y = 170, .text = "x=ﾀ30@!(-30)^2-4*9*25ﾝ/2*9ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 260, .text = " =ﾀ30@!900-900ﾝ/18ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 350, .text = " =ﾀ30@!0ﾝ/18ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 440, .text = " =ﾀ30/18ﾀ"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 704, .y = 530, .text = " =ﾀ5/3ﾀ"},
};

// Problem 4: six equations by factoring, in two columns.
constexpr Piece kProblem4Page[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 90, .text = "(1)(x+7)(x-2)=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 132, .y = 150, .text = "x=-7,x=2"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 230, .text = "(2)x^2+2x-24=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 290, .text = "(x+6)(x-4)=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 132, .y = 350, .text = "x=-6,x=4"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 430, .text = "(3)x^2+3x+2=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 490, .text = "(x+2)(x+1)=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 132, .y = 550, .text = "x=-2,x=-1"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 30, .text = "(4)x^2+8x=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 90, .text = "x(x+8)=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 748, .y = 150, .text = "x=0,x=-8"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 230, .text = "(5)x^2-9x+18=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 290, .text = "(x-6)(x-3)=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 748, .y = 350, .text = "x=6,x=3"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 430, .text = "(6)x^2+12x=-36"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 490, .text = "x^2+12x+36=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 550, .text = "(x+6)^2=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 748, .y = 610, .text = "x=-6"},
};

}  // namespace

// This page has an empty goal, and its entry goes straight to the step menu rather than through
// RunTopic.
void BasicProblemsTopic() { BasicProblemsStepMenu(); }

void BasicProblemsStepMenu() { RunStepMenu(kBasicProblemsTopic); }

// Problem 1 runs over two screens with a key between; each screen erases the page and redraws the
// heading. On the first, エ expands to x^2-9x+18; with x^2-1 taken over, its x^2 cancels and
// -9x+19=0 is left, which is not quadratic, so the answer is ア, イ, ウ. On the second, x = 3 gives
// 9+6-8 = 7 for ア, 18-1 = 17 for イ and 9-9 = 0 for ウ, so only ウ has the solution 3.
void BasicProblem1() {
  ErasePage();
  // The heading's x varies by page: 114 here, 132 for problems 2 and 4, 44 for problem 3.
  DrawProblemHeading(114, "1");
  DrawPieces(kProblem1Which);
  YJ1 = 190;  // equation エ's column starts on the line of ア
  WaitForAnyKey();
  ErasePage();
  DrawProblemHeading(114, "1");
  DrawPieces(kProblem1Solution3);
}

// Problem 2 solves by square roots: 7x^2 = 28 gives x^2 = 4 and x = 2 or -2, and (x-5)^2 = 9 gives
// x-5 = -3 or 3, so x = 2 or 8. All four answers fill two columns, x = 44 and x = 484, on one
// screen with no key.
void BasicProblem2() {
  ErasePage();
  DrawProblemHeading(132, "2");
  DrawPieces(kProblem2Page);
}

// Problem 3 gives six formula solutions, two to a screen. Only the first screen has the heading.
// The later screens clear with EraseBox and start their (3) and (5) at y = 30, the heading's line,
// so a heading drawn there would overlap them.
void BasicProblem3() {
  ErasePage();
  DrawProblemHeading(44, "3");
  // On screen 1, (1) with a=3, b=1, c=-1 gives 1+12 = 13 under the root, over 6. (2) with a=1,
  // b=-6, c=-1 gives 36+4 = 40 = 4·10, so (6 ± 2 root 10)/2 = 3 ± root 10.
  DrawPieces(kProblem3Screen1);
  WaitForAnyKey();
  EraseBox(0, 0, 1760, 1500);
  DrawPieces(kProblem3Screen2);
  WaitForAnyKey();
  EraseBox(0, 0, 1760, 1500);
  DrawPieces(kProblem3Screen3);
}

// Problem 4 solves by factoring on one screen. For example, x^2+2x-24 = (x+6)(x-4), since 6·(-4) =
// -24 and 6-4 = 2. x^2+8x = x(x+8) gives the root 0. (6), once moved to x^2+12x+36=0, is (x+6)^2
// with the single root -6.
void BasicProblem4() {
  ErasePage();
  DrawProblemHeading(132, "4");
  DrawPieces(kProblem4Page);
}

}  // namespace tessaro

// Topic 3, the problems of page 84: the problem menu and the worked answers of
// problems 1 to 4, each under its boxed heading.
#include "engine/engine.h"
#include "lessons/second-half/frame.h"
#include "lessons/second-half/tessaro.h"

namespace tessaro {

using namespace eng;
using namespace eng::literals;

void BasicProblemsStepMenu();
void BasicProblem1();
void BasicProblem2();
void BasicProblem3();
void BasicProblem4();

namespace {

constexpr Step kProblems[] = {BasicProblem1, BasicProblem2, BasicProblem3, BasicProblem4};

// A page of textbook problems: no goal screen, a heading and the problems in its line.
constexpr Topic kBasicProblemsTopic = {
    {},
    "P84基本の問題　①　②　③　④　⑤終了",
    kProblems,
};

// The boxed heading of a problem page at (x, 30): "P84 基本の問題" and, 44 to its
// right, the problem's number. Leaves XI2 at the number box's right edge, YI1 = 30.
void DrawProblemHeading(Num x, const char* number) {
  XI1 = x;
  YI1 = 30;
  X = XI1;
  Y = YI1;
  HABA = 396;
  TATE = 44;
  CCC2 = 3;
  CCC3 = 13;
  CCC1 = 0;
  A_S = "P84 基本の問題"_sj;
  DrawTextBoxAt();
  XI2 = X;
  YI1 = Y;
  X = XI2 + 44;
  Y = YI1;
  HABA = 44;
  TATE = 44;
  CCC2 = 4;
  CCC3 = 3;
  CCC1 = 13;
  A_S = ToCp932(number);
  DrawTextBoxAt();
  XI2 = X;
  YI1 = Y;
}

// Problem 1, first screen: which equations are quadratic, each brought to (…)=0.
constexpr Piece kProblem1Which[] = {
    {false, 3, At::kPlace, 114, 110, "答　"},
    {false, 5, At::kPen, 0, 0, "ア,イ,ウ"},
    {false, 3, At::kAfter, 44, 110, "(xの2次式)=0 なら2次方程式"},
    {false, 0, At::kPlace, 38, 190, "ア "},
    {false, 3, At::kPen, 0, 0, "x^2+2x-8=0"},
    {false, 0, At::kPlace, 38, 270, "イ 2x^2+5x=5x+1"},
    {false, 0, At::kPlace, 114, 330, "2x^2+5x-5x-1=0"},
    {false, 3, At::kPlace, 114, 390, "2x^2-1=0"},
    {false, 0, At::kPlace, 26, 470, "ウ "},
    {false, 3, At::kPen, 0, 0, "x^2-9=0"},
    {false, 0, At::kPlace, 704, 190, "エ (x-6)(x-3)=x^2-1"},
    {false, 0, At::kPlace, 792, 250, "x^2-9x+18-x^2+1=0"},
    {false, 3, At::kPlace, 792, 310, "-9x+19=0"},
};

// Problem 1, second screen: which of them has the solution 3.
constexpr Piece kProblem1Solution3[] = {
    {false, 3, At::kPlace, 38, 80, "x=3 を整理した式の左辺に代入すると"},
    {false, 3, At::kPlace, 38, 140, "ア "},
    {false, 0, At::kPen, 0, 0, "左辺=3^2+2*3-8=9+6-8=7≠右辺"},
    {false, 3, At::kPlace, 38, 200, "イ "},
    {false, 0, At::kPen, 0, 0, "左辺=2*3^2-1=18-1=17≠右辺"},
    {false, 3, At::kPlace, 38, 260, "ウ "},
    {false, 0, At::kPen, 0, 0, "左辺=3^2-9=9-9=0=右辺"},
    {false, 5, At::kPlace, 38, 320, "3が解であるもの…ウ"},
};

// Problem 2: four equations by square roots, in two columns.
constexpr Piece kProblem2Page[] = {
    {false, 0, At::kPlace, 44, 90, "(1)x^2-5=0"},    {false, 0, At::kPlace, 132, 150, "x^2=5"},
    {false, 3, At::kPlace, 132, 210, "x=@!5ﾝ"},      {false, 0, At::kPlace, 44, 290, "(2)7x^2=28"},
    {false, 0, At::kPlace, 132, 350, "x^2=4"},       {false, 3, At::kPlace, 132, 410, "x=@2"},
    {false, 0, At::kPlace, 484, 90, "(3)(x-5)^2=9"}, {false, 0, At::kPlace, 572, 150, "x-5=-3,x-5=3"},
    {false, 0, At::kPlace, 572, 200, "x=-3+5,x=3+5"}, {false, 3, At::kPlace, 572, 250, "x=2,8"},
    {false, 0, At::kPlace, 484, 310, "(4)(x-1)^2-7=0"}, {false, 0, At::kPlace, 572, 370, "(x-1)^2=7"},
    {false, 0, At::kPlace, 572, 430, "x-1=@!7ﾝ"},    {false, 3, At::kPlace, 572, 490, "x=1@!7ﾝ"},
};

// Problem 3: six equations by the formula, two to a screen; a key between screens.
constexpr Piece kProblem3Screen1[] = {
    {false, 3, At::kPlace, 44, 100, "(1)"},
    {false, 0, At::kPen, 0, 0, "解の公式にa=3,"},
    {false, 0, At::kPlace, 44, 160, "b=1,c=-1を代入して"},
    {false, 0, At::kPlace, 44, 280, "x=ﾀ-1@!1^2-4*3*(-1)ﾝ/2*3ﾀ"},
    {false, 0, At::kPlace, 44, 400, " =ﾀ-1@!1+12ﾝ/6ﾀ"},
    {false, 5, At::kPlace, 44, 520, " =ﾀ-1@!13ﾝ/6ﾀ"},
    {false, 3, At::kPlace, 704, 20, "(2)"},
    {false, 0, At::kPen, 0, 0, "解の公式にa=1,"},
    {false, 0, At::kPlace, 748, 80, "b=-6,c=-1を代入して"},
    {false, 0, At::kPlace, 616, 170, "x=ﾀ6@!(-6)^2-4*1*(-1)ﾝ/2*1ﾀ"},
    {false, 0, At::kPlace, 704, 260, " =ﾀ6@!36+4ﾝ/2ﾀ"},
    {false, 0, At::kPlace, 704, 350, " =ﾀ6@!40ﾝ/2ﾀ"},
    {false, 0, At::kPlace, 704, 440, " =ﾀ6@2!10ﾝ/2ﾀ"},
    {false, 0, At::kPlace, 704, 530, " =ﾀ2(3@!10ﾝ)/2ﾀ"},
    {false, 5, At::kPlace, 704, 600, " =3@!10ﾝ"},
};

constexpr Piece kProblem3Screen2[] = {
    {false, 3, At::kPlace, 44, 30, "(3)"},
    {false, 0, At::kPen, 0, 0, "解の公式にa=3,"},
    {false, 0, At::kPlace, 88, 90, "b=-6,c=2を代入して"},
    {false, 0, At::kPlace, 44, 180, "x=ﾀ6@!(-6)^2-4*3*2ﾝ/2*3ﾀ"},
    {false, 0, At::kPlace, 44, 270, " =ﾀ6@!36-24ﾝ/6ﾀ"},
    {false, 0, At::kPlace, 44, 360, " =ﾀ6@!12ﾝ/6ﾀ"},
    {false, 0, At::kPlace, 44, 450, " =ﾀ6@2!3ﾝ/6ﾀ"},
    {false, 0, At::kPlace, 44, 540, " =ﾀ2(3@!3ﾝ)/6ﾀ"},
    {false, 5, At::kPen, 0, 0, "=ﾀ3@!3ﾝ/3ﾀ"},
    {false, 3, At::kPlace, 704, 20, "(4)"},
    {false, 0, At::kPen, 0, 0, "解の公式にa=1,"},
    {false, 0, At::kPlace, 748, 80, "b=-8,c=4を代入して"},
    {false, 0, At::kPlace, 704, 170, "x=ﾀ8@!(-8)^2-4*1*4ﾝ/2*1ﾀ"},
    {false, 0, At::kPlace, 704, 260, " =ﾀ8@!64-16ﾝ/2ﾀ"},
    {false, 0, At::kPlace, 704, 350, " =ﾀ8@!48ﾝ/2ﾀ"},
    {false, 0, At::kPlace, 704, 440, " =ﾀ8@4!3ﾝ/2ﾀ"},
    {false, 0, At::kPlace, 704, 530, " =ﾀ2(4@2!3ﾝ)/2ﾀ"},
    {false, 5, At::kPen, 0, 0, "=4@2!3ﾝ"},
};

constexpr Piece kProblem3Screen3[] = {
    {false, 3, At::kPlace, 44, 30, "(5)"},
    {false, 0, At::kPen, 0, 0, "解の公式にa=5,"},
    {false, 0, At::kPlace, 88, 90, "b=1,c=-4を代入して"},
    {false, 0, At::kPlace, 44, 180, "x=ﾀ-1@!1^2-4*5*(-4)ﾝ/2*5ﾀ"},
    {false, 0, At::kPlace, 44, 270, " =ﾀ-1@!1+80ﾝ/10ﾀ"},
    {false, 0, At::kPlace, 44, 360, " =ﾀ-1@!81ﾝ/10ﾀ"},
    {false, 0, At::kPlace, 44, 450, " =ﾀ-1@9/10ﾀ"},
    {false, 0, At::kPlace, 44, 540, " =ﾀ8/10ﾀ,ﾀ-10/10ﾀ"},
    {false, 5, At::kPen, 0, 0, "=ﾀ4/5ﾀ,-1"},
    {false, 3, At::kPlace, 704, 20, "(6)"},
    {false, 0, At::kPen, 0, 0, "解の公式にa=9,"},
    {false, 0, At::kPlace, 748, 80, "b=-30,c=25を代入して"},
    {false, 0, At::kPlace, 632, 170, "x=ﾀ30@!(-30)^2-4*9*25ﾝ/2*9ﾀ"},
    {false, 0, At::kPlace, 704, 260, " =ﾀ30@!900-900ﾝ/18ﾀ"},
    {false, 0, At::kPlace, 704, 350, " =ﾀ30@!0ﾝ/18ﾀ"},
    {false, 0, At::kPlace, 704, 440, " =ﾀ30/18ﾀ"},
    {false, 5, At::kPlace, 704, 530, " =ﾀ5/3ﾀ"},
};

// Problem 4: six equations by factoring, in two columns.
constexpr Piece kProblem4Page[] = {
    {false, 0, At::kPlace, 44, 90, "(1)(x+7)(x-2)=0"}, {false, 5, At::kPlace, 132, 150, "x=-7,x=2"},
    {false, 0, At::kPlace, 44, 230, "(2)x^2+2x-24=0"},  {false, 0, At::kPlace, 132, 290, "(x+6)(x-4)=0"},
    {false, 5, At::kPlace, 132, 350, "x=-6,x=4"},       {false, 0, At::kPlace, 44, 430, "(3)x^2+3x+2=0"},
    {false, 0, At::kPlace, 132, 490, "(x+2)(x+1)=0"},   {false, 5, At::kPlace, 132, 550, "x=-2,x=-1"},
    {false, 0, At::kPlace, 660, 30, "(4)x^2+8x=0"},     {false, 0, At::kPlace, 748, 90, "x(x+8)=0"},
    {false, 5, At::kPlace, 748, 150, "x=0,x=-8"},       {false, 0, At::kPlace, 660, 230, "(5)x^2-9x+18=0"},
    {false, 0, At::kPlace, 748, 290, "(x-6)(x-3)=0"},   {false, 5, At::kPlace, 748, 350, "x=6,x=3"},
    {false, 0, At::kPlace, 660, 430, "(6)x^2+12x=-36"}, {false, 0, At::kPlace, 748, 490, "x^2+12x+36=0"},
    {false, 0, At::kPlace, 748, 550, "(x+6)^2=0"},      {false, 5, At::kPlace, 748, 610, "x=-6"},
};

}  // namespace

void BasicProblemsTopic() { BasicProblemsStepMenu(); }

void BasicProblemsStepMenu() { RunStepMenu(kBasicProblemsTopic); }

void BasicProblem1() {
  ErasePage();
  DrawProblemHeading(114, "1");
  DrawPieces(kProblem1Which);
  YJ1 = 190;  // equation エ's column starts on the line of ア
  WaitForAnyKey();
  ErasePage();
  DrawProblemHeading(114, "1");
  DrawPieces(kProblem1Solution3);
}

void BasicProblem2() {
  ErasePage();
  DrawProblemHeading(132, "2");
  DrawPieces(kProblem2Page);
}

void BasicProblem3() {
  ErasePage();
  DrawProblemHeading(44, "3");
  DrawPieces(kProblem3Screen1);
  WaitForAnyKey();
  EraseBox(0, 0, 1760, 1500);
  DrawPieces(kProblem3Screen2);
  WaitForAnyKey();
  EraseBox(0, 0, 1760, 1500);
  DrawPieces(kProblem3Screen3);
}

void BasicProblem4() {
  ErasePage();
  DrawProblemHeading(132, "4");
  DrawPieces(kProblem4Page);
}

}  // namespace tessaro

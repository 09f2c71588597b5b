// Topic 1, step ①: drills equations already factored, (x+c1)(x+c2)=0, with the two
// solutions revealed in answer boxes, then explains with the last problem's numbers why
// the solutions are the constants with their signs changed.
#include "engine/engine.h"
#include "lessons/second-half/topic1.h"

namespace tessaro {

using namespace eng;
using namespace eng::literals;

namespace {

constexpr Num kBoxWidth = 88;
constexpr Num kBoxHeight = 60;

// T(1), T(2): two solutions of different magnitudes 1..9, each signed at random;
// T(3), T(4) the constants of the factors, T(5), T(6) each factor at the other's root.
void DrawSolutions() {
  for (Num i = 1; i <= 9; i = i + 1) X_A(i) = i;
  P = RandomInt(9, 1);
  T_A(1) = X_A(P);
  // The first magnitude leaves the pool, so the second always differs from it.
  for (II = P; II <= 8; II = II + 1) X_A(II) = X_A(II + 1);
  P = RandomInt(2, 1);
  if (P == 1) T_A(1) = -T_A(1);
  P = RandomInt(8, 1);
  T_A(2) = X_A(P);
  P = RandomInt(2, 1);
  if (P == 1) T_A(2) = -T_A(2);
  T_A(3) = -T_A(1);
  T_A(4) = -T_A(2);
  T_A(5) = T_A(1) + T_A(4);
  T_A(6) = T_A(2) + T_A(3);
  NumbersToTexts();
  for (II = 3; II <= 4; II = II + 1) {
    if (T_A(II) > 0) T_S_A(II) = "+" + T_S_A(II);
  }
  for (II = 5; II <= 6; II = II + 1) {
    if (T_A(II) < 0) T_S_A(II) = "(" + T_S_A(II) + ")";
  }
}

void ShowProblem() {
  DrawSolutions();
  XI1 = 44;
  YI1 = Y_A(1);
  EraseBox(0, YI1 + 80, 1320, 1300);
  Put(0, XI1, YI1 + 80, "　(x"_sj + T_S_A(3) + ")(x" + T_S_A(4) + ")=0");
  Put(0, XI1 + 44, YI1 + 80, "x=");
  XJ1 = XI2 + 10;
  YJ1 = YI1;
  DrawAnswerBox(XJ1, YJ1, kBoxWidth, kBoxHeight, "");
  Put(0, X + 10, YI1, ",x=");
  XJ2 = XI2 + 10;
  YJ2 = YI1;
  DrawAnswerBox(XJ2, YJ2, kBoxWidth, kBoxHeight, "");
  WaitForAnyKey();
  DrawAnswerBox(XJ1, YJ1, kBoxWidth, kBoxHeight, T_S_A(1));
  DrawAnswerBox(XJ2, YJ2, kBoxWidth, kBoxHeight, T_S_A(2));
}

// The explanation, T$(1) and T$(2) the solutions, T$(3) and T$(4) the constants of the
// factors, T$(5) and T$(6) the other factor's value at each solution.
// Left column: XI0 = 40, lines at XI1 = 80; right column: XI0 = 660, XI1 = 700.
constexpr Piece kExplanationLeft[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 260, .text = "符号を変えればよい。　なぜ？"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 40, .y = 313, .text = "① x={1},x={2}が解であること"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 80, .y = 360, .text = "左辺にx={1}を代入すると、"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 80, .y = 410, .text = "左辺=({1}{3})*({1}{4})"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 168, .y = 460, .text = "=0*{5}=0=右辺"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 80, .y = 510, .text = "方程式が成り立つから"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 80, .y = 560, .text = "x={1}は方程式の解である。"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 80, .y = 608, .text = "左辺にx={2}を代入すると、"},
};
constexpr Piece kExplanationRight[] = {
    {.key = true, .colour = 0, .at = At::kPlace, .x = 700, .y = 30, .text = "左辺=({2}{3})*({2}{4})"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 788, .y = 80, .text = "={6}*0=0=右辺"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 700, .y = 130, .text = "方程式が成り立つから"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 700, .y = 180, .text = "x={2}は方程式の解である。"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 660, .y = 270, .text = "② 符号を変えればよいこと"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 700, .y = 320, .text = "A*B=0 ならば "},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "(A=0,B≠0)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 700, .y = 370, .text = "(A=B=0)(A≠0,B=0)"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 700, .y = 420, .text = "A=0 または B=0"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 700, .y = 470, .text = "積が0になるxの値だから"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 700, .y = 520, .text = "x{3}=0 または　x{4}=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 700, .y = 570, .text = "x={1},x={2}"},
    {.key = true, .colour = 5, .at = At::kAfter, .x = 0, .y = 570, .text = "(移項するから)"},
};

void Explain() {
  XI0 = 40;
  XI1 = XI0 + 40;
  DrawPieces(kExplanationLeft);
  XI0 = 660;
  XI1 = XI0 + 40;
  YI1 = 30;
  DrawPieces(kExplanationRight);
}

}  // namespace

void SignChangeDrill() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  Put(0, XI1, YI1, "課1 次の方程式を解きなさい。"_sj);
  Y_A(1) = YI1;
  RunDrill(ShowProblem);
  Explain();
}

}  // namespace tessaro

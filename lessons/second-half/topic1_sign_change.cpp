// Topic 1, step ①: drills equations already factored, (x+c1)(x+c2)=0, with the two
// solutions revealed in answer boxes, then explains with the last problem's numbers why
// the solutions are the constants with their signs changed.
#include "engine/engine.h"
#include "lessons/second-half/frame.h"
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

struct Line {
  bool key;
  Num colour;
  At at;
  Num x, y;
  Str text;
};

void Explain() {
  const Str& s1 = T_S_A(1);
  const Str& s2 = T_S_A(2);
  const Str& c1 = T_S_A(3);
  const Str& c2 = T_S_A(4);
  // Left column: XI0 = 40, lines at XI1 = 80; right column: XI0 = 660, XI1 = 700.
  const Line left[] = {
      {false, 3, At::kPlace, 44, 260, "符号を変えればよい。　なぜ？"_sj},
      {true, 5, At::kPlace, 40, 310, "① x="_sj + s1 + ",x=" + s2 + "が解であること"_sj},
      {true, 7, At::kPlace, 80, 360, "左辺にx="_sj + s1 + "を代入すると、"_sj},
      {true, 0, At::kPlace, 80, 410, "左辺=("_sj + s1 + c1 + ")*(" + s1 + c2 + ")"},
      {true, 0, At::kPlace, 168, 460, "=0*" + T_S_A(5) + "=0=右辺"_sj},
      {true, 0, At::kPlace, 80, 510, "方程式が成り立つから"_sj},
      {false, 3, At::kPlace, 80, 560, "x=" + s1 + "は方程式の解である。"_sj},
      {true, 7, At::kPlace, 80, 610, "左辺にx="_sj + s2 + "を代入すると、"_sj},
  };
  const Line right[] = {
      {true, 0, At::kPlace, 700, 30, "左辺=("_sj + s2 + c1 + ")*(" + s2 + c2 + ")"},
      {true, 0, At::kPlace, 788, 80, "=" + T_S_A(6) + "*0=0=右辺"_sj},
      {true, 0, At::kPlace, 700, 130, "方程式が成り立つから"_sj},
      {false, 3, At::kPlace, 700, 180, "x=" + s2 + "は方程式の解である。"_sj},
      {true, 5, At::kPlace, 660, 270, "② 符号を変えればよいこと"_sj},
      {true, 3, At::kPlace, 700, 320, "A*B=0 ならば "_sj},
      {false, 0, At::kPen, 0, 0, "(A=0,B≠0)"_sj},
      {false, 0, At::kPlace, 700, 370, "(A=B=0)(A≠0,B=0)"_sj},
      {true, 3, At::kPlace, 700, 420, "A=0 または B=0"_sj},
      {true, 7, At::kPlace, 700, 470, "積が0になるxの値だから"_sj},
      {true, 3, At::kPlace, 700, 520, "x" + c1 + "=0 または　x"_sj + c2 + "=0"},
      {false, 5, At::kPlace, 700, 570, "x=" + s1 + ",x=" + s2},
      {true, 5, At::kAfter, 0, 570, "(移項するから)"_sj},
  };
  const auto draw = [](const Line& line) {
    DrawPiece(line.key, line.colour, line.at, line.x, line.y, line.text);
  };
  XI0 = 40;
  XI1 = XI0 + 40;
  for (const Line& line : left) draw(line);
  XI0 = 660;
  XI1 = XI0 + 40;
  YI1 = 30;
  for (const Line& line : right) draw(line);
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

// Topic 1, step ②: drills (x-r)(ax-b)=0 with a prime a, split into two equations joined
// by "または", down to the integer root and the fractional root b/a.
#include "engine/engine.h"
#include "lessons/second-half/topic1.h"

namespace tessaro {

using namespace eng;
using namespace eng::literals;

namespace {

constexpr Num kCoefficients[] = {2, 3, 5, 7, 11, 13, 1};

// a in T(5), a prime; b in T(1), one of the other primes or 1, signed; r in T(2),
// 1..8 signed; T(3) = -b and T(4) = -r as signed terms; b/a in RAB$(1).
void DrawProblem() {
  for (int i = 0; i < 7; ++i) X_A(i + 1) = kCoefficients[i];
  P = RandomInt(6, 1);
  T_A(5) = X_A(P);
  // a leaves the table, so b/a never reduces and is never whole.
  for (II = P; II <= 6; II = II + 1) X_A(II) = X_A(II + 1);
  P = RandomInt(6, 1);
  T_A(1) = X_A(P);
  P = RandomInt(2, 1);
  if (P == 1) T_A(1) = -T_A(1);
  T_A(2) = RandomInt(8, 1);
  P = RandomInt(2, 1);
  if (P == 1) T_A(2) = -T_A(2);
  T_A(3) = -T_A(1);
  T_A(4) = -T_A(2);
  NumbersToTexts();
  for (II = 3; II <= 4; II = II + 1) {
    if (T_A(II) > 0) T_S_A(II) = "+" + T_S_A(II);
  }
  DB = T_A(5);
  DS = T_A(1);
  ReduceFraction();
  RAB_S_A(1) = A2_S;
}

void ShowProblem() {
  DrawProblem();
  XI1 = 88;
  YI1 = 100;
  EraseBox(0, YI1 - 10, 1760, 1500);
  Put(0, XI1 + 44, YI1, "(x" + T_S_A(4) + ")(" + T_S_A(5) + "x" + T_S_A(3) + ")=0");
  WaitForAnyKey();
  Put(0, XI1, YI1 + 70, "x" + T_S_A(4) + "=0 または "_sj);
  // The second equation and ax=b below it both start where the first ends.
  const Num split = XI2;
  PutNext(0, T_S_A(5) + "x" + T_S_A(3) + "=0");
  WaitForAnyKey();
  Put(0, split, YI1 + 50, T_S_A(5) + "x=" + T_S_A(1));
  WaitForAnyKey();
  Put(5, XI1 + 132, YI1 + 120, "x=" + T_S_A(2) + ",x=" + RAB_S_A(1));
}

}  // namespace

void LinearFactorDrill() {
  EraseBox(0, 0, 1760, 1500);
  Put(0, 44, 30, "課2 次の方程式を解きなさい。"_sj);
  RunDrill(ShowProblem);
  Put(3, 88, 510, "教科書P81 問1 をしなさい。"_sj);
}

}  // namespace tessaro

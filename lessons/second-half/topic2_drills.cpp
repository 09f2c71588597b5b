// Topic 2's three drills: equations to rearrange, to expand and rearrange, and to solve
// by substituting M for x+k. Each shows a random problem and reveals its working one
// line per key until 1 is typed at the next-step prompt.
#include "engine/engine.h"
#include "lessons/second-half/topic2.h"

namespace tessaro {

using namespace eng;
using namespace eng::literals;

namespace {

// After NumbersToTexts: the roots' texts into X$(1), X$(2); the signed forms of
// T(1..20), F(1..20) into T$(21..40), F$(21..40); the leading forms in T$(1..20). An x
// coefficient of 1 or -1 is written as its sign alone, a bracket constant keeps its 1.
void MakeDrillTexts() {
  X_S_A(1) = T_S_A(38);
  X_S_A(2) = T_S_A(39);
  for (II = 1; II <= 20; II = II + 1) {
    T_S_A(20 + II) = T_A(II) > 0 ? "+" + T_S_A(II) : T_S_A(II);
    F_S_A(20 + II) = F_A(II) > 0 ? "+" + F_S_A(II) : F_S_A(II);
  }
  for (II = 1; II <= 20; II = II + 1) {
    if (T_A(II) != 1 && T_A(II) != -1) continue;
    T_S_A(20 + II) = S_PfLEFT24(T_S_A(20 + II), 1);
    T_S_A(II) = T_A(II) == 1 ? Str() : "-"_sj;
  }
  for (II = 1; II <= 20; II = II + 1) {
    if (T_A(II) == 0) T_S_A(II) = Str();
  }
}

// Two roots of different sizes, r1 of 1..8 and r2 of 1..9, signed by a pattern drawn
// after them; the factor constants -r1, -r2 and x^2+px+q = (x-r1)(x-r2).
void DrawRoots() {
  X_A(1) = RandomInt(8, 1);
  X_A(2) = RandomInt(9, 1);
  if (X_A(1) == X_A(2)) X_A(2) = X_A(2) + 1;
  P1 = RandomInt(4, 1);
  if (P1 == 1 || P1 == 3) X_A(1) = -X_A(1);
  if (P1 == 2 || P1 == 3) X_A(2) = -X_A(2);
  F_A(1) = -X_A(1);
  F_A(2) = -X_A(2);
  T_A(1) = F_A(1) + F_A(2);
  F_A(3) = F_A(1) * F_A(2);
}

// The problem's texts (the roots kept in T(38), T(39) so that their plain texts
// survive the signed forms), then the drill area under the heading cleared.
void MakeTextsAndClearProblem() {
  T_A(38) = X_A(1);
  T_A(39) = X_A(2);
  NumbersToTexts();
  MakeDrillTexts();
  XI1 = 88;
  YI1 = 100;
  EraseBox(0, YI1 - 10, 1760, 1500);
}

// The lines every problem of the first two drills ends with: factors, the two linear
// equations and the roots, 70 apart from `y`.
void RevealFactorsAndRoots(Num y) {
  WaitForAnyKey();
  Put(0, XI1, y, "(x" + F_S_A(21) + ")(x" + F_S_A(22) + ")=0");
  WaitForAnyKey();
  Put(0, XI1, y + 70, "x" + F_S_A(21) + "=0 または　x"_sj + F_S_A(22) + "=0");
  WaitForAnyKey();
  const Num keep = XI2;
  Put(5, XI1 + 132, y + 140, "x=" + X_S_A(1) + ",x=" + X_S_A(2));
  XI2 = keep;
}

// The note "ax^2+bx+c=0 / の形に整理する", 88 right of the problem line; it moves
// neither XI2 nor YI1 beyond its own first line.
void RevealTargetForm(Num problem_y) {
  WaitForAnyKey();
  const Num x = XI2 + 88;
  const Num keep = XI2;
  Put(3, x, problem_y, "ax^2+bx+c=0");
  XI2 = keep;
  X = x;
  Y = problem_y + 60;
  CCC1 = 3;
  AA_S = " の形に整理する"_sj;
  DrawMathText();
}

// Each drill's first erase and its heading, kept over all its problems.
void OpenDrill(const char* heading) {
  EraseBox(0, 0, 1760, 1500);
  XI1 = 132;
  YI1 = 30;
  Put(0, XI1 - 88, YI1, ToCp932(heading));
}

// ---- the rearrange drill: kpx = -kx^2 - kq ----

void RearrangeProblem() {
  DrawRoots();
  F_A(4) = -F_A(3);
  F_A(11) = RandomInt(3, 2);
  T_A(2) = F_A(11) * T_A(1);
  F_A(12) = F_A(11) * F_A(4);
  F_A(13) = -F_A(12);
  MakeTextsAndClearProblem();
  Put(0, XI1, YI1, T_S_A(2) + "x=-" + F_S_A(11) + "x^2" + F_S_A(32));
  RevealTargetForm(100);
  WaitForAnyKey();
  Put(0, XI1, 230, F_S_A(11) + "x^2" + T_S_A(22) + "x" + F_S_A(33) + "=0");
  WaitForAnyKey();
  Put(3, XI2 + 88, 230, "両辺を"_sj + F_S_A(11) + "でわる"_sj);
  WaitForAnyKey();
  Put(0, XI1, 300, "x^2" + T_S_A(21) + "x" + F_S_A(23) + "=0");
  RevealFactorsAndRoots(370);
}

// ---- the expand-and-rearrange drill: (x+d1)(x+d2) = mx+n ----

// d1, d2: two different sizes of 1..9 signed by their own pattern. Equal draws lower
// d1 by one; two draws of 1 make d1 2, as there is no size below 1.
void DrawBrackets() {
  F_A(11) = RandomInt(9, 1);
  F_A(12) = RandomInt(9, 1);
  if (F_A(11) == F_A(12)) F_A(11) = F_A(11) > 1 ? F_A(11) - 1 : 2;
  P1 = RandomInt(4, 1);
  if (P1 == 1 || P1 == 3) F_A(11) = -F_A(11);
  if (P1 == 2 || P1 == 3) F_A(12) = -F_A(12);
}

void ExpandAndRearrangeProblem() {
  // A right-hand side without an x term, or without a constant (which every line would
  // show as a bare "+0" or "0"), is drawn again whole.
  do {
    DrawRoots();
    DrawBrackets();
    T_A(11) = F_A(11) + F_A(12) - F_A(1) - F_A(2);
    F_A(13) = F_A(11) * F_A(12) - F_A(1) * F_A(2);
    T_A(12) = F_A(11) + F_A(12);
    F_A(14) = F_A(11) * F_A(12);
    T_A(13) = S_PnFChs(T_A(11));
    F_A(15) = S_PnFChs(F_A(13));
  } while (T_A(11) == 0 || F_A(13) == 0);
  MakeTextsAndClearProblem();
  const Str right_side = "=" + T_S_A(11) + "x" + F_S_A(33);
  Put(0, XI1, YI1, "(x" + F_S_A(31) + ")(x" + F_S_A(32) + ")" + right_side);
  RevealTargetForm(100);
  WaitForAnyKey();
  Put(0, XI1, 170, "x^2" + T_S_A(32) + "x" + F_S_A(34) + right_side);
  WaitForAnyKey();
  Put(0, XI1, 240, "x^2" + T_S_A(32) + "x" + T_S_A(33) + "x" + F_S_A(34) + F_S_A(35) + "=0");
  WaitForAnyKey();
  Put(0, XI1, 310, "x^2" + T_S_A(21) + "x" + F_S_A(23) + "=0");
  RevealFactorsAndRoots(380);
}

// ---- the substitution drill: (x+k)^2+p(x+k)+q=0 with M = x+k ----

// A random sign, then a random size of 1..5: -5..-1 or 1..5. The sign is drawn first;
// the two draws are separate statements, as the operands of one product would be
// drawn in an order the language leaves open.
Num RandomSignedSize() {
  P = RandomInt(2, 0);
  if (P == 0) P = -1;
  const Num size = RandomInt(5, 1);
  return P * size;
}

void DrawSubstitutionProblem() {
  // No factor in x may lose its constant: a solution 0 is drawn again, all five draws.
  do {
    T_A(1) = RandomSignedSize();
    T_A(2) = RandomInt(4, 1);
    if (T_A(2) == T_A(1) || T_A(2) == -T_A(1)) T_A(2) = T_A(2) + 1;  // never the size of a
    T_A(3) = T_A(1) + T_A(2);
    T_A(4) = T_A(1) * T_A(2);
    F_A(1) = RandomSignedSize();
    T_A(5) = F_A(1) + T_A(1);
    T_A(6) = F_A(1) + T_A(2);
  } while (T_A(5) == 0 || T_A(6) == 0);
  T_A(7) = -T_A(5);
  T_A(8) = -T_A(6);

  NumbersToTexts();
  if (T_A(3) == 1) {
    T_S_A(3) = Str();
  } else if (T_A(3) == -1) {
    T_S_A(3) = "-"_sj;
  }
  for (II = 1; II <= 6; II = II + 1) {
    if (T_A(II) > 0) T_S_A(II) = "+" + T_S_A(II);
    if (F_A(II) > 0) F_S_A(II) = "+" + F_S_A(II);
  }
  X_S = "x" + F_S_A(1);
}

void SubstitutionProblem() {
  DrawSubstitutionProblem();
  XI1 = 44;
  EraseBox(0, 90, 1760, 1800);
  Put(0, XI1, 100, "(" + X_S + ")^2" + T_S_A(3) + "(" + X_S + ")" + T_S_A(4) + "=0");
  WaitForAnyKey();
  Put(3, XI1 + 88, 160, X_S + "=M とおくと"_sj);
  WaitForAnyKey();
  Put(3, XI1 + 88, 220, "M^2" + T_S_A(3) + "M" + T_S_A(4) + "=0");
  WaitForAnyKey();
  Put(3, XI1 + 88, 280, "(M" + T_S_A(1) + ")(M" + T_S_A(2) + ")=0");
  WaitForAnyKey();
  Put(0, XI1, 340, "(" + X_S + T_S_A(1) + ")(" + X_S + T_S_A(2) + ")=0");
  WaitForAnyKey();
  Put(0, XI1, 400, "(x" + T_S_A(5) + ")(x" + T_S_A(6) + ")=0");
  WaitForAnyKey();
  Put(0, XI1, 470, "x" + T_S_A(5) + "=0 または　x"_sj + T_S_A(6) + "=0");
  WaitForAnyKey();
  Put(5, XI1 + 132, 540, "x=" + T_S_A(7) + ",x=" + T_S_A(8));
}

}  // namespace

void RearrangeDrill() {
  OpenDrill("課2 次の方程式を解きなさい。");
  RunDrill(RearrangeProblem);
}

void ExpandAndRearrangeDrill() {
  OpenDrill("課3 次の方程式を解きなさい。");
  RunDrill(ExpandAndRearrangeProblem);
}

void SubstitutionDrill() {
  OpenDrill("課4 次の方程式を解きなさい。");
  RunDrill(SubstitutionProblem);
  Put(3, 528, 570, "教科書P83 問2　をしなさい。"_sj);
}

}  // namespace tessaro

// Topic 1, step ④: random equations x^2+px+q=0 of six kinds in turn, each shown
// expanded and then, one line per key, factored, split and solved.
#include <span>

#include "engine/engine.h"
#include "lessons/second-half/topic1.h"

namespace tessaro {

using namespace eng;
using namespace eng::literals;

namespace {

// One line of a problem: 80 below the line before, at XI1 + 88.
void PutProblemLine(Num colour, const Str& text) { Put(colour, XI1 + 88, YI1 + 80, text); }

// The member of a family that KOUSIKI names; like a jump table, a kind outside the
// table draws nothing.
void RunMember(std::span<const Step> members) {
  const std::int64_t kind = Whole(KOUSIKI);
  if (kind >= 1 && kind <= static_cast<std::int64_t>(members.size())) members[kind - 1]();
}

void ExpandedTwoRoots() { PutProblemLine(0, X_S + "^2" + T_S_A(3) + X_S + T_S_A(4) + "=0"); }
void ExpandedDifferenceOfSquares() { PutProblemLine(0, X_S + "^2" + T_S_A(4) + "=0"); }
void ExpandedNoConstant() {
  // An x coefficient of 1 or -1 is written as its sign alone.
  if (T_A(2) == 1) {
    T_S_A(32) = "+";
  } else if (T_A(2) == -1) {
    T_S_A(32) = "-";
  } else {
    T_S_A(32) = T_S_A(2);
  }
  PutProblemLine(0, X_S + "^2" + T_S_A(32) + X_S + "=0");
}

void FactoredTwoFactors() { PutProblemLine(0, "(" + X_S + T_S_A(1) + ")(" + X_S + T_S_A(2) + ")=0"); }
void FactoredSquare() { PutProblemLine(0, "(" + X_S + T_S_A(1) + ")^2=0"); }
void FactoredCommonX() { PutProblemLine(0, X_S + "(" + X_S + T_S_A(2) + ")=0"); }

constexpr Step kExpanded[] = {ExpandedTwoRoots, ExpandedTwoRoots, ExpandedTwoRoots, ExpandedDifferenceOfSquares,
                              ExpandedNoConstant};
constexpr Step kFactored[] = {FactoredTwoFactors, FactoredSquare, FactoredSquare, FactoredTwoFactors,
                              FactoredCommonX};

// T(1) = a and T(2) = b, 1..9 each, a negative when the first sign draw gives 1 and b
// when the second gives 2; T(3) = a+b, T(4) = ab. Sets KOUSIKI from the kind counter.
void DrawFactors() {
  do {
    T_A(1) = RandomInt(9, 1);
    T_A(2) = RandomInt(9, 1);
    P = RandomInt(2, 1);
    if (P == 1) T_A(1) = -T_A(1);
    P = RandomInt(2, 1);
    if (P == 2) T_A(2) = -T_A(2);
    T_A(3) = T_A(1) + T_A(2);
    T_A(4) = T_A(1) * T_A(2);
    if (NO == 7) {
      NO = 1;
      KOUSIKI = 1;
    } else {
      KOUSIKI = NO;
    }
    // The general kind needs two roots that differ and are not opposites.
  } while (KOUSIKI == 1 && (T_A(1) == T_A(2) || T_A(1) + T_A(2) == 0));
}

void ShapeByKind() {
  const Num a = Abs(T_A(1));
  switch (Whole(KOUSIKI)) {
    case 2:
      T_A(1) = a;
      T_A(3) = 2 * a;
      T_A(4) = a * a;
      break;
    case 3:
      T_A(1) = -a;
      T_A(3) = -2 * a;
      T_A(4) = a * a;
      break;
    case 4:
      T_A(1) = a;
      T_A(2) = -a;
      T_A(3) = 0;
      T_A(4) = T_A(1) * T_A(2);
      break;
    case 6: MakeSquareConstantProblem(); break;
    default: break;
  }
}

// T$(1)..T$(4) as signed terms, an x coefficient of 1 or -1 as its sign alone.
void MakeTexts() {
  T_A(5) = -T_A(1);
  T_A(6) = -T_A(2);
  NumbersToTexts();
  if (T_A(3) == 1) {
    T_S_A(3) = "";
  } else if (T_A(3) == -1) {
    T_S_A(3) = "-";
  }
  for (II = 1; II <= 4; II = II + 1) {
    if (T_A(II) > 0) T_S_A(II) = "+" + T_S_A(II);
  }
  X_S = "x";
}

Str LinearEquations() {
  const Str either = "=0 または "_sj;
  switch (Whole(KOUSIKI)) {
    case 2:
    case 3: return X_S + T_S_A(1) + "=0";
    case 5: return X_S + either + X_S + T_S_A(2) + "=0";
    default: return X_S + T_S_A(1) + either + X_S + T_S_A(2) + "=0";
  }
}

Str Roots() {
  switch (Whole(KOUSIKI)) {
    case 2:
    case 3: return X_S + "=" + T_S_A(5);
    case 5: return X_S + "=0," + X_S + "=" + T_S_A(6);
    default: return X_S + "=" + T_S_A(5) + "," + X_S + "=" + T_S_A(6);
  }
}

void ShowProblem() {
  DrawFactors();
  ShapeByKind();
  MakeTexts();
  XI1 = 44;
  YI1 = 18;
  EraseBox(0, 0, 1320, 1300);
  Put(0, XI1, YI1, "課3　次の方程式を解きなさい。"_sj);
  ShowExpandedEquation();
  WaitForAnyKey();
  ShowFactoredEquation();
  WaitForAnyKey();
  PutProblemLine(0, LinearEquations());
  WaitForAnyKey();
  PutProblemLine(5, Roots());
  // The next kind, whatever the learner types at the prompt.
  NO = NO + 1;
}

}  // namespace

void ShowExpandedEquation() { RunMember(kExpanded); }

void ShowFactoredEquation() { RunMember(kFactored); }

void MakeSquareConstantProblem() {
  T_A(1) = 2 * RandomInt(4, 1);
  T_A(4) = T_A(1) * T_A(1);
  DY = T_A(4);
  ListFactorPairs();
  // The pair just below the middle one (s, s): the two factors always differ.
  T_A(1) = X_A(KOSUU - 1);
  T_A(2) = Y_A(KOSUU - 1);
  P = RandomInt(2, 1);
  if (P == 1) {
    T_A(1) = -T_A(1);
    T_A(2) = -T_A(2);
  }
  T_A(3) = T_A(1) + T_A(2);
  KOUSIKI = 1;
}

void RandomFactoringDrill() {
  EraseBox(0, 0, 1320, 1300);
  NO = 1;
  RunDrill(ShowProblem);
  WaitForAnyKey();
  Put(0, 132, 510, "教科書P82 問2,3,4　をしなさい。"_sj);
}

}  // namespace tessaro

// The formula problems of topic 5 (their four tables, their construction and their
// coefficient texts) and the substitution reveal the whole-formula drills share.
#include "lessons/first-half/topic5.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

// Rows 4 and 10 are the same equation on purpose: it comes up twice as often.
const ProblemTable FillInProblemTable = {{{3, -5, -1},
                                          {1, -7, -4},
                                          {5, 9, 1},
                                          {2, -3, -1},
                                          {1, -1, -1},
                                          {1, -9, 6},
                                          {1, 1, -1},
                                          {1, 9, 16},
                                          {2, 7, 1},
                                          {2, -3, -1}}};
// Rows 6 to 10 all have the discriminant 45, so their root simplifies to 3*sqrt(5).
const ProblemTable SolveProblemTable = {{{3, -5, -1},
                                         {1, -7, -4},
                                         {5, 9, 1},
                                         {2, -3, -1},
                                         {1, -1, -1},
                                         {5, -5, -1},
                                         {1, 7, 1},
                                         {5, 5, -1},
                                         {1, -3, -9},
                                         {1, -7, 1}}};
// Every root reduces by 2: b is even and the discriminant is 4 or 36 times a number.
const ProblemTable ReduceProblemTable = {{{3, -8, 2},
                                          {1, 6, 7},
                                          {1, -8, 11},
                                          {2, -6, 3},
                                          {1, 4, -3},
                                          {5, 8, -1},
                                          {1, -6, 7},
                                          {1, -4, 2},
                                          {2, -4, 1},
                                          {2, 4, -7}}};
// Every discriminant is a perfect square, so both roots are rational.
const ProblemTable RationalProblemTable = {{{1, -1, -12},
                                            {4, -4, -3},
                                            {5, 7, 2},
                                            {3, 7, 2},
                                            {2, 5, -3},
                                            {2, 5, -7},
                                            {5, -7, 2},
                                            {3, 8, 4},
                                            {3, -8, 5},
                                            {3, -1, -2}}};

void DrawFormulaProblem(const ProblemTable& table) {
  for (int r = 1; r <= 10; ++r) {
    F_A(10 + r) = table[r - 1].a;
    F_A(20 + r) = table[r - 1].b;
    F_A(30 + r) = table[r - 1].c;
  }
  NO = RandomInt(10, 1);
  F_A(1) = F_A(10 + NO);
  F_A(2) = F_A(20 + NO);
  F_A(3) = F_A(30 + NO);
  for (II = 1; II <= 3; II = II + 1) {
    T_A(II) = F_A(II);
    T_A(3 + II) = F_A(II);
  }
  T_A(7) = 2 * T_A(4);
  T_A(8) = -T_A(5);
  T_A(9) = T_A(5) * T_A(5);
  T_A(10) = -4 * T_A(4) * T_A(6);
  T_A(11) = T_A(9) + T_A(10);
}

void SimplifyDiscriminant() {
  R1B = T_A(11);
  SimplifySquareRoot();
  T_A(12) = R1A;
  T_A(13) = R1B;
}

void FormatEquationCoefficients() {
  for (int i = 1; i <= 2; ++i) {
    if (T_A(i) == 1) {
      T_S_A(i) = "";
    } else if (T_A(i) == -1) {
      T_S_A(i) = "-";
    }
  }
  if (T_A(2) > 0) T_S_A(2) = "+" + T_S_A(2);
  if (T_A(3) > 0) T_S_A(3) = "+" + T_S_A(3);
  for (int i = 4; i <= 6; ++i)
    if (T_A(i) < 0) T_S_A(i) = "(" + T_S_A(i) + ")";
  if (T_A(10) > 0) T_S_A(10) = "+" + T_S_A(10);
}

void MakeFormulaProblem() {
  DrawFormulaProblem(FillInProblemTable);
  NumbersToTexts();
  FormatEquationCoefficients();
}

Str EquationText() { return " " + T_S_A(1) + "x^2" + T_S_A(2) + "x" + T_S_A(3) + "=0"; }

namespace {

// Shows one fraction part by part where it stands on the line at (XI2, YI1): drawn
// whole in the background colour so the formula drawer records its geometry, then its
// bar, its denominator, the head of its numerator (up to the root sign) and the
// radicand, a key before each part. The parts are drawn small, as the fraction drew
// them, so each lands exactly on its hidden copy.
void RevealFraction(const Str& fraction, const Str& denominator, const Str& head, const Str& radicand) {
  CCC1 = 15;
  X = XI2;
  Y = YI1;
  AA_S = fraction;
  DrawMathText();
  YI1 = Y;
  X_A(2) = TBSIYAKX;
  Y_A(2) = TBSIYAKY;
  X_A(1) = TBBOYAKX;
  Y_A(1) = TBBOYAKY;
  BSEN = YT + 25;
  DrawFractionBar(XT, BSEN, NAGA, 0);
  FE_S_SETDRAWWIDTH(3);
  WaitForAnyKey();

  BUN = 1;
  CCC1 = 0;
  X = X_A(1);
  Y = Y_A(1);
  AA_S = denominator;
  DrawMathText();
  WaitForAnyKey();

  // The head's root sign opens the overline; the radicand, after a key, carries it on.
  Put(0, X_A(2), Y_A(2), head);
  WaitForAnyKey();
  Put(0, XI2, Y_A(2), radicand);
  BUN = 0;
  WaitForAnyKey();
}

}  // namespace

void RevealFormulaSubstitution(RevealVariant variant) {
  XI1 = 88;
  YI1 = 100;
  EraseBox(0, YI1 - 10, 1760, 1500);
  Put(3, variant == RevealVariant::kReduce ? XI1 : XI1 - 44, YI1, EquationText());
  WaitForAnyKey();
  Put(0, XI1, YI1 + 70, "解の公式に"_sj);
  Put(3, XI2, YI1, "a="_sj);
  WaitForAnyKey();
  Put(3, XI2, YI1, F_S_A(1));
  Put(3, XI2, YI1, ",b="_sj);
  WaitForAnyKey();
  Put(3, XI2, YI1, F_S_A(2));
  Put(3, XI2, YI1, ",c="_sj);
  WaitForAnyKey();
  Put(3, XI2, YI1, F_S_A(3));
  Put(0, XI2, YI1, "を代入して"_sj);
  WaitForAnyKey();

  Put(0, XI1, YI1 + 100, "x="_sj);
  const Str radicand1 = T_S_A(5) + "^2-4*" + T_S_A(4) + "*" + T_S_A(6) + "ﾝ"_sj;
  const Str head1 = "-" + T_S_A(5) + "@!";
  const Str denominator1 = "2*" + T_S_A(4);
  RevealFraction("ﾀ"_sj + head1 + radicand1 + "/" + denominator1 + "ﾀ"_sj, denominator1, head1, radicand1);

  switch (variant) {
    case RevealVariant::kSolve:
      Put(0, XI1, YI1 + 100, "="_sj);
      break;
    case RevealVariant::kReduce:
      Put(0, XI1, YI1 + 120, " ="_sj);
      break;
    case RevealVariant::kRational:
      Put(0, XI2, YI1, " ="_sj);
      break;
  }
  const Str radicand2 = T_S_A(9) + T_S_A(10) + "ﾝ"_sj;
  const Str head2 = T_S_A(8) + "@!";
  RevealFraction("ﾀ"_sj + head2 + radicand2 + "/" + T_S_A(7) + "ﾀ"_sj, T_S_A(7), head2, radicand2);
}

}  // namespace halvane

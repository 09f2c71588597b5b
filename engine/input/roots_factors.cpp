// Square roots written as k√m, the divisor pairs of a number, and a factorisation
// into the primes up to 23 with its ladder of short divisions.
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/runtime.h"

namespace eng {

using namespace literals;

namespace {

// Copies `text` through the string register without its blanks.
void RemoveSpacesOf(Str& text) {
  A_S = text;
  RemoveSpaces();
  text = A_S;
}

// The largest number a single-precision counter still counts past: one more than
// it, the counter stops growing.
constexpr Num kLargestCount = 16777215;  // 2^24 - 1

}  // namespace

void SimplifySquareRoot() {
  Checked(R1B);
  R1B1 = R1B;
  R1A = 1;
  // Every square divides a number that rounds to 0: nothing is taken out of it.
  if (Whole(R1B) != 0) {
    R1I = 2;
    while (R1I != 201) {
      if (Mod(R1B, R1I * R1I) != 0) {
        R1I = R1I + 1;
      } else {
        R1A = R1A * R1I;
        R1B = R1B / (R1I * R1I);
        R1I = 2;
      }
    }
  }
  R1I = 201;
  R1A1_S = R1B == 1 ? Str() : "!" + S_PfSTR244(R1B);
  if (R1B == 1 && R1A == 1) {
    R1A_S = "1";
  } else if (R1A == 1) {
    R1A_S.clear();
  } else {
    R1A_S = S_PfSTR244(R1A);
  }
  RAB_S = R1A_S + R1A1_S + markup::kRootEnd;
  RABM_S = R1B == R1B1 ? Str() : "!" + S_PfSTR244(R1B1) + markup::kRootEnd + "=";
  R1B_S = R1A1_S + markup::kRootEnd;
  RemoveSpacesOf(R1A_S);
  RemoveSpacesOf(RAB_S);
  RemoveSpacesOf(RABM_S);
  RemoveSpacesOf(R1B_S);
}

void ListFactorPairs() {
  DY = Abs(Checked(DY));
  // Beyond this the trial divisor below would stop counting and never pass DY.
  if (DY > kLargestCount) RaiseError(ErrorCode::kOverflow);
  P = 0;
  // At least one pass, as for every counted loop: 0 gives the one pair (1, 0).
  II = 1;
  do {
    Num quotient = DY / II;
    if (quotient - S_PnFInt(quotient) == 0) {
      P = P + 1;
      // More than 40 divisors run past the arrays' bounds: a run-time error.
      X_A(P) = II;
      Y_A(P) = quotient;
    }
    II = II + 1;
  } while (II <= DY);
  KOSUU = static_cast<Num>(Whole(P / 2));
}

void FactorIntoPrimes() {
  static constexpr Num kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
  for (TJ = 1; TJ <= 10; TJ = TJ + 1) {
    G_A(TJ, 1) = 0;
    G_A(TJ, 2) = 0;
  }
  for (P = 1; P <= 10; P = P + 1) R_A(P) = kPrimes[static_cast<int>(P) - 1];
  SOSU = Abs(Checked(SOSU));
  SOSU1 = SOSU;
  P = 1;
  Q = 1;
  // Every prime divides a number that rounds to 0: nothing is divided out of it.
  if (Whole(SOSU) == 0) P = 10;
  for (;;) {
    if (P == 10) {
      Q = Q - 1;
      G_A(10, 1) = SOSU;
      G_A(10, 2) = 1;
      SOSU = SOSU1;
      return;
    }
    if (Mod(SOSU, R_A(P)) == 0) {
      G_A(Q, 1) = R_A(P);
      G_A(Q, 2) = G_A(Q, 2) + 1;
      SOSU = SOSU / R_A(P);
    } else {
      if (G_A(Q, 1) != 0) Q = Q + 1;
      P = P + 1;
    }
  }
}

void DrawLadderDivision() {
  const auto draw = [](Num x, Num y, const Str& text) {
    CCC1 = 0;
    X = x;
    Y = y;
    AA_S = text;
    DrawMathText();
  };
  TA = SOSU;
  TA1 = S_PfKLEN(S_PfSTR244(TA));
  // The text routines and the key wait use TA1, TA2 and N for their own ends, so the
  // ladder keeps its measures and its counts where they cannot reach them.
  const Num first_length = TA1;
  const auto dividend_x = [first_length] {
    TA2 = S_PfKLEN(S_PfSTR244(TA));
    return XTAKE + 30 * (1 + first_length - TA2);
  };
  // With no prime row (Q below 1) there is nothing to divide and nothing is drawn.
  const Num rows = Q;
  for (II = 1; II <= rows; II = II + 1) {
    A_S = S_PfSTR244(G_A(II, 1));
    RemoveSpaces();
    SO_S = A_S;
    // The last row's last factor stays as the bottom number.
    N = II == rows ? G_A(II, 2) - 1 : G_A(II, 2);
    const Num steps = N;
    // A counter of steps could not count past such a row: it would never end.
    if (steps > kLargestCount) RaiseError(ErrorCode::kOverflow);
    for (J = 1; J <= steps; J = J + 1) {
      draw(XTAKE, YTAKE, SO_S + ")");
      draw(dividend_x(), YTAKE, S_PfSTR244(TA));
      YTAKE = YTAKE + 46;
      S_PsLINE(XTAKE + 30, YTAKE, 0, XTAKE + 30 * (first_length + 1), YTAKE, 0, 0);
      if (NASI == 1) WaitForAnyKey();
      TA = Div(TA, G_A(II, 1));
      YTAKE = YTAKE + 18;
      draw(dividend_x(), YTAKE, S_PfSTR244(TA));
      if (NASI == 1) WaitForAnyKey();
    }
  }
  NASI = 0;
}

}  // namespace eng

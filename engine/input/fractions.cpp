// Whole-number fractions: reduction with its kind and formula texts, the greatest
// common divisor and least common multiple, and a sum of two fractions with the
// text of each step.
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/runtime.h"

namespace eng {

using namespace literals;

namespace {

// text(v): the number text without its blank, through the string register.
Str NumberText(Num v) {
  A_S = S_PfSTR244(v);
  RemoveSpaces();
  return A_S;
}

Str StrippedOfMarkup(const Str& text) {
  A_S = text;
  StripMathMarkup();
  return A_S;
}

Str StackedFraction(const Str& numerator, const Str& denominator) {
  return markup::kFraction + numerator + markup::kDivide + denominator + markup::kFraction;
}

}  // namespace

Num FloorMod(Num x, Num y) { return x - y * S_PnFInt(Div(x, y)); }

void GcdLcm() {
  X1 = DS;
  X2 = DB;
  LB8 = X1 * X2;
  while (X2 != 0) {
    X1 = FloorMod(X1, X2);
    S_PsSWAP(X1, X2);
  }
  X3 = X1;
  // 0 and 0 have no common divisor to divide by; their common multiple is 0.
  X4 = X3 == 0 ? 0 : LB8 / X3;
}

void ReduceFraction() {
  DB1 = DB;
  DS1 = DS;
  YAK1 = DB * DS < 0 ? -1 : 1;
  if (DB == 0) {
    // Nothing to reduce: the result texts are the given fraction, and X3, X4 are
    // those of a fraction that has no common multiple.
    E1 = DS;
    E2 = DB;
    YAK = 0;
    X3 = 1;
    X4 = 0;
  } else {
    // A denominator of 1 goes through the same search, so X3 and X4 always belong
    // to this call (1 and the magnitude of the numerator).
    DS = Abs(DS);
    DB = Abs(DB);
    GcdLcm();
    E1 = YAK1 * DS / X3;
    E2 = DB / X3;
    if (E1 == 0 || E2 == 1) {
      YAK = 1;
    } else if (E2 == DB1 && YAK1 == 1) {
      YAK = 3;
    } else {
      YAK = 2;
    }
  }
  DS = E1;
  DB = E2;
  DS1_S = NumberText(DS1);
  DA1_S = NumberText(DB1);
  DB_S = NumberText(DB);
  DS_S = NumberText(DS);
  A1_S = StackedFraction(DS1_S, DA1_S);
  LEM = S_PfKLEN(DS_S);
  if (S_PfKLEFT24(DS_S, 1) == "-") DS_S = S_PfKRIGHT24(DS_S, LEM - 1);

  const Str sign = YAK1 == 1 ? "" : "-";
  const Str explicit_sign = YAK1 == 1 ? "+" : "-";
  switch (static_cast<int>(YAK)) {
    case 0:
      A2_S = A1_S;
      A21_S = A1_S;
      break;
    case 1:
      A2_S = sign + DS_S;
      A21_S = explicit_sign + DS_S;
      break;
    case 2:
      A2_S = sign + StackedFraction(DS_S, DB_S);
      A21_S = explicit_sign + StackedFraction(DS_S, DB_S);
      break;
    default:
      A2_S = StackedFraction(DS1_S, DA1_S);
      A21_S = "+" + A2_S;
      break;
  }
  FDS1_S = YAK1 == 1 ? "+" : "";
  if (YAK == 3 || YAK == 0) {
    // Nothing was reduced: no "=" step.
    A3_S = A2_S;
    A31_S = A21_S;
  } else {
    A3_S = A1_S + "=" + A2_S;
    A31_S = FDS1_S + A1_S + "=" + A21_S;
  }
  TKAI1_S = StrippedOfMarkup(A2_S);
  TKAI2_S = StrippedOfMarkup(A21_S);
}

void AddFractionsWithSteps() {
  // A sum over a zero denominator is a division by zero of the caller's.
  if (DBM1 == 0 || DBM2 == 0) RaiseError(ErrorCode::kDivisionByZero);
  // Each fraction keeps its value with the sign on its numerator and a positive
  // denominator, so the common denominator below is positive.
  auto normalise = [](Num& numerator, Num& denominator) {
    if (denominator < 0) {
      numerator = -numerator;
      denominator = -denominator;
    }
  };
  normalise(DSM1, DBM1);
  normalise(DSM2, DBM2);
  if (DBM1 == 1 && DBM2 == 1) {
    DB = 1;
    DS1 = DSM1;
    DS2 = DSM2;
  } else if (DBM1 == 1) {
    DB = DBM2;
    DS1 = DSM1 * DBM2;
    DS2 = DSM2;
  } else if (DBM2 == 1) {
    DB = DBM1;
    DS1 = DSM1;
    DS2 = DSM2 * DBM1;
  } else {
    DB = DBM2;
    DS = DBM1;
    ReduceFraction();
    DB = X4;
    DS1 = DSM1 * DBM2 / X3;
    DS2 = DSM2 * DBM1 / X3;
  }
  DS4 = DS1 + DS2;

  DS1_S = NumberText(Abs(DS1));
  B1_S = DS1_S;
  DB_S = NumberText(DB);
  DS2_S = NumberText(Abs(DS2));
  B2_S = DS2_S;
  DS4_S = NumberText(Abs(DS4));

  // A zero numerator or sum takes the positive forms, like every other 0 of the texts.
  auto signed_fraction = [](Num numerator, const Str& magnitude, Str& plain, Str& with_sign) {
    const Str body = StackedFraction(magnitude, DB_S);
    plain = (numerator >= 0 ? "" : "-") + body;
    with_sign = (numerator >= 0 ? "+" : "-") + body;
  };
  signed_fraction(DSM1, DS1_S, A1_S, A11_S);
  signed_fraction(DSM2, DS2_S, A2_S, A21_S);

  if (DSM1 < 0) {
    DS3_S = DS1_S;
    DS1_S = "-" + DS1_S;
  }
  DS2_S = (DSM2 < 0 ? "-" : "+") + DS2_S;
  signed_fraction(DS4, DS4_S, A4_S, A41_S);
  A3_S = markup::kFraction + DS1_S + DS2_S + markup::kDivide + DB_S + markup::kFraction;
  A5_S = A1_S + A21_S;
  B3_S = StackedFraction(B1_S, DB_S);
  B4_S = StackedFraction(B2_S, DB_S);
  A_S = DS4_S;
}

}  // namespace eng

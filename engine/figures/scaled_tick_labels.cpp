// The numbers of a coordinate plane's thick lines in graph units, for planes whose
// scale is not 1.
#include "engine/figures/figure_support.h"
#include "engine/figures/figures.h"
#include "engine/runtime.h"

namespace eng {

namespace {

struct TickText {
  Str whole;   // sign and whole part, "-0" for a value between -1 and 0
  Str tenths;  // "" when the value has no tenths
};

// The value cut to one decimal toward zero, written as its sign and magnitude, so a
// negative value reads as itself (-2.5 as "-2" "5", -0.5 as "-0" "5").
TickText SplitValue(Num v) {
  Num magnitude = Abs(v);
  Num whole = S_PnFInt(magnitude);
  Num tenths = S_PnFInt(10 * magnitude) - 10 * whole;
  TickText t;
  t.whole = figures::NumberText(whole);
  if (v < 0 && (whole != 0 || tenths != 0)) t.whole = "-" + t.whole;
  if (tenths != 0) t.tenths = figures::NumberText(tenths);
  return t;
}

void DrawTickText(Num x, Num y, const Str& text) {
  CCC1 = 0;
  X = x;
  Y = y;
  S_PsSYMBOL40(X, Y, 2, 1, CCC1, text);
}

}  // namespace

void DrawScaledTickLabels() {
  FE_S_SETFONTSIZE(SIZE1);
  II = figures::FirstWholeCell(AA1);
  do {
    TickText t = SplitValue(II * BAIX);
    if (II != 0 && Mod(II, 5) == 0) {
      AA_S = t.whole + t.tenths;
      DrawTickText(GX0 + SIZE * II - S_PfKLEN(AA_S) / 2 * SIZE1, GY0 + 4, AA_S);
      if (!t.tenths.empty()) {
        DrawTickText(X + SIZE1 * S_PfKLEN(t.whole) - 6, GY0 + 8, ".");
      }
    }
  } while (figures::NextPass(II, 1, AA2));
  II = figures::FirstWholeCell(BB1);
  do {
    TickText t = SplitValue(II * BAIY);
    if (II != 0 && Mod(II, 5) == 0) {
      AA_S = t.whole + t.tenths;
      DrawTickText(GX0 - SIZE1 * S_PfKLEN(AA_S), GY0 - SIZE * II - SIZE1 / 2, AA_S);
      if (!t.tenths.empty()) {
        DrawTickText(X + SIZE1 * S_PfKLEN(t.whole) - 6, GY0 - SIZE * II - SIZE1 / 2 + 4, ".");
      }
    }
  } while (figures::NextPass(II, 1, BB2));
  FE_S_SETFONTSIZE(16);
}

}  // namespace eng

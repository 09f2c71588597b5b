// A left brace joining two equations into a system, and two equations set as a
// column subtraction with an operator and a rule.
#include <algorithm>

#include "engine/figures/figures.h"
#include "engine/text/text.h"
#include "engine/runtime.h"

namespace eng {

void DrawLeftBrace() {
  Num w0 = FE_S_GETDRAWWIDTH();
  Num m = Y + (HABA - 5) / 2;
  FE_S_SETDRAWWIDTH(5);
  S_PsCONNECT(13,
              {{X + 35, Y + 5},
               {X + 23, Y + 8},
               {X + 23, m - 7},
               {X + 8, m},
               {X + 23, m + 7},
               {X + 23, Y + HABA - 13},
               {X + 35, Y + HABA - 10}},
              CCC1, -1);
  FE_S_SETDRAWWIDTH(w0);
}

void DrawStackedEquations() {
  Num x0 = X, y0 = Y;
  Num w0 = FE_S_GETDRAWWIDTH();
  A_S = A1_S;
  MeasureMathText();
  Num width = LLT;
  A_S = A2_S;
  MeasureMathText();
  width = std::max(width, LLT);
  X = x0 + 54;
  Y = y0;
  AA_S = A1_S;
  DrawMathText();
  // The operator and its ")" stand a little lower than the row they belong to.
  X = x0;
  Y = y0 + TAKASA + 6;
  AA_S = ENZAN_S;
  DrawMathText();
  AA_S = Str(1, ')');  // a literal here trips a false GCC 12 -Wrestrict warning
  DrawMathText();
  X = x0 + 54;
  Y = y0 + TAKASA;
  AA_S = A2_S;
  DrawMathText();
  FE_S_SETDRAWWIDTH(3);
  S_PsLINE(x0 + 27, y0 + 2 * TAKASA, 1, width + 30, 0, CCC2, 0, 0);
  FE_S_SETDRAWWIDTH(w0);
  YI1 = y0 + TAKASA;
  XI3 = x0 + 54;
  // A text that continues the line starts one full-width blank past the rule's end.
  XI2 = x0 + 57 + width + 16;
}

}  // namespace eng

// Graphs on the coordinate plane: curves of y = a/x, y = ax², y = ax + b and
// ax + by = c, the vertical line, and single points, each with a label.
#include "engine/figures/figure_support.h"
#include "engine/figures/figures.h"
#include "engine/text/text.h"
#include "engine/runtime.h"

namespace eng {

namespace {

Num CurveValue(Num x) {
  if (IROIRO == 1) return Div(AA, x);
  if (IROIRO == 2) return AA * S_PnFXy(x, 2);
  return AA * x + BB;
}

void DefaultScales() {
  if (BAIX == 0) BAIX = 1;
  if (BAIY == 0) BAIY = 1;
}

// The label's top-left corner is (X, Y) moved by the one-shot nudge.
void DrawGraphLabel() {
  CCC1 = CCC3;
  X = X + KASANARIX;
  Y = Y + KASANARIY;
  AA_S = AAA_S;
  DrawMathText();
  KASANARIX = 0;
  KASANARIY = 0;
}

}  // namespace

void PlotGraph() {
  Num w0 = FE_S_GETDRAWWIDTH();
  DefaultScales();
  if (IROIRO == 4 && BB == 0) {
    CC = Div(CC, AA);
    PlotVerticalLine();
  } else if (IROIRO == 4) {
    AA = Div(-AA, BB);
    BB = Div(CC, BB);
    IROIRO = 3;
    PlotCurve();
  } else {
    PlotCurve();
  }
  DrawGraphLabel();
  BAIX = 1;
  BAIY = 1;
  FE_S_SETDRAWWIDTH(w0);
}

void PlotCurve() {
  Num x = AA1 * BAIX;
  HABA = 5000;
  // y = a/x must never meet x = 0: the start moves off it, and a sample that lands on
  // it exactly is stepped over.
  if (IROIRO != 3 && x == 0) x = 0.002f;
  Num y = CurveValue(x);
  Num d = (AA2 - AA1) * BAIX / HABA;
  II = 0;
  do {
    Num sx = GX0 + SIZE * x / BAIX;
    Num sy = GY0 - SIZE * y / BAIY;
    if (GY1 <= sy && sy <= GY2) {
      X = sx;
      Y = sy;
      figures::DrawDot(sx, sy, 1, CCC3);
    }
    x = x + d;
    if (IROIRO != 3 && x == 0) x = x + d;
    y = CurveValue(x);
  } while (figures::NextPass(II, 1, HABA));
}

void PlotVerticalLine() {
  FE_S_SETDRAWWIDTH(5);
  Num sx = GX0 + Div(SIZE * CC, BAIX);
  S_PsLINE(sx, GY0 - SIZE * BB1, 0, sx, GY0 - SIZE * BB2, CCC3, 0);
  X = sx + 10;
  Y = GY0 - SIZE * BB2;
}

void PlotPoint() {
  DefaultScales();
  GX = GX0 + SIZE * XG / BAIX;
  GY = GY0 - SIZE * YG / BAIY;
  figures::DrawDot(GX, GY, R, CCC3);
  X = GX - 20;
  Y = GY - 40;
  DrawGraphLabel();
}

}  // namespace eng

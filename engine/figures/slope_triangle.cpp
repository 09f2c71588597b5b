// The run and rise between two grid points as two arrows, with their lengths in
// cells as labels.
#include "engine/figures/figure_support.h"
#include "engine/figures/figures.h"
#include "engine/text/text.h"
#include "engine/runtime.h"

namespace eng {

namespace {

// One leg of the triangle: an arrow with its head of size 16 at (x, y).
void DrawLeg(Num x0, Num y0, Num x, Num y, Num colour) {
  ZX0 = x0;
  ZY0 = y0;
  ZX = x;
  ZY = y;
  MUKI = 1;
  CCC2 = colour;
  NAGASA = 16;
  DrawArrow();
}

}  // namespace

void DrawSlopeTriangle() {
  if (GX3 > GX4) {
    S_PsSWAP(GX3, GX4);
    S_PsSWAP(GY3, GY4);
  }
  FE_S_SETDRAWWIDTH(4);
  DrawLeg(GX3, GY3, GX4, GY3, 7);  // the run, to the corner under or over the second point
  DrawLeg(GX4, GY3, GX4, GY4, 3);  // the rise, to the second point
  X_S = figures::NumberText(Div(GX4 - GX3, SIZE));
  // The rise below one cell reads with its "0" (-0.5, not -.5).
  Y_S = figures::NumberText(Div(GY3 - GY4, SIZE));
  if (S_PfLEFT24(Y_S, 1) == ".") {
    Y_S = "0" + Y_S;
  } else if (S_PfLEFT24(Y_S, 2) == "-.") {
    Y_S = "-0" + S_PfMID24(Y_S, 2);
  }
  if (S_PfLEFT24(HYOUJI_S, 1) == "y") DrawRunLabel();
  if (S_PfMID24(HYOUJI_S, 2, 1) == "y") DrawRiseLabel();
}

void DrawRunLabel() {
  // On the side of the run toward which the rise goes.
  Y = GY3 > GY4 ? GY3 - 44 : GY3;
  CCC1 = 7;
  X = (GX3 + GX4) / 2 - 14;
  AA_S = X_S;
  DrawMathText();
}

void DrawRiseLabel() {
  CCC1 = 3;
  X = GX4;
  Y = (GY3 + GY4) / 2 - 16;
  AA_S = Y_S;
  DrawMathText();
}

}  // namespace eng

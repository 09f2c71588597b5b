// The label beside a point of a figure, pushed out along the mid-direction of two
// rays so that its box keeps a chosen distance from the point.
#include "engine/figures/figures.h"
#include "engine/text/text.h"

namespace eng {

void PlaceVertexLabel() {
  // Measuring runs the formula drawer, which clears KAKKO at a tall ")": put it back
  // so that the label is drawn the way it was measured.
  A_S = AAA_S;
  KAKKO1 = KAKKO;
  MeasureMathText();
  KAKKO = KAKKO1;
  ComputeRayAngles();
  N1 = S_PfKINSTR(AAA_S, Str(1, markup::kFraction));
  DY = N1 != 0 ? 40 : 22;  // half the height of a label with or without a stacked fraction
  Num t = HH5;
  X = ZX0 + NAGASA * Cos(t) + LLT * (Cos(t) - 1) / 2 + AAAX;
  Y = ZY0 - NAGASA * Sin(t) - DY * (1 + Sin(t)) + AAAY;
  AA_S = AAA_S;
  DrawMathText();
  ITI = 0;
  AAA_S.clear();
  AAAX = 0;
  AAAY = 0;
  NAGASA = 0;
}

}  // namespace eng

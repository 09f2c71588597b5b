// Graph paper: the frame and origin of a rectangle of square cells and, unless its
// colour is the background, its lines with every fifth one thick.
#include "engine/figures/figure_support.h"
#include "engine/figures/figures.h"
#include "engine/runtime.h"

namespace eng {

namespace {

// Lines are counted from the origin: every fifth one is thick, in colour CCC3.
Num GridLineColour() {
  if (Mod(II, 5) == 0) {
    FE_S_SETDRAWWIDTH(3);
    return CCC3;
  }
  FE_S_SETDRAWWIDTH(1);
  return CCC2;
}

}  // namespace

void DrawGrid() {
  Num w0 = FE_S_GETDRAWWIDTH();
  PI = figures::kStoredPi;
  GX1 = GGX;
  GY1 = GGY;
  GX2 = GX1 + SIZE * YOKO;
  GY2 = GY1 + SIZE * TATE;
  GX0 = GX1;
  GY0 = GY2;
  // Colour 15 is the background: the lessons ask for the frame alone.
  if (CCC2 != 15) {
    CCC3 = 14;
    II = 0;
    do {
      Num x = GX1 + SIZE * II;
      Num colour = GridLineColour();
      S_PsLINE(x, GY1, 0, x, GY2, colour, 0);
    } while (figures::NextPass(II, 1, YOKO));
    II = 0;
    do {
      Num y = GY2 - SIZE * II;
      Num colour = GridLineColour();
      S_PsLINE(GX1, y, 0, GX2, y, colour, 0);
    } while (figures::NextPass(II, 1, TATE));
  }
  FE_S_SETDRAWWIDTH(w0);
}

}  // namespace eng

// A straight arrow with an open head on one end or on both.
#include "engine/figures/figures.h"
#include "engine/runtime.h"

namespace eng {

namespace {

// The shaft from the tail (ZX, ZY) to the tip (ZX0, ZY0), and the head at the tip:
// two strokes NAGASA back along the shaft and NAGASA/2 to either side.
void DrawShaftAndHead() {
  S_PsLINE(ZX, ZY, 0, ZX0, ZY0, CCC2, 0);
  D = Sqr((ZX0 - ZX) * (ZX0 - ZX) + (ZY0 - ZY) * (ZY0 - ZY));
  DX = Div(ZX0 - ZX, D);
  DY = Div(ZY0 - ZY, D);
  Num ex = ZX0 - NAGASA * DX;
  Num ey = ZY0 - NAGASA * DY;
  ZX1 = ex - NAGASA / 2 * DY;
  ZY1 = ey + NAGASA / 2 * DX;
  ZX2 = ex + NAGASA / 2 * DY;
  ZY2 = ey - NAGASA / 2 * DX;
  S_PsLINE(ZX1, ZY1, 0, ZX0, ZY0, CCC2, 0);
  S_PsLINE(ZX2, ZY2, 0, ZX0, ZY0, CCC2, 0);
}

}  // namespace

void DrawArrow() {
  if (MUKI != -1) {
    S_PsSWAP(ZX0, ZX);
    S_PsSWAP(ZY0, ZY);
  }
  DrawShaftAndHead();
  // YA = 2 always puts the second head on the other end, whatever MUKI chose for the
  // first: with MUKI other than -1 the heads come first on the second end, then on
  // the first, and the ends come back as the caller gave them.
  if (YA == 2) {
    YA = 0;
    S_PsSWAP(ZX0, ZX);
    S_PsSWAP(ZY0, ZY);
    DrawShaftAndHead();
  }
  MUKI = 0;
}

}  // namespace eng

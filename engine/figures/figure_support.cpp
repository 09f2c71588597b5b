// The pieces that several figure routines share.
#include "engine/figures/figure_support.h"

#include "engine/figures/figures.h"
#include "engine/input/input.h"
#include "engine/runtime.h"

namespace eng {

namespace figures {

void DrawDot(Num x, Num y, Num radius, Num colour) { S_PsCIRCLE(x, y, radius, colour, 0, 0, 1, colour); }

// Negating, flooring and negating back rounds up: a lowest of 2.5 gives 3, and -2.5 gives -2.
Num FirstWholeCell(Num lowest) { return -S_PnFInt(-lowest); }

Str NumberText(Num v) {
  // RemoveSpaces works only on A$, so the text is put there first.
  A_S = S_PfSTR244(v);
  RemoveSpaces();
  return A_S;
}

Num TurnedEllipsePoint(Num radians, Num cx, Num rr, Num bulge, Num turn) {
  Num qx = cx + rr * Cos(radians);
  Num qy = ZY0 - Div(bulge, rr) * rr * Sin(radians);
  ZX1 = qx;
  ZY1 = qy;
  // ComputeVectorAngle reads O and (ZX1, ZY1) from the shared registers, so they must be set
  // before the call.
  ComputeVectorAngle();
  Num r = Sqr((qx - ZX0) * (qx - ZX0) + (qy - ZY0) * (qy - ZY0));
  // Turning adds `turn` to the point's own direction from O and keeps its distance r, so the
  // turned point stays on the same circle about O.
  ZX = ZX0 + r * Cos(turn + HHP);
  ZY = ZY0 - r * Sin(turn + HHP);
  return r;
}

}  // namespace figures

}  // namespace eng

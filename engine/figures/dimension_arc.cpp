// The curved dimension brace: a dotted half-ellipse over a segment with its label
// at the apex.
#include "engine/figures/figure_support.h"
#include "engine/figures/figures.h"

namespace eng {

namespace {

// The label's box stands this far off the apex: its ink then keeps four units from
// the dots, where against the apex it came 2-3 units from them.
constexpr Num kLabelGap = 3;

}  // namespace

void DrawDimensionArc() {
  // A bulge below 16 counts in steps of 16 units; a negative one in units.
  if (TAKASA > 0 && TAKASA < 16) {
    TAKASA = TAKASA * 16;
  } else if (TAKASA < 0) {
    TAKASA = Abs(TAKASA);
  }
  Num bulge = TAKASA;
  Num ox = ZX0, oy = ZY0, ax = ZX1, ay = ZY1;
  Num rr = Sqr((ax - ox) * (ax - ox) + (ay - oy) * (ay - oy)) / 2;
  // The untilted half-ellipse lies on O's row, to the right of O.
  ZX2 = ox + rr;
  ZY2 = oy;
  ComputeVectorAngle();
  Num turn = HHP;
  Num from = HOUKOU > 0 ? 180 : 0;
  Num to = HOUKOU > 0 ? 360 : 180;
  if (rr == 0) {
    // Equal ends (the moving-point figures at their first or last frame): a brace of
    // length 0 has no dots, and its label stands at the point itself.
    ZX = ox;
    ZY = oy;
  } else {
    Num t = from;
    do {
      figures::TurnedEllipsePoint(t * PI / 180, ZX2, rr, bulge, turn);
      figures::DrawDot(ZX, ZY, 0.5f, CCC2);
    } while (figures::NextPass(t, HABA, to));
    figures::TurnedEllipsePoint((from + to) / 2 * PI / 180, ZX2, rr, bulge, turn);
  }
  ZX2 = ax;
  ZY2 = ay;
  ZX1 = ox;
  ZY1 = oy;
  ZX0 = ZX;
  ZY0 = ZY;
  NAGASA = rr == 0 ? 0 : kLabelGap;
  ITI = HOUKOU;
  PlaceVertexLabel();
  AAA_S.clear();
}

}  // namespace eng

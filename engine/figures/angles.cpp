// Directions of rays and vectors around a vertex, the mid-direction between two
// rays, and the angle between them as text.
#include "engine/figures/figure_support.h"
#include "engine/figures/figures.h"
#include "engine/runtime.h"

namespace eng {

namespace {

// The direction of P seen from O, counter-clockwise as seen on the screen. A point
// level with O needs no arctangent; a point on O counts as pointing left.
Num DirectionFromO(Num px, Num py) {
  Num dx = px - ZX0;
  Num dy = py - ZY0;
  if (dy > 0) return 3 * PI / 2 + S_PnFAtn(dx / dy);
  if (dy < 0) return PI / 2 + S_PnFAtn(dx / dy);
  return dx > 0 ? 0 : PI;
}

// Arc positions run clockwise as seen, in fractions of a turn.
Num ArcPosition(Num direction) { return 1 - direction / (2 * PI); }

}  // namespace

void ComputeRayAngles() {
  PI = figures::kStoredPi;
  HHP = DirectionFromO(ZX1, ZY1);
  HH1 = ArcPosition(HHP);
  HH3 = HHP;
  HHP = DirectionFromO(ZX2, ZY2);
  HH2 = ArcPosition(HHP);
  HH4 = HHP;
  if (ITI == -1) {
    S_PsSWAP(HH1, HH2);
    S_PsSWAP(HH3, HH4);
  }
  HH5 = (HH3 + HH4) / 2;
  // A sweep through direction 0: the plain average points the opposite way.
  if (HH3 > HH4) HH5 = HH5 + PI;
}

void ComputeVectorAngle() {
  PI = figures::kStoredPi;
  HHP = DirectionFromO(ZX1, ZY1);
  HH = HHP * 180 / PI;
}

void AngleDegreesText() {
  ComputeRayAngles();
  if (HH3 > HH4) HH4 = HH4 + 2 * PI;
  HH5 = HH4 - HH3;
  HH = HH5 * 180 / PI;
  KAKUDO_S = figures::NumberText(static_cast<Num>(Whole(HH * 10)) / 10);
}

}  // namespace eng

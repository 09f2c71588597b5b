// Plane constructions on screen points: the foot of a perpendicular, the meeting
// point of two lines, the point of a line at a given x or y, and the point at an
// angle on the ellipse over a segment.
#include "engine/figures/figure_support.h"
#include "engine/figures/figures.h"
#include "engine/runtime.h"

namespace eng {

void DrawPerpendicularFoot() {
  if (AX == BX) {
    EX = AX;
    EY = CY;
  } else if (AY == BY) {
    EX = CX;
    EY = AY;
  } else {
    AA1 = Div(BY - AY, BX - AX);
    BB1 = AY - AA1 * AX;
    AA2 = Div(-1, AA1);
    BB2 = CY - AA2 * CX;
    EX = Div(-(BB1 - BB2), AA1 - AA2);
    EY = Div(AA1 * BB2 - AA2 * BB1, AA1 - AA2);
  }
  // Colour 15 is the background: the dot marks the foot without showing.
  figures::DrawDot(EX, EY, 2, 15);
}

void IntersectLines() {
  // Each line knows whether it is vertical; its slope and intercept are written only
  // for the others, so a real slope of 1000 is a slope like any other. A vertical
  // line keeps 1000 in its slope variable, which nothing reads as a marker.
  bool ab_vertical = false, cd_vertical = false;
  if (AY == BY) {
    A1 = 0;
    B1 = AY;
  } else if (AX == BX) {
    ab_vertical = true;
    A1 = 1000;
  } else {
    A1 = Div(BY - AY, BX - AX);
    B1 = AY - A1 * AX;
  }
  if (CY == DY) {
    A2 = 0;
    B2 = CY;
  } else if (CX == DX) {
    cd_vertical = true;
    A2 = 1000;
  } else {
    A2 = Div(DY - CY, DX - CX);
    B2 = CY - A2 * CX;
  }
  // Parallel lines (the same line included) have no one meeting point: HEIKOU says
  // so, and AX2, AY2 keep what they held.
  HEIKOU = 0;
  if (ab_vertical && cd_vertical) {
    HEIKOU = -1;
  } else if (ab_vertical) {
    AX2 = AX;
    AY2 = A2 * AX2 + B2;
  } else if (cd_vertical) {
    AX2 = CX;
    AY2 = A1 * AX2 + B1;
  } else if (A1 == A2) {
    HEIKOU = -1;
  } else {
    AX2 = Div(-(B2 - B1), A2 - A1);
    AY2 = Div(-A1 * (B2 - B1) + (A2 - A1) * B1, A2 - A1);
  }
}

void PointOnLine() {
  if (AX == BX) {
    X1 = AX;
    Y1 = CY;
    return;
  }
  if (AY == BY) {
    X1 = CX;
    Y1 = AY;
    return;
  }
  A = Div(BY - AY, BX - AX);
  B = AY - A * AX;
  // A negative coordinate is the one asked for.
  if (CX < 0) {
    X1 = Div(CY - B, A);
    Y1 = CY;
  }
  if (CY < 0) {
    Y1 = A * CX + B;
    X1 = CX;
  }
}

void PointOnArc() {
  CX = ZX1 - ZX0;
  CY = ZY1 - ZY0;
  RR = Sqr(CX * CX + CY * CY) / 2;
  ZX2 = ZX0 + RR;
  ZY2 = ZY0;
  ComputeVectorAngle();
  H = HHP;
  HH = KAKUDO * PI / 180;
  R = figures::TurnedEllipsePoint(HH, ZX2, RR, TAKASA, H);
  ZX3 = ZX1;
  ZY3 = ZY1;
}

}  // namespace eng

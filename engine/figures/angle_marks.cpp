// Marks at a vertex: the square corner of a right angle, and arcs or a filled
// sector with a label for any angle.
#include "engine/figures/figure_support.h"
#include "engine/figures/figures.h"
#include "engine/runtime.h"

namespace eng {

void DrawRightAngleMark() {
  ComputeRayAngles();
  Point p1{ZX0 + NAGASA * Cos(HH3), ZY0 - NAGASA * Sin(HH3)};
  Point p2{ZX0 + NAGASA * Cos(HH4), ZY0 - NAGASA * Sin(HH4)};
  Point p3{p1.x + NAGASA * Cos(HH4), p1.y - NAGASA * Sin(HH4)};
  S_PsCONNECT(13, {p1, p3, p2}, CCC2, -1);
}

void DrawAngleMark() {
  ComputeRayAngles();
  if (HONSU > 6) HONSU = 1;
  // Arcs and sector run from OB to OA through increasing arc positions, which covers
  // the counter-clockwise sweep from OA to OB, the side the label goes to.
  if (HONSU > 0) {
    Num r = NAGASA;
    Num k = 1;
    do {
      r = r - 8;
      S_PsCIRCLE(ZX0, ZY0, r, CCC3, HH2, HH1, 0, CCC3);
    } while (figures::NextPass(k, 1, HONSU));
  } else {
    S_PsCIRCLE(ZX0, ZY0, NAGASA, CCC2, HH2, HH1, 1, CCC3);
  }
  PlaceVertexLabel();
  ITI = 0;
  AAA_S.clear();
}

}  // namespace eng

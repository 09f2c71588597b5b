// Marks on a segment: ticks across it for equal lengths, chevrons along it for
// parallel lines.
#include "engine/figures/figure_support.h"
#include "engine/figures/figures.h"
#include "engine/runtime.h"

namespace eng {

namespace {

// The unit vector from (AX, AY) to (BX, BY); a segment of length 0 has none and is a
// division error before anything is drawn.
struct Direction {
  Num ux, uy;
};

Direction SegmentDirection() {
  Num length = Sqr((BX - AX) * (BX - AX) + (BY - AY) * (BY - AY));
  return {Div(BX - AX, length), Div(BY - AY, length)};
}

}  // namespace

void DrawTickMarks() {
  if (AIDA == 0 || AIDA > 30) AIDA = 8;
  auto [ux, uy] = SegmentDirection();
  Num wx = uy, wy = -ux;
  Num rx = (AX + BX) / 2 + ITI * ux;
  Num ry = (AY + BY) / 2 + ITI * uy;
  if (HONSU < 0 || HONSU > 6) HONSU = 1;
  // AIDA walks on by one spacing per tick, and is left one spacing past the last.
  Num spacing = AIDA;
  Num k = 1;
  do {
    Num cx = rx + AIDA * ux;
    Num cy = ry + AIDA * uy;
    S_PsLINE(cx + NAGASA * wx, cy + NAGASA * wy, 0, cx - NAGASA * wx, cy - NAGASA * wy, CCC2, 0);
    AIDA = AIDA + spacing;
  } while (figures::NextPass(k, 1, HONSU));
}

void DrawParallelMarks() {
  auto [ux, uy] = SegmentDirection();
  Num wx = uy, wy = -ux;
  Num share = Div(A, A + B);
  Num tx = AX + share * (BX - AX);
  Num ty = AY + share * (BY - AY);
  Num ex = tx - NAGASA * ux;
  Num ey = ty - NAGASA * uy;
  Num q1x = ex - NAGASA / 2 * wx, q1y = ey - NAGASA / 2 * wy;
  Num q2x = ex + NAGASA / 2 * wx, q2y = ey + NAGASA / 2 * wy;
  if (HONSU <= 0 || HONSU > 6) HONSU = 1;
  // Chevrons 16 units apart, the first 16 beyond the dividing point.
  Num k = 1;
  do {
    tx = tx + 16 * ux, ty = ty + 16 * uy;
    q1x = q1x + 16 * ux, q1y = q1y + 16 * uy;
    q2x = q2x + 16 * ux, q2y = q2y + 16 * uy;
    S_PsLINE(q1x, q1y, 0, tx, ty, CCC2, 0);
    S_PsLINE(q2x, q2y, 0, tx, ty, CCC2, 0);
  } while (figures::NextPass(k, 1, HONSU));
}

}  // namespace eng

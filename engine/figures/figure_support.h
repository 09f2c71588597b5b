#pragma once
// Pieces that several figure routines share: the stored circle constant, the step of
// a counted loop, a filled dot, the blank-free number text and the point of a
// turned half-ellipse.
#include "engine/shared.h"

namespace eng::figures {

// The value every figure stores in PI: the pictures were laid out with it, not with pi.
inline constexpr Num kStoredPi = 3.14159f;

// One step of a counted loop whose body has already run once: adds `step` to
// `counter` and says whether the body runs again (counter <= last). A step that does
// not move the counter (0, negative, or lost in single precision next to a large
// counter) ends the loop, so no loop can run forever.
inline bool NextPass(Num& counter, Num step, Num last) {
  if (!(step > 0)) return false;
  Num next = counter + step;
  if (next == counter) return false;
  counter = next;
  return counter <= last;
}

// The first loop index of a plane's lines and numbers: the smallest whole cell index
// not below `lowest`, so that lines and numbers stand at whole cells from the origin.
// A whole `lowest` is its own first index.
Num FirstWholeCell(Num lowest);

// A whole disc of `radius` in `colour`, border and fill alike.
void DrawDot(Num x, Num y, Num radius, Num colour);

// The text of a number without its leading blank; also left in A$.
Str NumberText(Num v);

// The point at parameter angle `radians` of the half-ellipse laid to the right of
// O = (ZX0, ZY0) with centre (cx, ZY0), half axis `rr` along and `bulge` across,
// turned about O through the direction `turn`. Leaves the unturned point in
// (ZX1, ZY1), its direction from O in HHP, the turned point in (ZX, ZY); returns
// the unturned point's distance from O. A half axis `rr` of 0 is a division error.
Num TurnedEllipsePoint(Num radians, Num cx, Num rr, Num bulge, Num turn);

}  // namespace eng::figures

#pragma once
// What the prompt bar and the entry field draw with and wait with: erasing to the
// background, framed boxes, and the one poll of the keyboard every wait is built on.
#include "engine/shared.h"

namespace eng {

// Erases the box (x1, y1)-(x2, y2) to the background, framed in the pen width in force.
void EraseRect(Num x1, Num y1, Num x2, Num y2);
// A box (x1, y1)-(x2, y2) filled with `fill` and framed in `border`.
void DrawFramedBox(Num x1, Num y1, Num x2, Num y2, Num border, Num fill);
// Draws `text` as plain text in `colour` from (x, y), as the shared pen and colour:
// leaves CCC1 = colour, X just past the text, Y = y, AA$ = "".
void DrawPlainTextAt(Num colour, Num x, Num y, const Str& text);
// One poll: the statement check (window events, a close ends the program), then
// the next key at once, or "" when none is there.
Str PollKey();

}  // namespace eng

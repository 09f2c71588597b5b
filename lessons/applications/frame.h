#pragma once
// What the topics of Corrimel keep of their own: figure labels, dimension braces, figure
// points given in cells, the self-erasing text block and the key-stepped animation.
#include <functional>
#include <initializer_list>
#include <span>

#include "engine/engine.h"

namespace corrimel {

// The engine's shared lesson parts (Put, Piece, RunDrill, EraseBox...) are the
// program's own words.
using namespace eng;

// A text of a figure: drawn like the others but leaving XI2 and YI1, the place of the
// step's text column, as they were.
void Label(Num colour, Num x, Num y, const Str& text);

// A dimension brace over the segment (x0,y0)-(x1,y1), all of DrawDimensionArc's inputs
// set for every call so that nothing of an earlier brace carries over.
struct Brace {
  Num x0, y0, x1, y1;
  Num houkou;  // 1: bulge right of the direction first -> second end; -1: left
  Num takasa;  // height: 0..16 in sixteenths, else units; negative by its size
  Num haba;    // degrees between dots
  Num dots;    // colour of the dots
  const char* label = "";  // UTF-8 formula markup; "" draws none
  Num label_colour = 0;
  Num label_dx = 0, label_dy = 0;  // one-shot offsets of the label
};
void DrawBrace(const Brace& brace);

// The first erase of a step of topics 1 to 4: (0,0), 1320 wide, `height` high.
void EraseStepArea(Num height = 1300);

// Figure points: entries first..last of X() and Y(), written in cells from the frame's
// bottom-left corner (y upward), turned into screen units in place.
void CellsToScreen(int first, int last);
// The same for the listed entries only: a figure that leaves entries unused converts
// only its own, so numbers left in the others by earlier figures do not grow run by run.
void CellsToScreen(std::initializer_list<int> points);

// Closes a self-erasing text block: one more key, then the text column below the kept
// line YJ1 is erased (left of x 704, so figures stay) and YI1 goes back to YJ1.
void CloseTextBlock();

// A key-stepped animation: AINP is the loop flag (3 while it runs). Each pass draws a
// picture, shows "1で次へ。他のキーで動く" and reads one key into I$; "1" sets AINP = 1
// and ends the loop with the picture on the screen; any other key calls `move_on`,
// which erases the figure area and moves the points on.
void RunKeySteppedAnimation(const std::function<void()>& draw_picture, const std::function<void()>& move_on);

}  // namespace corrimel

#pragma once
// What every topic of Halvane shares: its goal screen, its step menu, the text idiom
// of its steps, erasing, and the drill loop.
#include <functional>
#include <span>

#include "engine/engine.h"

namespace halvane {

using eng::Num;
using eng::Str;

using Step = void (*)();

// One topic's constants: its goal lines, its step-menu line, and the step behind each
// item but the last (which returns to the main menu).
struct Topic {
  const char* goal_lines[2];  // UTF-8; the second may be nullptr
  const char* menu_line;      // UTF-8, circled-number items, the last one "終了"
  int items;                  // the number of the last item
  const Step* steps;          // steps[0] is item 1 ... steps[items - 2] is item n-1
};

// The goal screen: "<めあて>" at (44,240) in colour 3, the goal lines in colour 0 from
// (76,305), 65 apart. Leaves XI1 = 44 and YI1 at the last line.
void ShowGoal(const Topic& topic);
// The step menu: reads a number until it names an item; runs that step and reads again;
// returns when the last item is chosen.
void RunStepMenu(const Topic& topic);
// A topic entry: the goal screen, then the step menu.
void RunTopic(const Topic& topic);

// A drill loop: AINP = `start`, then passes while AINP is not 1. `pass` draws one new
// problem and reveals its answer; PromptNextStep after each pass reads the next AINP.
void RunDrill(const std::function<void()>& pass, Num start = 3);

// The text idiom: CCC1, X, Y and AA$ set, DrawMathText, then XI2 = X and YI1 = Y.
void Put(Num colour, Num x, Num y, const Str& text);
// The same, continuing at the pen (X, Y as the previous piece left them).
void PutNext(Num colour, const Str& text);
// One piece of a fixed page. Tables of pieces read like the pages they draw.
enum class At {
  kPlace,  // at (x, y)
  kPen,    // continuing at the pen, just past the previous piece (no key wait between)
  kAfter,  // at (XI2 + x, y): after the latest piece of the line, also after a key wait
};
struct Piece {
  bool key;  // WaitForAnyKey before the piece
  Num colour;
  At at;
  Num x, y;
  const char* text;  // UTF-8, formula markup
};
// Draws the pieces in order by the text idiom, with the key waits they ask for.
void DrawPieces(std::span<const Piece> pieces);

// An answer box of the drills: DrawTextBoxOnLine with its left edge at `x` and the text
// line `y`, border 3, fill 13, text colour 5. Drawn empty ("") it is a blank; drawn again
// at the same place holding the answer, it covers the blank.
void DrawAnswerBox(Num x, Num y, Num width, Num height, const Str& text);
// The same answer box drawn by DrawTextBoxAt: its top-left corner at (x, y).
void DrawAnswerBoxAt(Num x, Num y, Num width, Num height, const Str& text);

// A filled box in colour 15 from (x1,y1) to (x1+w, y1+h): what steps erase with.
void EraseBox(Num x1, Num y1, Num w, Num h);
// A step's first erase: the whole page (0,0)-STEP(1760,1800).
void ErasePage();
// A random whole number from `low` to `low + count - 1`: INT(RND(1)*count + low).
Num RandomInt(Num count, Num low);

}  // namespace halvane

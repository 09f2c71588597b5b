#pragma once
// What every lesson step shares: the goal screen and the core of the step menu, the text
// idiom and tables of pieces, the drill loop, answer boxes, erasing, random whole numbers
// and the title in display glyphs.
#include <functional>
#include <span>

#include "engine/basic.h"

namespace eng {

using Step = void (*)();

// "<めあて>" at (44,240) in colour 3, then each goal line in colour 0 at XI1 + 32 and 65
// below the line before (a null line is passed over); no key wait. Leaves XI1 = 44, YI1
// at the last line.
void ShowGoal(std::span<const char* const> lines);
// Reads step numbers from the menu line (UTF-8) until its last item, the one after the
// steps, is chosen; every other item runs steps[item - 1]. The range is checked before
// rounding, and a value that is not a number shows the line again.
void RunStepMenu(const char* menu_line, std::span<const Step> steps);

// A drill loop: AINP = `start`, then passes while AINP is not 1. `pass` draws one new
// problem and reveals its answer; PromptNextStep after each pass reads the next AINP.
void RunDrill(const std::function<void()>& pass, Num start = 3);

// The text idiom: CCC1, X, Y and AA$ set, DrawMathText, then XI2 = X and YI1 = Y.
void Put(Num colour, Num x, Num y, const Str& text);
// The same, continuing at the pen (X, Y as the previous piece left them).
void PutNext(Num colour, const Str& text);

// Where a piece of a fixed page starts.
enum class At {
  kPlace,  // at (x, y)
  kPen,    // continuing the line just past the previous piece (XI2, YI1), key wait or not
  kAfter,  // at (XI2 + x, y): a gap of x after the latest piece of the line
};
// One piece of a fixed page. Tables of pieces read like the pages they draw.
struct Piece {
  bool key;  // WaitForAnyKey before the piece
  Num colour;
  At at;
  Num x, y;
  const char* text;  // UTF-8, formula markup
};
// Draws the pieces in order by the text idiom, with the key waits they ask for.
void DrawPieces(std::span<const Piece> pieces);
// One piece whose text is made at run time (CP932): its key wait, then its text.
void DrawPiece(bool key, Num colour, At at, Num x, Num y, const Str& text);

// An answer box of the drills: DrawTextBoxOnLine with its left edge at `x` and the text
// line `y`, border 3, fill 13, text colour 5. Drawn empty ("") it is a blank; drawn again
// at the same place holding the answer, it covers the blank.
void DrawAnswerBox(Num x, Num y, Num width, Num height, const Str& text);
// The same answer box drawn by DrawTextBoxAt: its top-left corner at (x, y).
void DrawAnswerBoxAt(Num x, Num y, Num width, Num height, const Str& text);

// A filled box in colour 15 from (x1,y1) to (x1+w, y1+h): what steps erase with.
void EraseBox(Num x1, Num y1, Num w, Num h);
// The whole page (0,0)-STEP(1760,1800): a step's first erase, the main menu's.
void ErasePage();
// A random whole number from `low` to `low + count - 1`: INT(RND(1)*count + low).
Num RandomInt(Num count, Num low);

// TITLE$ letter by letter as display glyphs, for a heading drawn by the formula drawer,
// which would set its "a", "c", "x" as italic letters and its "l" as a script ℓ.
Str TitleInDisplayGlyphs();

// One line of a main menu's panel.
struct MenuItem {
  const char* text;  // UTF-8
  Num y;
  Num colour;  // 15 shows against the panel's colour 10
};
// The panel's heading "＜title　メニュー＞" at (264,30) in colour 15, then the items at x 44.
void DrawMenuItems(std::span<const MenuItem> items);
// Reads the main menu's number. Only an entry worth exactly `end_item` ends the program
// (16/2 too, 6.8 of 7 does not); a value outside 1..end_item, or not a number, returns
// false (draw the menu again); any other erases the page and returns true.
bool ReadMainMenuNumber(Num end_item);

}  // namespace eng

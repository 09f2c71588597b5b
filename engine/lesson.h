#pragma once
// What every lesson program shares: the program frame (start-up, the main menu, a
// topic's goal screen and step menu), the text idiom and tables of pieces, the drill
// loop, answer boxes, erasing, random whole numbers and the title in display glyphs.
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

// One topic's constants.
struct Topic {
  const char* goal[2];          // UTF-8 goal lines (the second may be nullptr); none: no goal screen
  const char* menu_line;        // UTF-8, stored exactly as shown, its last item returns
  std::span<const Step> steps;  // item k runs steps[k - 1]; item steps.size() + 1 returns
};
void ShowGoal(const Topic& topic);
void RunStepMenu(const Topic& topic);
// A topic entry: the goal screen where the topic has one, then the step menu until its
// last item returns to the main menu.
void RunTopic(const Topic& topic);

// A drill loop: AINP = `start`, then passes while AINP is not 1. `pass` draws one new
// problem and reveals its answer; PromptNextStep after each pass reads the next AINP.
void RunDrill(const std::function<void()>& pass, Num start = 3);

// The text idiom: CCC1, X, Y and AA$ set, DrawMathText, then XI2 = X and YI1 = Y.
void Put(Num colour, Num x, Num y, const Str& text);
// The same, continuing at the pen (X, Y as the previous piece left them).
void PutNext(Num colour, const Str& text);

// Where a piece stands. Every program spells its places with these names.
enum class At {
  kPlace,  // at (x, y)
  kLine,   // a new line: (XI1 + x, YI1 + y)
  kPen,    // on the line just past the previous piece: (XI2 + x, YI1 + y); from XI2 and
           // YI1, not from the pen, since a key wait between the two pieces moves the pen
  kAfter,  // past the latest piece, on the line at y: (XI2 + x, y)
  kKept1,  // a place kept earlier by a piece's `keep`: (XJ1, YJ1) ...
  kKept2,  // (XJ2, YJ2)
  kKept3,  // (XJ3, YJ3)
};

enum class PieceKind : unsigned char {
  kText,   // the text by the text idiom
  kBox,    // an answer box (DrawAnswerBox) w by h holding the text, on its line at the
           // place; the line goes on at its right edge
  kErase,  // EraseBox w by h from the place
};

// One piece of a fixed page or of a drill's working. Tables of pieces, written with
// designated initialisers, read like the pages they draw.
struct Piece {
  bool key = false;  // WaitForAnyKey before the piece
  PieceKind kind = PieceKind::kText;
  Num colour = 0;  // 15 hides a text: it only takes its room on the line
  At at = At::kPlace;
  Num x = 0, y = 0;
  // UTF-8 formula markup. "{n}" is a placeholder the drill fills with T$(n). nullptr: the
  // piece is only its key wait.
  const char* text = nullptr;
  Num w = 88, h = 60;  // a box's or an erase's size
  int keep = 0;        // 1 to 3: kept in XJn/YJn for a later kKeptN (a box's place, a text's end)
  bool tall = false;   // drawn with KAKKO = 1: its brackets tall
  bool aside = false;  // XI2 and YI1 stay as they were: the line being written goes on
};
// Draws the pieces in order, with the key waits they ask for.
void DrawPieces(std::span<const Piece> pieces);
void DrawPiece(const Piece& piece);
// One piece whose text is made at run time (CP932): its key wait, then its text.
void DrawPiece(bool key, Num colour, At at, Num x, Num y, const Str& text);
// A piece's text: its literal parts in code page 932 and T$(n) in place of "{n}".
Str ExpandText(const char* utf8);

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

// A program's main menu: its panel, its items and where each number jumps.
struct MainMenu {
  struct Panel {
    bool clears_work_area;  // ClearWorkArea before the page is erased
    Num corner_is_size;     // LINE's STEP switch: 1, (x2, y2) is the size from (22, 10)
    Num x2, y2;
  } panel;
  std::span<const MenuItem> items;
  Num end_item;
  // Items 1 to topics.size() open their topics; every other number draws the menu again.
  std::span<const Step> topics;
  // The number the jump rounds: false, the entry's value; true, the number its text
  // begins with (3/2 opens topic 3 where the value would open topic 2).
  bool jumps_by_text;
};
// The main menu until its end item ends the program: panel, items, number, jump.
void RunMainMenu(const MainMenu& menu);
// Start-up, then the main menu: what a program's window and lesson-replay run.
void StartProgram(const char* title_utf8, const MainMenu& menu);

}  // namespace eng

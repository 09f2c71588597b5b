#pragma once
// What every topic of Halvane shares: its goal screen, its step menu, the text idiom
// of its steps, erasing, and the drill loop.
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

// The text idiom: CCC1, X, Y and AA$ set, DrawMathText, then XI2 = X and YI1 = Y.
void Put(Num colour, Num x, Num y, const Str& text);
// The same, continuing at the pen (X, Y as the previous piece left them).
void PutNext(Num colour, const Str& text);
// A filled box in colour 15 from (x1,y1) to (x1+w, y1+h): what steps erase with.
void EraseBox(Num x1, Num y1, Num w, Num h);
// A step's first erase: the whole page (0,0)-STEP(1760,1800).
void ErasePage();
// A random whole number from `low` to `low + count - 1`: INT(RND(1)*count + low).
Num RandomInt(Num count, Num low);

// One piece of a fixed page (a worked example, an answer page): a text, a key wait or
// an erase. Build them with PageText, PageLine, PageKey and PageErase.
struct PagePiece {
  enum Kind : unsigned char { kText, kKey, kErase } kind = kText;
  Num x = 0, y = 0;           // text: its place (on_line: x is a gap after the line's end); erase: corner
  Num w = 0, h = 0;           // erase: size
  Num colour = 0;             // text
  const char* text = nullptr; // text, UTF-8
  bool on_line = false;       // continue the line at (XI2 + x, YI1)
  bool aside = false;         // a side line: XI2 and YI1 stay as they were
  bool tall = false;          // KAKKO = 1 for this text
};
constexpr PagePiece PageText(Num x, Num y, Num colour, const char* text) {
  return {.kind = PagePiece::kText, .x = x, .y = y, .colour = colour, .text = text};
}
// A text that continues the line, `gap` units after its end.
constexpr PagePiece PageLine(Num colour, const char* text, Num gap = 0) {
  return {.kind = PagePiece::kText, .x = gap, .colour = colour, .text = text, .on_line = true};
}
constexpr PagePiece PageKey() { return {.kind = PagePiece::kKey}; }
constexpr PagePiece PageErase(Num x, Num y, Num w, Num h) {
  return {.kind = PagePiece::kErase, .x = x, .y = y, .w = w, .h = h};
}
constexpr PagePiece Tall(PagePiece p) {
  p.tall = true;
  return p;
}
constexpr PagePiece Aside(PagePiece p) {
  p.aside = true;
  return p;
}
// Shows the pieces in order: texts with the text idiom, WaitForAnyKey for a key.
void ShowPage(std::span<const PagePiece> pieces);

}  // namespace halvane

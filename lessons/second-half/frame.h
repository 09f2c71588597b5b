#pragma once
// What the topics of Tessaro share: goal screens, step menus, the text idiom of their
// pages, erasing, answer boxes and the drill loop.
#include <functional>
#include <span>

#include "engine/engine.h"

namespace tessaro {

using eng::Num;
using eng::Str;

using Step = void (*)();

// A topic's fixed parts. `goal` holds the goal lines under "<めあて>" (empty: the topic
// has no goal screen); `menu_line` the step-menu line whose last item returns to the
// main menu; `steps` the steps of the items before it, in order.
struct Topic {
  std::span<const char* const> goal;  // UTF-8
  const char* menu_line;              // UTF-8
  std::span<const Step> steps;        // item k runs steps[k - 1]; item steps.size()+1 ends
};

// "<めあて>" at (44,240) in colour 3, then each goal line in colour 0 at XI1 + 32 and
// 65 below the line before; no key wait. Leaves XI1 = 44, YI1 at the last line, CCC1 = 0.
void ShowGoal(std::span<const char* const> lines);
// Reads step numbers until the last item is chosen, running the step of every other
// item; the page a step drew stays above the menu line. Returns to the main menu.
void RunStepMenu(const Topic& topic);
// A topic's entry: its goal screen (if it has one), then its step menu.
void RunTopic(const Topic& topic);

// The drill loop: AINP = `start`; while AINP is not 1, `problem` draws and reveals one
// problem and PromptNextStep reads the next AINP.
void RunDrill(const std::function<void()>& problem, Num start = 3);

// The text idiom: CCC1, X, Y and AA$ set, DrawMathText, then XI2 = X and YI1 = Y.
void Put(Num colour, Num x, Num y, const Str& text);
// The same text idiom, from where the previous text left the pen.
void PutNext(Num colour, const Str& text);

// Where a piece of a fixed page starts.
enum class At {
  kPlace,  // at (x, y)
  kPen,    // where the previous piece ended (never after a key wait: it moves the pen)
  kAfter,  // at (XI2 + x, y): after the last text of the line, also after a key wait
};
// One piece of a fixed page: an optional key wait, then a text.
struct Piece {
  bool key;
  Num colour;
  At at;
  Num x, y;
  const char* text;  // UTF-8, formula markup
};
// Draws a page's pieces in order by the text idiom.
void DrawPieces(std::span<const Piece> pieces);

// An answer blank of the drills (DrawTextBoxOnLine, left edge at x on the text line y,
// border 3, fill 13, text colour 5); drawn again holding the answer it covers the blank.
void DrawAnswerBox(Num x, Num y, Num width, Num height, const Str& text);

// A filled box in colour 15 from (x, y) to (x + w, y + h).
void EraseBox(Num x, Num y, Num w, Num h);
// The whole page: (0,0)-STEP(1760,1800).
void ErasePage();
// INT(RND(1) * count + low): a whole number from low to low + count - 1.
Num RandomInt(Num count, Num low);

}  // namespace tessaro

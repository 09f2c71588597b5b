#pragma once
// What the topics of Halvane keep of their own: the shape of a topic (two goal lines, a
// step menu) and its goal screen and step menu over the engine's shared lesson parts.
#include "engine/engine.h"

namespace halvane {

// The engine's shared lesson parts (Put, Piece, RunDrill, EraseBox...) are the
// program's own words.
using namespace eng;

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

}  // namespace halvane

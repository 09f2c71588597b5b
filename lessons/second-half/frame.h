#pragma once
// What the topics of Tessaro keep of their own: the shape of a topic (goal lines, a step
// menu) and its entry, over the engine's shared lesson parts.
#include <span>

#include "engine/engine.h"

namespace tessaro {

// The engine's shared lesson parts (Put, Piece, RunDrill, EraseBox...) are the
// program's own words.
using namespace eng;

// A topic's fixed parts. `goal` holds the goal lines under "<めあて>" (empty: the topic
// has no goal screen); `menu_line` the step-menu line whose last item returns to the
// main menu; `steps` the steps of the items before it, in order.
struct Topic {
  std::span<const char* const> goal;  // UTF-8
  const char* menu_line;              // UTF-8
  std::span<const Step> steps;        // item k runs steps[k - 1]; item steps.size()+1 ends
};

// Reads step numbers until the last item is chosen, running the step of every other
// item; the page a step drew stays above the menu line. Returns to the main menu.
void RunStepMenu(const Topic& topic);

}  // namespace tessaro

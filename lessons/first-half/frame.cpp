/*
 * Adapts a Halvane Topic to the engine's goal screen and step menu.
 */
#include "lessons/first-half/frame.h"

namespace halvane {

void ShowGoal(const Topic& topic) { eng::ShowGoal(topic.goal_lines); }

void RunStepMenu(const Topic& topic) {
  // The span holds items - 1 steps, because the last item only ends the menu.
  eng::RunStepMenu(topic.menu_line, {topic.steps, static_cast<std::size_t>(topic.items - 1)});
}

void RunTopic(const Topic& topic) {
  ShowGoal(topic);
  RunStepMenu(topic);
}

}  // namespace halvane

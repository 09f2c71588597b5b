#include "lessons/second-half/frame.h"

namespace tessaro {

void RunStepMenu(const Topic& topic) { eng::RunStepMenu(topic.menu_line, topic.steps); }

void RunTopic(const Topic& topic) {
  if (!topic.goal.empty()) ShowGoal(topic.goal);
  RunStepMenu(topic);
}

}  // namespace tessaro

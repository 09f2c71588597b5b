/*
 * Hands a topic's menu line and steps to the engine's step menu.
 */
#include "lessons/second-half/frame.h"

namespace tessaro {

void RunStepMenu(const Topic& topic) { eng::RunStepMenu(topic.menu_line, topic.steps); }

}  // namespace tessaro

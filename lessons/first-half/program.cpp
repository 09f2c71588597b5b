/*
 * Starts Halvane, with MainMenu as its main menu.
 */
#include "engine/engine.h"
#include "lessons/first-half/halvane.h"

namespace halvane {

void Program() { eng::StartProgram("Halvane", MainMenu); }

}  // namespace halvane

/*
 * Starts Corrimel through the engine, with MainMenu as its menu.
 */
#include "engine/engine.h"
#include "lessons/applications/corrimel.h"

namespace corrimel {

void Program() { eng::StartProgram("Corrimel", MainMenu); }

}  // namespace corrimel

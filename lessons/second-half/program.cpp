/*
 * Starts the program under the name Tessaro, with MainMenu as its entry.
 */
#include "engine/engine.h"
#include "lessons/second-half/tessaro.h"

namespace tessaro {

void Program() { eng::StartProgram("Tessaro", MainMenu); }

}  // namespace tessaro

// The main menu is not built yet: the program ends at once.
#include "engine/engine.h"
#include "lessons/first-half/halvane.h"

namespace halvane {

void MainMenu() { eng::S_PsEND(); }

}  // namespace halvane

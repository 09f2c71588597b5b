// The main menu is not built yet: the program ends at once.
#include "engine/engine.h"
#include "lessons/applications/corrimel.h"

namespace corrimel {

void MainMenu() { eng::S_PsEND(); }

}  // namespace corrimel

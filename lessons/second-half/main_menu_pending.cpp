// The main menu is not built yet: the program ends at once.
#include "engine/engine.h"
#include "lessons/second-half/tessaro.h"

namespace tessaro {

void MainMenu() { eng::S_PsEND(); }

}  // namespace tessaro

// Topic 5 is not built yet: its main-menu item draws the menu again.
#include "lessons/first-half/halvane.h"

namespace halvane {

void QuadraticFormulaTopic() {}

}  // namespace halvane

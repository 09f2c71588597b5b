// Topic 4 is not built yet: its main-menu item draws the menu again.
#include "lessons/second-half/tessaro.h"

namespace tessaro {

void CoefficientsFromRootsTopic() {}

}  // namespace tessaro

// Topic 1 is not built yet: its main-menu item draws the menu again.
#include "lessons/second-half/tessaro.h"

namespace tessaro {

void FactoringTopic() {}

}  // namespace tessaro

// Topic 3 is not built yet: its main-menu item draws the menu again.
#include "lessons/applications/corrimel.h"

namespace corrimel {

void BoxVolumeTopic() {}

}  // namespace corrimel

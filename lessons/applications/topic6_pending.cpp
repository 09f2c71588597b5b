// Topic 6 is not built yet: its main-menu item draws the menu again.
#include "lessons/applications/corrimel.h"

namespace corrimel {

void ChapterProblemsBTopic() {}

}  // namespace corrimel

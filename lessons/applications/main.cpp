#include "lessons/applications/corrimel.h"
#include "platform/run.h"

int main() { return platform::RunInWindow(corrimel::Program, "Corrimel"); }

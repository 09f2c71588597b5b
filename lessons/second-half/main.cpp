#include "lessons/second-half/tessaro.h"
#include "platform/run.h"

int main() { return platform::RunInWindow(tessaro::Program, "Tessaro"); }

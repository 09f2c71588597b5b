#include "lessons/first-half/halvane.h"
#include "platform/run.h"

int main() { return platform::RunInWindow(halvane::Program, "Halvane"); }

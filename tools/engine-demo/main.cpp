/*
 * Starts the engine demo program in a window and returns its status.
 */
#include "platform/run.h"
#include "tools/engine-demo/demo.h"

int main() { return platform::RunInWindow(engine_demo::Program, "Engine demo"); }

#pragma once
// The engine's own demo program: start-up, then one page of texts and figures that
// waits for a key and ends. It stands in for the lesson programs until they exist.
namespace engine_demo {

void Program();   // start-up, then DemoMenu
void DemoMenu();  // draws the page, waits for any key, ends the program

}  // namespace engine_demo

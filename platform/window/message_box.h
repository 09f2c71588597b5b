#pragma once
// The box that says why the program could not run, over its window, until it is
// closed: its OK button, Return and Escape (SDL's box reads them itself), the window
// manager's close and Alt+F4. SDL shows the box on X11 from a child process with a
// connection of its own, and where no window manager runs (a kiosk session) nothing
// gives it the keyboard: the host stands in for one while the box is up, as it does
// for its own window.
#include <SDL.h>

#include <string>

namespace platform {

// Returns once the box is closed, or gone (destroyed by another client).
void ShowErrorBox(SDL_Window* owner, const char* title, const std::string& message);

}  // namespace platform

#pragma once
// Whether a window manager looks after the host's window. Where one does, Alt+F4 is
// its key (it closes the window through the close request, or keeps the key for
// itself); where none does, as in a kiosk session, the host stands in for it.
#include <SDL.h>

namespace platform {

bool WindowManagerAnswers(SDL_Window* window);

}  // namespace platform

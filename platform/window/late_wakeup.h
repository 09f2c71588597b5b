#pragma once
// SDL 2.26 on X11 wakes its own event wait by sending a client message to the
// program's window through a second connection to the X server, while the window is
// destroyed through the first. The server may take the destruction first; the wake-up
// then fails with BadWindow, and Xlib's default error handler would end the program
// with status 1 as it closes. This guard forgives that one error, for the host's own
// window, and passes every other X error on to the handler it found.
#include <SDL.h>

namespace platform {

class LateWakeUpGuard {
 public:
  // Before SDL's video starts: SDL chains its own handler to the one it finds, and
  // puts that one back before it closes its connections, where the error shows.
  LateWakeUpGuard();
  // After SDL has quit: the handler found comes back.
  ~LateWakeUpGuard();
  LateWakeUpGuard(const LateWakeUpGuard&) = delete;
  LateWakeUpGuard& operator=(const LateWakeUpGuard&) = delete;

  // The window whose late wake-ups are forgiven (an X11 window; others are ignored).
  void Watch(SDL_Window* window);

 private:
  void* xlib_ = nullptr;
  bool installed_ = false;
};

}  // namespace platform

#pragma once
// The host's window can be gone while requests to it are still on their way. Another
// client may destroy it (session and kiosk tools close windows so) at any moment, from
// the moment it is made; and as the program closes, SDL 2.26 on X11 wakes its own
// event wait by a client message sent through a second connection to the X server
// while the window is destroyed through the first, and the server may take the
// destruction first. Either way the server answers those requests with an error that
// the window does not exist, and Xlib's default error handler would end the program
// with status 1 and a report. This guard forgives exactly those errors, for the
// windows it watches, and the few that SDL's own handling of a gone window brings
// about (see Forgives in the source), and passes every other X error on to the
// handler that was in force before the first guard. Any number of guards may live at
// once, and go in any order.
//
// SDL shows its message box on X11 from a child process of the program's, with a
// connection of its own, and the guards' handler is that process's too. Another
// client may destroy the box's window as well: the box draws into it once more and
// would then wait for good for events of a window that is no more, while Xlib's
// default handler would print its report and end it. In such a child the first error
// that says a window or drawing is gone ends the child at once and quietly, as the
// box's own close does; the program goes on as after any close of the box.
#include <SDL.h>

struct _XDisplay;  // Xlib's Display

namespace platform {

class GoneWindowGuard {
 public:
  // Before SDL's video starts: SDL chains its own handler to the one it finds, and
  // puts that one back before it closes its connections, where a late error shows.
  GoneWindowGuard();
  // After SDL has quit. The last guard to go puts back the handler the first found.
  ~GoneWindowGuard();
  GoneWindowGuard(const GoneWindowGuard&) = delete;
  GoneWindowGuard& operator=(const GoneWindowGuard&) = delete;

  // Just before SDL makes the window to watch. SDL makes requests to it before it is
  // handed over, and another client may have destroyed it by then: until Watch names
  // it, errors that a window does not exist are held back.
  void BeforeCreate();
  // The window whose end is forgiven (an X11 window; others are ignored), once SDL
  // has made it and before it is shown: the errors held back since BeforeCreate are
  // forgiven when they are about it and passed on when not. When the window is gone
  // already, SDL, taking it for alive from queries that failed, would wait for good
  // for it to be mapped: Gone says so first. Should it go later, while SDL waits for
  // its map, SDL is handed that word.
  void Watch(SDL_Window* window);
  // The same by its X11 window id, the errors held back settled by what the X server
  // has said so far.
  void Watch(unsigned long x_window);
  // Every window that `display`, a connection of the host's own (not SDL's), asks
  // about: windows of other clients, which may go at any moment. There the refusal to
  // give the keyboard to a window no longer shown is forgiven too.
  void WatchConnection(_XDisplay* display);
  // True when `event` says the watched window has been destroyed (by anyone).
  bool Destroyed(const SDL_Event& event);
  // True once the watched window is known to be destroyed: its destruction came as
  // an event, or the X server said of a request to it that it does not exist.
  bool Gone() const;
  // Just before SDL destroys `window`, the watched one. SDL hides a window before it
  // destroys it, and waits for the X server's word that it was unmapped; a window
  // already destroyed had that word long ago, and SDL, taking it for mapped from a
  // query that failed, would wait for good. Hands SDL that word again.
  void BeforeDestroy(SDL_Window* window);

 private:
  friend struct GuardRegistry;
  unsigned long window_ = 0;  // 0: none yet
  _XDisplay* connection_ = nullptr;
  bool making_ = false;  // between BeforeCreate and Watch
  bool gone_ = false;
};

}  // namespace platform

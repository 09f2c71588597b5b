#include "platform/window/window_manager.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstring>

namespace platform {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Only one client of an X server can redirect the root window's map and configure
// requests to itself, and that client is the window manager: the root's event masks
// show whether one runs now (a manager's announcement on the root outlives a manager
// that crashed). The X library is SDL's own, already loaded: the host links no X11.
bool X11ManagerRuns(Display* display) {
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (xlib == nullptr) return true;  // cannot tell: leave the keys to a manager
  const auto root_of = reinterpret_cast<decltype(&XDefaultRootWindow)>(dlsym(xlib, "XDefaultRootWindow"));
  const auto attributes_of =
      reinterpret_cast<decltype(&XGetWindowAttributes)>(dlsym(xlib, "XGetWindowAttributes"));
  bool runs = true;
  XWindowAttributes root{};
  if (root_of != nullptr && attributes_of != nullptr && attributes_of(display, root_of(display), &root) != 0)
    runs = (root.all_event_masks & SubstructureRedirectMask) != 0;
  dlclose(xlib);
  return runs;
}
#endif

}  // namespace

bool WindowManagerAnswers(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return X11ManagerRuns(info.info.x11.display);
#endif
  }
  // A Wayland compositor (or any desktop's) is the window manager; the console's
  // drivers and those that show no window have none.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  static constexpr const char* kWithout[] = {"kmsdrm", "directfb", "vivante", "rpi", "dummy", "offscreen", "evdev"};
  for (const char* without : kWithout)
    if (std::strcmp(driver, without) == 0) return false;
  return true;
}

}  // namespace platform

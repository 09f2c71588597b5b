#include "platform/window/late_wakeup.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <atomic>
// After SDL: the X headers define macros (None, Status) that clash.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform {

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

// Xlib's error handler is one per process, and so are these.
ErrorHandler previous_handler = nullptr;
std::atomic<XID> watched_window{0};

int ForgiveLateWakeUp(Display* display, XErrorEvent* error) {
  const XID window = watched_window.load();
  if (error->error_code == BadWindow && error->request_code == X_SendEvent && window != 0 &&
      error->resourceid == window)
    return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

}  // namespace

LateWakeUpGuard::LateWakeUpGuard() {
  // The X library SDL loads for its X11 driver; where there is none, no X error can come.
  xlib_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (xlib_ == nullptr) return;
  const auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib_, "XSetErrorHandler"));
  if (set == nullptr) return;
  previous_handler = set(ForgiveLateWakeUp);
  installed_ = true;
}

LateWakeUpGuard::~LateWakeUpGuard() {
  if (installed_) {
    reinterpret_cast<SetErrorHandler>(dlsym(xlib_, "XSetErrorHandler"))(previous_handler);
    previous_handler = nullptr;
    watched_window = 0;
  }
  if (xlib_ != nullptr) dlclose(xlib_);
}

void LateWakeUpGuard::Watch(SDL_Window* window) {
  if (!installed_) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
    watched_window = info.info.x11.window;
}

}  // namespace platform

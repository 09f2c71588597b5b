#include "platform/window/gone_window.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <mutex>
#include <vector>
// After SDL: the X headers define macros (None, Status) that clash.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

namespace {

// Only these two say that a window does not exist (the server knows no such
// resource); every other error says something else about it.
bool SaysNoWindow(const XErrorEvent& error) {
  return error.error_code == BadWindow || error.error_code == BadDrawable;
}

}  // namespace

// Xlib's error handler is one per process: the guards share it. The first guard puts
// it in place, the last takes it away; in between every guard's window is forgiven.
struct GuardRegistry {
  std::mutex mutex;
  std::vector<GoneWindowGuard*> guards;
  void* xlib = nullptr;
  SetErrorHandler set = nullptr;
  ErrorHandler found = nullptr;  // in force before the first guard

  // The last query for a watched window's parent that failed because the window was
  // gone, and the connection it went through.
  Display* failed_query_display = nullptr;
  unsigned long failed_query_serial = 0;
  // One entry for every graphics context for a watched window whose making failed.
  std::vector<Display*> unmade_contexts;

  static GuardRegistry& Get() {
    static GuardRegistry registry;
    return registry;
  }

  // With the mutex held.
  bool Forgives(Display* display, const XErrorEvent& error) {
    if (SaysNoWindow(error)) {
      for (GoneWindowGuard* guard : guards) {
        if (guard->window_ == 0 || guard->window_ != error.resourceid) continue;
        // SDL answers the window's ConfigureNotify by asking for its parent and at
        // once translating coordinates from that parent; when the window is gone, the
        // query leaves the parent unset, and the translation fails about whatever id
        // it held (0 or a stray value), in the very next request.
        if (error.request_code == X_QueryTree) {
          failed_query_display = display;
          failed_query_serial = error.serial;
        }
        // SDL makes a graphics context for drawing into the window; where that
        // failed, its freeing of the context fails later, about the context.
        if (error.request_code == X_CreateGC) unmade_contexts.push_back(display);
        return true;
      }
    }
    if (error.error_code == BadWindow && error.request_code == X_TranslateCoords &&
        failed_query_display == display && error.serial == failed_query_serial + 1)
      return true;
    if (error.error_code == BadGC && error.request_code == X_FreeGC) {
      const auto unmade = std::find(unmade_contexts.begin(), unmade_contexts.end(), display);
      if (unmade != unmade_contexts.end()) {
        unmade_contexts.erase(unmade);
        return true;
      }
    }
    return false;
  }

  static int Handle(Display* display, XErrorEvent* error) {
    GuardRegistry& r = Get();
    ErrorHandler next = nullptr;
    {
      std::lock_guard lock(r.mutex);
      if (r.Forgives(display, *error)) return 0;
      next = r.found;
    }
    return next != nullptr ? next(display, error) : 0;
  }

};

GoneWindowGuard::GoneWindowGuard() {
  GuardRegistry& r = GuardRegistry::Get();
  std::lock_guard lock(r.mutex);
  if (r.guards.empty()) {
    // The X library SDL loads for its X11 driver; where there is none, no X error can come.
    r.xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    r.set = r.xlib != nullptr ? reinterpret_cast<SetErrorHandler>(dlsym(r.xlib, "XSetErrorHandler")) : nullptr;
    if (r.set != nullptr) r.found = r.set(GuardRegistry::Handle);
  }
  r.guards.push_back(this);
}

GoneWindowGuard::~GoneWindowGuard() {
  GuardRegistry& r = GuardRegistry::Get();
  std::lock_guard lock(r.mutex);
  std::erase(r.guards, this);
  if (!r.guards.empty()) return;
  if (r.set != nullptr) r.set(r.found);
  r.found = nullptr;
  r.set = nullptr;
  r.unmade_contexts.clear();
  r.failed_query_display = nullptr;
  if (r.xlib != nullptr) dlclose(r.xlib);
  r.xlib = nullptr;
}

void GoneWindowGuard::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
    Watch(info.info.x11.window);
}

void GoneWindowGuard::Watch(unsigned long x_window) {
  std::lock_guard lock(GuardRegistry::Get().mutex);
  window_ = x_window;
}

bool GoneWindowGuard::Destroyed(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  const bool ends = x.type == DestroyNotify && window_ != 0 && x.xdestroywindow.window == window_;
  destroyed_ = destroyed_ || ends;
  return ends;
}

void GoneWindowGuard::BeforeDestroy(SDL_Window* window) {
  if (!destroyed_) return;
  GuardRegistry& r = GuardRegistry::Get();
  using PutBackEvent = int (*)(Display*, XEvent*);
  const auto put_back = r.xlib != nullptr ? reinterpret_cast<PutBackEvent>(dlsym(r.xlib, "XPutBackEvent")) : nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (put_back == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return;
  XEvent unmapped{};
  unmapped.xunmap.type = UnmapNotify;
  unmapped.xunmap.display = info.info.x11.display;
  unmapped.xunmap.event = unmapped.xunmap.window = info.info.x11.window;
  put_back(info.info.x11.display, &unmapped);
}

}  // namespace platform

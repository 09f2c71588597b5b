#include "platform/window/gone_window.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <vector>
// After SDL: the X headers define macros (None, Status) that clash.
#include <X11/Xlib.h>

namespace platform {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

// Xlib's error handler is one per process: the guards share it. The first guard puts
// it in place, the last takes it away; in between every guard's window is forgiven.
struct GuardRegistry {
  std::mutex mutex;
  std::vector<GoneWindowGuard*> guards;
  void* xlib = nullptr;
  SetErrorHandler set = nullptr;
  ErrorHandler found = nullptr;  // in force before the first guard
  // The process the guards live in; read without the lock, which a child forked while
  // another thread held it would wait on for good.
  std::atomic<pid_t> process{0};

  static GuardRegistry& Get() {
    static GuardRegistry registry;
    return registry;
  }

  static int Handle(Display* display, XErrorEvent* error) {
    GuardRegistry& r = Get();
    // Only these two say that a window does not exist (the server knows no such
    // resource); every other error says something else about it.
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    // SDL's message box, in a child of the guards' process: its window is gone.
    if (gone && getpid() != r.process.load()) _exit(0);
    ErrorHandler next = nullptr;
    {
      std::lock_guard lock(r.mutex);
      for (const GoneWindowGuard* guard : r.guards) {
        if (gone && guard->window_ != 0 && guard->window_ == error->resourceid) return 0;
        // Giving the keyboard to a window that was unmapped meanwhile is refused so.
        if ((error->error_code == BadWindow || error->error_code == BadMatch) && guard->connection_ != nullptr &&
            guard->connection_ == display)
          return 0;
      }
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
    r.process = getpid();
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

void GoneWindowGuard::WatchConnection(_XDisplay* display) {
  std::lock_guard lock(GuardRegistry::Get().mutex);
  connection_ = display;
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

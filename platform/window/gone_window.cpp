#include "platform/window/gone_window.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>
// After SDL: the X headers define macros (None, Status) that clash.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
// Xlib's hook for extensions: what turns an event as the X server sends it into the
// event the queue holds, for one type of event on one display.
using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);
using SetWireToEvent = WireToEvent (*)(Display*, int, WireToEvent);
using Enqueue = void (*)(Display*, xEvent*);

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
  // The process the guards live in; read without the lock, which a child forked while
  // another thread held it would wait on for good.
  std::atomic<pid_t> process{0};
  Enqueue enqueue = nullptr;
  WireToEvent xlib_converter = nullptr;  // Xlib's own, for the core events

  // An error held back while its guard's window was being made.
  struct Held {
    const GoneWindowGuard* guard;
    Display* display;
    XErrorEvent error;
  };
  std::vector<Held> held;
  // The last query for a watched window's parent that failed because the window was
  // gone, and the connection it went through.
  Display* failed_query_display = nullptr;
  unsigned long failed_query_serial = 0;
  // One entry for every graphics context for a watched window whose making failed.
  std::vector<Display*> unmade_contexts;
  // Each display whose destructions go through Convert, with the converter it had.
  std::vector<std::pair<Display*, WireToEvent>> converters;

  static GuardRegistry& Get() {
    static GuardRegistry registry;
    return registry;
  }

  // With the mutex held.
  bool Forgives(Display* display, const XErrorEvent& error) {
    if (SaysNoWindow(error)) {
      for (GoneWindowGuard* guard : guards) {
        if (guard->window_ == 0 || guard->window_ != error.resourceid) continue;
        guard->gone_ = true;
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
    // SDL's message box, in a child of the guards' process: its window is gone.
    if (SaysNoWindow(*error) && getpid() != r.process.load()) _exit(0);
    ErrorHandler next = nullptr;
    {
      std::lock_guard lock(r.mutex);
      if (r.Forgives(display, *error)) return 0;
      for (const GoneWindowGuard* guard : r.guards) {
        // A window being made has no id to compare yet: Watch settles the error.
        if (guard->making_ && SaysNoWindow(*error)) {
          r.held.push_back({guard, display, *error});
          return 0;
        }
        // Giving the keyboard to a window that was unmapped meanwhile is refused so.
        if ((error->error_code == BadWindow || error->error_code == BadMatch) && guard->connection_ != nullptr &&
            guard->connection_ == display)
          return 0;
      }
      next = r.found;
    }
    return next != nullptr ? next(display, error) : 0;
  }

  // Every destruction of a watched window that `display` reads comes with a MapNotify
  // of that window just ahead of it. SDL waits for the window's MapNotify as it shows
  // it, reading events until one comes; a window destroyed before it was mapped never
  // sends one, and the wait would last for good. Outside that wait the map is taken
  // as the window's showing, just before its end.
  static Bool Convert(Display* display, XEvent* event, xEvent* wire) {
    GuardRegistry& r = Get();
    WireToEvent previous = nullptr;
    bool watched = false;
    Enqueue enqueue = nullptr;
    {
      std::lock_guard lock(r.mutex);
      previous = r.xlib_converter;
      for (const auto& [d, converter] : r.converters)
        if (d == display) previous = converter;
      for (const GoneWindowGuard* guard : r.guards)
        watched = watched || (guard->window_ != 0 && guard->window_ == wire->u.destroyNotify.window);
      enqueue = r.enqueue;
    }
    if (watched && enqueue != nullptr) {
      xEvent mapped{};
      mapped.u.u.type = MapNotify;
      mapped.u.u.sequenceNumber = wire->u.u.sequenceNumber;
      mapped.u.mapNotify.event = wire->u.destroyNotify.event;
      mapped.u.mapNotify.window = wire->u.destroyNotify.window;
      // Called while Xlib queues the destruction, so the map goes ahead of it.
      enqueue(display, &mapped);
    }
    return previous != nullptr ? previous(display, event, wire) : False;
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
    if (r.xlib != nullptr) {
      r.enqueue = reinterpret_cast<Enqueue>(dlsym(r.xlib, "_XEnq"));
      r.xlib_converter = reinterpret_cast<WireToEvent>(dlsym(r.xlib, "_XWireToEvent"));
    }
  }
  r.guards.push_back(this);
}

GoneWindowGuard::~GoneWindowGuard() {
  GuardRegistry& r = GuardRegistry::Get();
  std::lock_guard lock(r.mutex);
  std::erase(r.guards, this);
  std::erase_if(r.held, [this](const GuardRegistry::Held& h) { return h.guard == this; });
  if (!r.guards.empty()) return;
  if (r.set != nullptr) r.set(r.found);
  r.found = nullptr;
  r.set = nullptr;
  // SDL has closed its displays; a display opened later at the same place starts
  // with Xlib's own converter.
  r.converters.clear();
  r.unmade_contexts.clear();
  r.failed_query_display = nullptr;
  if (r.xlib != nullptr) dlclose(r.xlib);
  r.xlib = nullptr;
}

void GoneWindowGuard::BeforeCreate() {
  std::lock_guard lock(GuardRegistry::Get().mutex);
  making_ = true;
}

void GoneWindowGuard::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  GuardRegistry& r = GuardRegistry::Get();
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
      r.xlib == nullptr) {
    Watch(0ul);
    return;
  }
  Display* display = info.info.x11.display;
  const Window x_window = info.info.x11.window;
  {
    std::lock_guard lock(r.mutex);
    window_ = x_window;  // errors about it are forgiven from here on
  }
  const auto set_converter = reinterpret_cast<SetWireToEvent>(dlsym(r.xlib, "XESetWireToEvent"));
  if (set_converter != nullptr) {
    const WireToEvent previous = set_converter(display, DestroyNotify, GuardRegistry::Convert);
    std::lock_guard lock(r.mutex);
    if (previous != GuardRegistry::Convert) {
      std::erase_if(r.converters, [display](const auto& c) { return c.first == display; });
      r.converters.emplace_back(display, previous);
    }
  }
  // Every answer to the requests of the window's making is in; a destruction read
  // before the converter was in place waits in the queue, and is looked for there.
  const auto sync = reinterpret_cast<decltype(&XSync)>(dlsym(r.xlib, "XSync"));
  const auto look = reinterpret_cast<decltype(&XCheckIfEvent)>(dlsym(r.xlib, "XCheckIfEvent"));
  if (sync != nullptr) sync(display, False);
  if (look != nullptr) {
    XEvent unused;
    std::pair<Window, bool> sought{x_window, false};
    look(display, &unused, [](Display*, XEvent* e, XPointer arg) -> Bool {
      auto* s = reinterpret_cast<std::pair<Window, bool>*>(arg);
      s->second = s->second || (e->type == DestroyNotify && e->xdestroywindow.window == s->first);
      return False;  // leaves every event where it is
    }, reinterpret_cast<XPointer>(&sought));
    if (sought.second) {
      std::lock_guard lock(r.mutex);
      gone_ = true;
    }
  }
  Watch(x_window);
}

void GoneWindowGuard::Watch(unsigned long x_window) {
  GuardRegistry& r = GuardRegistry::Get();
  std::vector<GuardRegistry::Held> unforgiven;
  ErrorHandler next = nullptr;
  {
    std::lock_guard lock(r.mutex);
    window_ = x_window;
    making_ = false;
    for (const GuardRegistry::Held& h : r.held) {
      if (h.guard != this) continue;
      if (x_window != 0 && h.error.resourceid == x_window)
        gone_ = true;
      else
        unforgiven.push_back(h);
    }
    std::erase_if(r.held, [this](const GuardRegistry::Held& h) { return h.guard == this; });
    next = r.found;
  }
  // As Xlib would have reported them, only later.
  for (GuardRegistry::Held& h : unforgiven)
    if (next != nullptr) next(h.display, &h.error);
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
  std::lock_guard lock(GuardRegistry::Get().mutex);
  gone_ = gone_ || ends;
  return ends;
}

bool GoneWindowGuard::Gone() const {
  std::lock_guard lock(GuardRegistry::Get().mutex);
  return gone_;
}

void GoneWindowGuard::BeforeDestroy(SDL_Window* window) {
  if (!Gone()) return;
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

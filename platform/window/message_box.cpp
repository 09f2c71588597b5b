#include "platform/window/message_box.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <thread>

#include "platform/window/gone_window.h"
#include "platform/window/window_manager.h"

#if defined(SDL_VIDEO_DRIVER_X11)
// After SDL: the X headers define macros (None, Status) that clash.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#endif

namespace platform {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The calls the keeper makes, from the X library SDL's X11 driver has loaded already:
// the host links no X11.
struct Xlib {
  void* handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  template <class F>
  F Get(const char* name) const {
    return handle != nullptr ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
  }
  decltype(&XOpenDisplay) open = Get<decltype(&XOpenDisplay)>("XOpenDisplay");
  decltype(&XCloseDisplay) close = Get<decltype(&XCloseDisplay)>("XCloseDisplay");
  decltype(&XDisplayString) name_of = Get<decltype(&XDisplayString)>("XDisplayString");
  decltype(&XConnectionNumber) socket_of = Get<decltype(&XConnectionNumber)>("XConnectionNumber");
  decltype(&XDefaultRootWindow) root_of = Get<decltype(&XDefaultRootWindow)>("XDefaultRootWindow");
  decltype(&XInternAtom) atom = Get<decltype(&XInternAtom)>("XInternAtom");
  decltype(&XSelectInput) select = Get<decltype(&XSelectInput)>("XSelectInput");
  decltype(&XSync) sync = Get<decltype(&XSync)>("XSync");
  decltype(&XFlush) flush = Get<decltype(&XFlush)>("XFlush");
  decltype(&XPending) pending = Get<decltype(&XPending)>("XPending");
  decltype(&XNextEvent) next_event = Get<decltype(&XNextEvent)>("XNextEvent");
  decltype(&XGetTransientForHint) transient_for = Get<decltype(&XGetTransientForHint)>("XGetTransientForHint");
  decltype(&XSetInputFocus) focus = Get<decltype(&XSetInputFocus)>("XSetInputFocus");
  decltype(&XLookupKeysym) keysym = Get<decltype(&XLookupKeysym)>("XLookupKeysym");
  decltype(&XSendEvent) send = Get<decltype(&XSendEvent)>("XSendEvent");

  Xlib() = default;
  Xlib(const Xlib&) = delete;
  Xlib& operator=(const Xlib&) = delete;
  ~Xlib() {
    if (handle != nullptr) dlclose(handle);
  }
  bool ok() const {
    return open && close && name_of && socket_of && root_of && atom && select && sync && flush && pending &&
           next_event && transient_for && focus && keysym && send;
  }
};

// Where no window manager runs, stands in for one over the box while it is up, from a
// connection and a thread of its own (the program's thread waits in SDL for the box's
// process to end): gives the box the keyboard as it is shown, and on Alt+F4 closes it
// as a manager closes a window, with WM_DELETE_WINDOW. Return and Escape are the
// box's own.
class BoxKeeper {
 public:
  // Keeps nothing where the X library or a connection cannot be had: the box is shown
  // all the same, and its OK button closes it.
  BoxKeeper(Display* sdl_display, Window owner) : owner_(owner) {
    if (!x_.ok() || pipe2(wake_, O_CLOEXEC) != 0) return;
    d_ = x_.open(x_.name_of(sdl_display));
    if (d_ == nullptr) return;
    // The windows this connection asks about belong to other clients (the box to
    // SDL's child), and any of them may go while asked about.
    guard_.WatchConnection(d_);
    protocols_ = x_.atom(d_, "WM_PROTOCOLS", False);
    delete_window_ = x_.atom(d_, "WM_DELETE_WINDOW", False);
    // Every top-level window mapped from here on, the box among them: it is mapped
    // only once SDL has been asked for it, after this.
    x_.select(d_, x_.root_of(d_), SubstructureNotifyMask);
    x_.sync(d_, False);
    thread_ = std::thread([this] { Run(); });
  }
  ~BoxKeeper() {
    if (thread_.joinable()) {
      const char byte = 0;
      [[maybe_unused]] const ssize_t n = write(wake_[1], &byte, 1);
      thread_.join();
    }
    if (d_ != nullptr) x_.close(d_);
    for (int fd : wake_)
      if (fd >= 0) ::close(fd);
  }
  BoxKeeper(const BoxKeeper&) = delete;
  BoxKeeper& operator=(const BoxKeeper&) = delete;

 private:
  void Run() {
    for (;;) {
      while (x_.pending(d_) > 0) {
        XEvent event;
        x_.next_event(d_, &event);
        Handle(event);
      }
      pollfd watched[2] = {{wake_[0], POLLIN, 0}, {x_.socket_of(d_), POLLIN, 0}};
      if (poll(watched, 2, -1) < 0 && errno != EINTR) return;
      if (watched[0].revents != 0) return;  // the box is closed
    }
  }

  void Handle(XEvent& event) {
    if (event.type == MapNotify && box_ == 0) {
      // SDL's box names the window it stands over as the one it is transient for.
      Window over = 0;
      if (x_.transient_for(d_, event.xmap.window, &over) == 0 || over != owner_) return;
      box_ = event.xmap.window;
      x_.select(d_, box_, KeyPressMask);
      x_.focus(d_, box_, RevertToParent, CurrentTime);
      x_.flush(d_);
    } else if (event.type == KeyPress && box_ != 0 && event.xkey.window == box_) {
      // Alt+F4 as the host's own window takes it: Alt alone with F4.
      const unsigned state = event.xkey.state;
      if (x_.keysym(&event.xkey, 0) != XK_F4 || (state & Mod1Mask) == 0 ||
          (state & (ControlMask | ShiftMask | Mod4Mask)) != 0)
        return;
      XEvent close{};
      close.xclient.type = ClientMessage;
      close.xclient.window = box_;
      close.xclient.message_type = protocols_;
      close.xclient.format = 32;
      close.xclient.data.l[0] = static_cast<long>(delete_window_);
      close.xclient.data.l[1] = static_cast<long>(event.xkey.time);
      x_.send(d_, box_, False, NoEventMask, &close);
      x_.flush(d_);
    }
  }

  Xlib x_;
  // Joins the host's guard, which came before SDL's video and outlives this one.
  GoneWindowGuard guard_;
  Window owner_;
  Display* d_ = nullptr;
  Atom protocols_ = 0, delete_window_ = 0;
  Window box_ = 0;  // 0: not shown yet
  int wake_[2] = {-1, -1};
  std::thread thread_;
};
#endif

}  // namespace

void ShowErrorBox(SDL_Window* owner, const char* title, const std::string& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
  std::optional<BoxKeeper> keeper;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!WindowManagerAnswers(owner) && SDL_GetWindowWMInfo(owner, &info) == SDL_TRUE &&
      info.subsystem == SDL_SYSWM_X11)
    keeper.emplace(info.info.x11.display, info.info.x11.window);
#endif
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), owner);
}

}  // namespace platform

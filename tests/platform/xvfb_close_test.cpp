// Runs in a real X window and without one. Every lesson program and the engine demo
// are closed in every way a classroom closes them (the window manager's close, its
// close box and its Alt+F4; Alt+F4 in a kiosk session; SIGTERM, SIGINT; the menu's
// end item; the window destroyed by another client), each once as the X server
// happens to order things and once with the harmful order forced: SDL's last wake-up
// of its own event wait held back until the window has been destroyed. Every close
// must end the program with status 0, saying nothing; so must SIGTERM and SIGINT at
// every moment of the start that can be waited for, the display silent or the X
// server stopped included. Then: the window fills a kiosk session's screen from the
// start; with no display at all the program says so in one line and fails; with its
// fonts gone it says so in one line and in a box over its window; and the window
// host's own window, typed into through XTest as a keyboard types: every key one key
// at most, the keypad's with Num Lock on and off, and Alt+F4. The tests wait for what
// they need (a window shown, its first picture, a process's end) up to a deadline,
// and never try twice. The X libraries are loaded at run time, so the tests link no
// X11.
#include <gtest/gtest.h>

#include "common/values.h"
#include "platform/canvas/palette.h"
#include "platform/keys.h"
#include "platform/window/window_host.h"
#include <SDL_syswm.h>
// After GoogleTest and SDL: the X headers define macros (None, Status) that clash.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/tool_paths.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Long enough for a program's start on a machine loaded by a parallel build.
constexpr seconds kDeadline{30};

struct Xlib {
  void* handle = dlopen("libX11.so.6", RTLD_NOW);
  template <class F>
  F Get(const char* name) {
    return reinterpret_cast<F>(dlsym(handle, name));
  }
  decltype(&XOpenDisplay) OpenDisplay = Get<decltype(&XOpenDisplay)>("XOpenDisplay");
  decltype(&XCloseDisplay) CloseDisplay = Get<decltype(&XCloseDisplay)>("XCloseDisplay");
  decltype(&XDefaultRootWindow) DefaultRoot = Get<decltype(&XDefaultRootWindow)>("XDefaultRootWindow");
  decltype(&XQueryTree) QueryTree = Get<decltype(&XQueryTree)>("XQueryTree");
  decltype(&XFetchName) FetchName = Get<decltype(&XFetchName)>("XFetchName");
  decltype(&XFree) Free = Get<decltype(&XFree)>("XFree");
  decltype(&XInternAtom) InternAtom = Get<decltype(&XInternAtom)>("XInternAtom");
  decltype(&XSendEvent) SendEvent = Get<decltype(&XSendEvent)>("XSendEvent");
  decltype(&XFlush) Flush = Get<decltype(&XFlush)>("XFlush");
  decltype(&XGetWindowAttributes) GetAttributes = Get<decltype(&XGetWindowAttributes)>("XGetWindowAttributes");
  decltype(&XGetWindowProperty) GetProperty = Get<decltype(&XGetWindowProperty)>("XGetWindowProperty");
  decltype(&XTranslateCoordinates) Translate = Get<decltype(&XTranslateCoordinates)>("XTranslateCoordinates");
  decltype(&XGetImage) GetImage = Get<decltype(&XGetImage)>("XGetImage");
  decltype(&XSetErrorHandler) SetErrorHandler = Get<decltype(&XSetErrorHandler)>("XSetErrorHandler");
  decltype(&XSync) Sync = Get<decltype(&XSync)>("XSync");
  decltype(&XDestroyWindow) DestroyWindow = Get<decltype(&XDestroyWindow)>("XDestroyWindow");
  decltype(&XSelectInput) SelectInput = Get<decltype(&XSelectInput)>("XSelectInput");
  decltype(&XPending) Pending = Get<decltype(&XPending)>("XPending");
  decltype(&XNextEvent) NextEvent = Get<decltype(&XNextEvent)>("XNextEvent");
  decltype(&XConnectionNumber) SocketOf = Get<decltype(&XConnectionNumber)>("XConnectionNumber");
  decltype(&XDisplayKeycodes) DisplayKeycodes = Get<decltype(&XDisplayKeycodes)>("XDisplayKeycodes");
  decltype(&XKeysymToKeycode) KeysymToKeycode = Get<decltype(&XKeysymToKeycode)>("XKeysymToKeycode");
  decltype(&XKeysymToString) KeysymToString = Get<decltype(&XKeysymToString)>("XKeysymToString");
  decltype(&XkbKeycodeToKeysym) KeycodeToKeysym = Get<decltype(&XkbKeycodeToKeysym)>("XkbKeycodeToKeysym");
  decltype(&XkbGetState) GetKeyboardState = Get<decltype(&XkbGetState)>("XkbGetState");
  decltype(&XkbKeysymToModifiers) KeysymToModifiers = Get<decltype(&XkbKeysymToModifiers)>("XkbKeysymToModifiers");
  bool ok() const { return handle != nullptr && OpenDisplay != nullptr; }
};

// XTest's calls (libXtst is loaded at run time, as libX11 is).
struct XTest {
  using FakeKey = int (*)(Display*, unsigned int keycode, Bool is_press, unsigned long delay);
  using FakeButton = int (*)(Display*, unsigned int button, Bool is_press, unsigned long delay);
  using FakeMotion = int (*)(Display*, int screen, int x, int y, unsigned long delay);
  void* handle = dlopen("libXtst.so.6", RTLD_NOW);
  FakeKey Key = handle != nullptr ? reinterpret_cast<FakeKey>(dlsym(handle, "XTestFakeKeyEvent")) : nullptr;
  FakeButton Button = handle != nullptr ? reinterpret_cast<FakeButton>(dlsym(handle, "XTestFakeButtonEvent")) : nullptr;
  FakeMotion Motion = handle != nullptr ? reinterpret_cast<FakeMotion>(dlsym(handle, "XTestFakeMotionEvent")) : nullptr;
  bool ok() const { return Key != nullptr && Button != nullptr && Motion != nullptr; }
};

// Waits until `ready` holds, looking again every few milliseconds, for at most `limit`.
template <class Ready>
bool Await(Ready ready, Clock::duration limit = kDeadline) {
  for (const auto end = Clock::now() + limit;;) {
    if (ready()) return true;
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(milliseconds(5));
  }
}

// The test's own connection outlives windows it looks at: a window that goes while it
// is looked at is no fault of the program's, and must not end the test.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Finds a viewable window titled `title` anywhere under `w`.
Window Find(Xlib& x, Display* d, Window w, const char* title) {
  char* name = nullptr;
  if (x.FetchName(d, w, &name) != 0 && name != nullptr) {
    bool match = std::strcmp(name, title) == 0;
    x.Free(name);
    XWindowAttributes a;
    if (match && x.GetAttributes(d, w, &a) != 0 && a.map_state == IsViewable) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  if (x.QueryTree(d, w, &root, &parent, &children, &n) == 0) return 0;
  Window found = 0;
  for (unsigned i = 0; i < n && found == 0; ++i) found = Find(x, d, children[i], title);
  if (children != nullptr) x.Free(children);
  return found;
}

// Up to `count` longs of a window property; empty when it is not set.
std::vector<long> LongsOf(Xlib& x, Display* d, Window w, const char* property, long count) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  if (x.GetProperty(d, w, x.InternAtom(d, property, False), 0, count, False, AnyPropertyType, &type, &format, &items,
                    &after, &data) == Success &&
      data != nullptr && format == 32)
    values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + items);
  if (data != nullptr) x.Free(data);
  return values;
}

// A client message of `type` about window `w`, its data all zero.
XEvent ClientMessageFor(Xlib& x, Display* d, Window w, const char* type, int format) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = w;
  message.xclient.message_type = x.InternAtom(d, type, False);
  message.xclient.format = format;
  return message;
}

// True once a window manager has announced itself on the root window: it then takes
// the requests of windows mapped after.
bool WindowManagerReady(Xlib& x, Display* d) {
  return !LongsOf(x, d, x.DefaultRoot(d), "_NET_SUPPORTING_WM_CHECK", 1).empty();
}

// The first picture is in the window once its top-left pixel has the page's
// background colour (a letterbox band, or the page's own corner): before, the new
// window is black.
bool PictureShown(Xlib& x, Display* d, Window w) {
  XImage* image = x.GetImage(d, w, 0, 0, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long pixel = image->f.get_pixel(image, 0, 0);
  image->f.destroy_image(image);
  const platform::Rgb& bg = platform::kPalette[platform::kBackground];
  return pixel == ((static_cast<unsigned long>(bg.r) << 16) | (bg.g << 8) | bg.b);
}

fs::path LogPath(const std::string& program) {
  return fs::temp_directory_path() /
         ("xvfb-test-" + std::to_string(getpid()) + "-" + fs::path(program).filename().string() + ".log");
}

std::string Said(const std::string& program) {
  std::ifstream log(LogPath(program));
  std::stringstream all;
  all << log.rdbuf();
  return all.str();
}

// Starts `args` on `display` (empty: with no display of any kind), running `prepare`
// in the child first, when given.
pid_t Spawn(const std::vector<std::string>& args, const std::string& display,
            const std::function<void()>& prepare = {}) {
  const std::string log_path = LogPath(args[0]).string();
  pid_t pid = fork();
  if (pid == 0) {
    if (display.empty()) {
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
    } else {
      setenv("DISPLAY", display.c_str(), 1);
    }
    unsetenv("SDL_VIDEODRIVER");
    if (prepare) prepare();
    // What the programs say goes to a log (a failure can be looked into afterwards).
    int log = open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(log, 1);
    dup2(log, 2);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Waits for a child to end, woken by its end; -1 when it did not end in time.
int WaitFor(pid_t pid, Clock::duration limit = kDeadline) {
  const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  int result = -1;
  for (const auto end = Clock::now() + limit;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
    if (left <= 0) break;
    pollfd ended{fd, POLLIN, 0};
    if (fd < 0 || poll(&ended, 1, static_cast<int>(std::min<long long>(left, 100))) < 0)
      std::this_thread::sleep_for(milliseconds(5));
  }
  if (fd >= 0) close(fd);
  return result;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (WaitFor(pid, seconds(5)) == -1) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

bool OnPath(const char* program) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
    if (fs::exists(fs::path(dir) / program)) return true;
  return false;
}

// An X server of its own for one test; display is empty when it did not start.
struct XServer {
  pid_t pid = 0;
  std::string display;
};

XServer StartXvfb(const char* screen) {
  // Xvfb picks a free display itself and writes its number to the pipe.
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t xvfb = fork();
  if (xvfb == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    Stop(xvfb);
    return {};
  }
  return {xvfb, ":" + number};
}

// Waits for a viewable window titled `title`; 0 when none came.
Window AwaitWindow(Xlib& x, Display* d, const char* title) {
  Window w = 0;
  Await([&] { return (w = Find(x, d, x.DefaultRoot(d), title)) != 0; });
  return w;
}

// Listens where X clients look for a TCP display of a free number, which goes into
// `display`; the listening socket, or -1 when no number was free.
int ListenAsDisplay(std::string& display) {
  for (int number = 100; number < 1000; ++number) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 && listen(fd, 8) == 0) {
      display = "127.0.0.1:" + std::to_string(number);
      return fd;
    }
    close(fd);
  }
  return -1;
}

// A display that takes connections and never answers them, as a stuck X server does.
class SilentDisplay {
 public:
  SilentDisplay() : listener_(ListenAsDisplay(display_)) {}
  ~SilentDisplay() {
    for (int fd : taken_) close(fd);
    if (listener_ >= 0) close(listener_);
  }
  SilentDisplay(const SilentDisplay&) = delete;
  SilentDisplay& operator=(const SilentDisplay&) = delete;

  // Empty when no display could be had.
  const std::string& display() const { return display_; }
  // Waits for a client to connect, and keeps the connection; false when none came.
  bool AwaitConnection() {
    pollfd incoming{listener_, POLLIN, 0};
    if (listener_ < 0 || poll(&incoming, 1, static_cast<int>(milliseconds(kDeadline).count())) != 1) return false;
    const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return false;
    taken_.push_back(fd);
    return true;
  }

 private:
  std::string display_;
  int listener_;
  std::vector<int> taken_;
};

// Stands between a program and the X server, to hand the server what the program
// sends in the order the test wants. The program reaches it on a TCP display of its
// own; each connection goes on to the X server's socket. Once told to hold, what the
// program sends on any connection but its first (SDL's second connection, which
// carries nothing but its wake-ups) is held back until the first connection has
// ended: Xlib closes a connection only after a round trip, so by then the server has
// destroyed the window, and the held wake-up reaches it too late.
class HoldingProxy {
 public:
  explicit HoldingProxy(const std::string& server_display) {
    server_path_ = "/tmp/.X11-unix/X" + server_display.substr(1);
    listener_ = ListenAsDisplay(display_);
    if (pipe2(wake_, O_CLOEXEC) != 0 || listener_ < 0) {
      display_.clear();
      return;
    }
    thread_ = std::thread([this] { Run(); });
  }
  ~HoldingProxy() {
    if (thread_.joinable()) {
      stop_ = true;
      Wake();
      thread_.join();
    }
    for (int fd : {listener_, wake_[0], wake_[1]})
      if (fd >= 0) close(fd);
  }
  HoldingProxy(const HoldingProxy&) = delete;
  HoldingProxy& operator=(const HoldingProxy&) = delete;

  // Empty when no display could be had.
  const std::string& display() const { return display_; }
  void Hold() {
    hold_ = true;
    Wake();
  }
  // How many bytes were held back, and so reached the server after the window's end.
  std::size_t held() const { return held_; }

 private:
  struct Link {
    int client = -1, server = -1;
    bool first = false;
    bool client_open = true, server_open = true;
    std::string held;
  };

  void Wake() {
    const char byte = 0;
    [[maybe_unused]] ssize_t n = write(wake_[1], &byte, 1);
  }

  static void WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
      const ssize_t n = write(fd, data, size);
      if (n <= 0) return;
      data += n;
      size -= static_cast<std::size_t>(n);
    }
  }

  int ConnectToServer() const {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::snprintf(at.sun_path, sizeof at.sun_path, "%s", server_path_.c_str());
    if (connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) return fd;
    // Xvfb also listens in the abstract namespace, under the same name.
    std::memset(at.sun_path, 0, sizeof at.sun_path);
    std::snprintf(at.sun_path + 1, sizeof at.sun_path - 1, "%s", server_path_.c_str());
    if (connect(fd, reinterpret_cast<sockaddr*>(&at),
                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + server_path_.size())) == 0)
      return fd;
    close(fd);
    return -1;
  }

  void Run() {
    std::vector<Link> links;
    bool first_ended = false;
    char buffer[65536];
    while (!stop_) {
      std::vector<pollfd> watched = {{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
      for (const Link& l : links) {
        watched.push_back({l.client_open ? l.client : -1, POLLIN, 0});
        watched.push_back({l.server_open ? l.server : -1, POLLIN, 0});
      }
      if (poll(watched.data(), watched.size(), -1) < 0) continue;
      if (watched[0].revents != 0) [[maybe_unused]] ssize_t n = read(wake_[0], buffer, sizeof buffer);
      if (watched[1].revents != 0) {
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        const int server = client >= 0 ? ConnectToServer() : -1;
        if (server >= 0) {
          links.push_back(Link{.client = client, .server = server, .first = links.empty(), .held = {}});
          continue;  // the watched list no longer matches the links
        }
        if (client >= 0) close(client);
      }
      for (std::size_t i = 0; i < links.size(); ++i) {
        Link& l = links[i];
        if (watched[2 + 2 * i].revents != 0) {
          const ssize_t n = read(l.client, buffer, sizeof buffer);
          const bool holding = hold_ && !l.first && !first_ended;
          if (n <= 0) {
            l.client_open = false;
            if (l.first) first_ended = true;
            if (!holding) shutdown(l.server, SHUT_WR);
          } else if (holding) {
            l.held.append(buffer, static_cast<std::size_t>(n));
            held_ += static_cast<std::size_t>(n);
          } else {
            WriteAll(l.server, buffer, static_cast<std::size_t>(n));
          }
        }
        if (watched[3 + 2 * i].revents != 0) {
          const ssize_t n = read(l.server, buffer, sizeof buffer);
          if (n <= 0) {
            l.server_open = false;
            shutdown(l.client, SHUT_WR);
          } else {
            WriteAll(l.client, buffer, static_cast<std::size_t>(n));
          }
        }
      }
      if (first_ended) {
        for (Link& l : links) {
          if (!l.held.empty()) WriteAll(l.server, l.held.data(), l.held.size());
          l.held.clear();
          if (!l.first && !l.client_open) shutdown(l.server, SHUT_WR);
        }
      }
      std::erase_if(links, [](const Link& l) {
        if (l.client_open || l.server_open) return false;
        close(l.client);
        close(l.server);
        return true;
      });
    }
    for (const Link& l : links) {
      close(l.client);
      close(l.server);
    }
  }

  std::string server_path_, display_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  std::atomic<bool> hold_{false}, stop_{false};
  std::atomic<std::size_t> held_{0};
  std::thread thread_;
};

// Waits up to `limit` for the program at `path` to end; "" when it ended with status
// 0 and said nothing, else what went wrong (one that did not end is stopped).
std::string HowItEnded(pid_t pid, const fs::path& path, Clock::duration limit) {
  const int status = WaitFor(pid, limit);
  if (status == -1) {
    Stop(pid);
    return "it did not end within " + std::to_string(std::chrono::duration_cast<milliseconds>(limit).count()) + " ms";
  }
  const std::string said = Said(path.string());
  if (status != 0 || !said.empty()) return "status " + std::to_string(status) + ", it said: " + said;
  return "";
}

// One X server for a series of programs, with a window manager or without (a kiosk
// session), and the test's own connection to it.
class Session {
 public:
  Session(Xlib& x, bool managed) : x_(x) {
    server_ = StartXvfb("1280x720x24");
    if (server_.display.empty()) return;
    d_ = x.OpenDisplay(server_.display.c_str());
    if (d_ == nullptr) return;
    if (managed) {
      manager_ = Spawn({"openbox", "--sm-disable"}, server_.display);
      if (!Await([&] { return WindowManagerReady(x_, d_); })) return;
    }
    ready_ = true;
  }
  ~Session() {
    if (d_ != nullptr) x_.CloseDisplay(d_);
    Stop(manager_);
    Stop(server_.pid);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool ready() const { return ready_; }
  Display* display() const { return d_; }
  const std::string& name() const { return server_.display; }
  pid_t server_pid() const { return server_.pid; }

 private:
  Xlib& x_;
  XServer server_;
  Display* d_ = nullptr;
  pid_t manager_ = 0;
  bool ready_ = false;
};

// A program to close, and the keys that choose its end item from its first screen.
struct Program {
  const char* path;  // under the build tree
  const char* title;
  const char* end_keys;
};

// For the test's name in reports: the program's, not its bytes.
void PrintTo(const Program& program, std::ostream* out) { *out << program.title; }

const Program kPrograms[] = {
    {"lessons/first-half/halvane", "Halvane", "7\n"},
    {"lessons/second-half/tessaro", "Tessaro", "6\n"},
    {"lessons/applications/corrimel", "Corrimel", "8\n"},
    {"tools/engine-demo/engine-demo", "Engine demo", "\n"},  // any key ends it
};

enum class Way { kManagerClose, kCloseBox, kManagerAltF4, kKioskAltF4, kSigterm, kSigint, kEndItem, kDestroyed };

struct WayOfClosing {
  Way way;
  const char* name;
  bool managed;  // under a window manager, else in a kiosk session
};

const WayOfClosing kWays[] = {
    {Way::kManagerClose, "the manager's close (WM_DELETE_WINDOW)", true},
    {Way::kCloseBox, "the close box, clicked", true},
    {Way::kManagerAltF4, "Alt+F4 under the manager", true},
    {Way::kKioskAltF4, "Alt+F4 in a kiosk session", false},
    {Way::kSigterm, "SIGTERM", false},
    {Way::kSigint, "SIGINT", false},
    {Way::kEndItem, "the menu's end item", false},
    // As session and kiosk tools close windows: XDestroyWindow from another client.
    {Way::kDestroyed, "destroyed by another client, under the manager", true},
    {Way::kDestroyed, "destroyed by another client, in a kiosk session", false},
};

// Closes program `program`'s window in one way, once; "" when the program ended
// with status 0 and said nothing, else what went wrong.
class Closer {
 public:
  Closer(Xlib& x, XTest& xtest, Session& session) : x_(x), xtest_(xtest), s_(session), d_(session.display()) {}

  std::string CloseOnce(const Program& program, const WayOfClosing& way, bool forced) {
    const fs::path path = platform_tests::BuildTree() / program.path;
    std::optional<HoldingProxy> proxy;
    std::string display = s_.name();
    if (forced) {
      proxy.emplace(s_.name());
      if (proxy->display().empty()) return "no display for the proxy";
      display = proxy->display();
    }
    const pid_t pid = Spawn({path.string()}, display);
    const Window w = AwaitWindow(x_, d_, program.title);
    if (w == 0) {
      Stop(pid);
      return "its window did not appear; it said: " + Said(path.string());
    }
    if (!Await([&] { return PictureShown(x_, d_, w); })) {
      Stop(pid);
      return "its first picture did not show";
    }
    if (proxy) proxy->Hold();
    if (std::string why = Close(w, pid, program, way.way); !why.empty()) {
      Stop(pid);
      return why;
    }
    return HowItEnded(pid, path, kDeadline);
  }

 private:
  KeyCode Key(KeySym sym) { return x_.KeysymToKeycode(d_, sym); }
  void Tap(KeyCode k) {
    xtest_.Key(d_, k, True, CurrentTime);
    xtest_.Key(d_, k, False, CurrentTime);
  }
  void AltF4() {
    xtest_.Key(d_, Key(XK_Alt_L), True, CurrentTime);
    Tap(Key(XK_F4));
    xtest_.Key(d_, Key(XK_Alt_L), False, CurrentTime);
  }
  // The window manager's frame around `w`: the root's child that holds it.
  Window FrameOf(Window w) {
    for (;;) {
      Window root = 0, parent = 0, *children = nullptr;
      unsigned n = 0;
      if (x_.QueryTree(d_, w, &root, &parent, &children, &n) == 0) return 0;
      if (children != nullptr) x_.Free(children);
      if (parent == root) return w;
      w = parent;
    }
  }

  std::string Close(Window w, pid_t pid, const Program& program, Way way) {
    switch (way) {
      case Way::kManagerClose: {
        // As a taskbar or pager asks the manager, which sends the window its close.
        XEvent close = ClientMessageFor(x_, d_, w, "_NET_CLOSE_WINDOW", 32);
        close.xclient.data.l[1] = 2;  // from a pager
        x_.SendEvent(d_, x_.DefaultRoot(d_), False, SubstructureRedirectMask | SubstructureNotifyMask, &close);
        break;
      }
      case Way::kCloseBox: {
        // The close box ends the title bar on the right (the manager's usual layout).
        const Window frame = FrameOf(w);
        const std::vector<long> extents = LongsOf(x_, d_, w, "_NET_FRAME_EXTENTS", 4);  // left, right, top, bottom
        XWindowAttributes a{};
        if (frame == 0 || frame == w || extents.size() != 4 || x_.GetAttributes(d_, frame, &a) == 0)
          return "no frame with a title bar around the window";
        const int title = static_cast<int>(extents[2]);
        xtest_.Motion(d_, 0, a.x + a.width - static_cast<int>(extents[1]) - title / 2, a.y + title / 2, CurrentTime);
        xtest_.Button(d_, 1, True, CurrentTime);
        xtest_.Button(d_, 1, False, CurrentTime);
        break;
      }
      case Way::kManagerAltF4: {
        // The manager closes the window that has the keyboard.
        if (!Await([&] {
              const std::vector<long> active = LongsOf(x_, d_, x_.DefaultRoot(d_), "_NET_ACTIVE_WINDOW", 1);
              return !active.empty() && static_cast<Window>(active[0]) == w;
            }))
          return "the manager did not give the window the keyboard";
        AltF4();
        break;
      }
      case Way::kKioskAltF4: AltF4(); break;
      case Way::kSigterm: kill(pid, SIGTERM); break;
      case Way::kSigint: kill(pid, SIGINT); break;
      case Way::kDestroyed: x_.DestroyWindow(d_, w); break;
      case Way::kEndItem:
        for (const char* c = program.end_keys; *c != 0; ++c)
          Tap(Key(*c == '\n' ? XK_Return : static_cast<KeySym>(*c)));
        break;
    }
    x_.Flush(d_);
    return "";
  }

  Xlib& x_;
  XTest& xtest_;
  Session& s_;
  Display* d_;
};

class EveryClose : public ::testing::TestWithParam<Program> {};

// Every way of closing ends every program with status 0, and it says nothing, both as
// the X server happens to order things and with the late wake-up forced.
TEST_P(EveryClose, EndsTheProgramWithStatusZeroAndSaysNothing) {
  const Program& program = GetParam();
  if (!fs::exists(platform_tests::BuildTree() / program.path)) GTEST_SKIP() << "no " << program.path;
  if (!OnPath("Xvfb") || !OnPath("openbox")) GTEST_SKIP() << "Xvfb or openbox is not installed";
  Xlib x;
  XTest xtest;
  ASSERT_TRUE(x.ok()) << "libX11 could not be loaded";
  ASSERT_TRUE(xtest.ok()) << "libXtst could not be loaded";
  const XErrorHandler previous = x.SetErrorHandler(IgnoreError);
  {
    Session managed(x, true), kiosk(x, false);
    ASSERT_TRUE(managed.ready()) << "no X server with a window manager";
    ASSERT_TRUE(kiosk.ready()) << "no X server";
    Closer under_manager(x, xtest, managed), in_kiosk(x, xtest, kiosk);
    for (const WayOfClosing& way : kWays) {
      for (bool forced : {false, true}) {
        const std::string why = (way.managed ? under_manager : in_kiosk).CloseOnce(program, way, forced);
        std::cout << program.title << " | " << way.name << " | " << (forced ? "late wake-up forced" : "as it came")
                  << " | " << (why.empty() ? "status 0, nothing said" : why) << "\n";
        EXPECT_EQ(why, "") << way.name << (forced ? ", with the late wake-up forced" : "");
      }
    }
  }
  x.SetErrorHandler(previous);
}

std::string TestName(const ::testing::TestParamInfo<Program>& info) {
  std::string name = fs::path(info.param.path).filename().string();
  std::erase(name, '-');
  return name;
}

INSTANTIATE_TEST_SUITE_P(RealWindow, EveryClose, ::testing::ValuesIn(kPrograms), TestName);

// A program whose window is gone ends at its next look at the window: well within
// this, were it not for a wait that lasts for good.
constexpr seconds kDestroyedDeadline{10};
// Each moment's tries: on the code before the window was watched from its making, two
// failed all the moments but one, nearly every time.
constexpr int kSightingRepeats = 2;

// The moments of a window's appearance at which another client destroys it, each
// the X server's word that it came.
enum class Sighting { kCreated, kFramed, kMapped, kTitled };

struct WindowSighting {
  Sighting sighting;
  const char* name;
  bool managed;  // under a window manager, else in a kiosk session
};

const WindowSighting kSightings[] = {
    {Sighting::kCreated, "as it is created, under the manager", true},
    {Sighting::kFramed, "as the manager puts its frame around it", true},
    {Sighting::kMapped, "as it is mapped, under the manager", true},
    {Sighting::kTitled, "as its title can be found, under the manager", true},
    {Sighting::kCreated, "as it is created, in a kiosk session", false},
    {Sighting::kMapped, "as it is mapped, in a kiosk session", false},
    {Sighting::kTitled, "as its title can be found, in a kiosk session", false},
};

// Waits up to `limit` for the next event on `d`, woken by the X server; false when
// none came.
bool NextEvent(Xlib& x, Display* d, XEvent& event, Clock::duration limit) {
  for (const auto end = Clock::now() + limit; x.Pending(d) == 0;) {
    const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
    if (left <= 0) return false;
    pollfd readable{x.SocketOf(d), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left));
  }
  x.NextEvent(d, &event);
  return true;
}

// True when `event` or what the X server says of `w` now shows that `sighting` came.
bool Sighted(Xlib& x, Display* d, Window w, Sighting sighting, const XEvent* event) {
  switch (sighting) {
    case Sighting::kCreated: return true;
    case Sighting::kFramed: {
      if (event != nullptr) return event->type == ReparentNotify && event->xreparent.window == w;
      Window root = 0, parent = 0, *children = nullptr;
      unsigned n = 0;
      if (x.QueryTree(d, w, &root, &parent, &children, &n) == 0) return false;
      if (children != nullptr) x.Free(children);
      return parent != root;
    }
    case Sighting::kMapped: {
      if (event != nullptr) return event->type == MapNotify && event->xmap.window == w;
      XWindowAttributes a{};
      return x.GetAttributes(d, w, &a) != 0 && a.map_state != IsUnmapped;
    }
    case Sighting::kTitled: {
      if (event != nullptr) return event->type == PropertyNotify && event->xproperty.window == w;
      char* name = nullptr;
      const bool named = x.FetchName(d, w, &name) != 0 && name != nullptr;
      if (name != nullptr) x.Free(name);
      return named;
    }
  }
  return false;
}

// Starts the program and destroys its window from a connection of the test's own at
// `sighting`; "" when the program then ended with status 0 and said nothing, else
// what went wrong.
std::string DestroyWhenSighted(Xlib& x, const Session& session, const Program& program, Sighting sighting) {
  const fs::path path = platform_tests::BuildTree() / program.path;
  Display* d = x.OpenDisplay(session.name().c_str());
  if (d == nullptr) return "no connection of the test's own";
  const Window root = x.DefaultRoot(d);
  // The program's window is the first to come on the root after it starts: the
  // manager makes its frame only once asked to map that window.
  x.SelectInput(d, root, SubstructureNotifyMask);
  x.Sync(d, False);
  const pid_t pid = Spawn({path.string()}, session.name());
  Window w = 0;
  bool sighted = false;
  XEvent event;
  while (!sighted && NextEvent(x, d, event, kDeadline)) {
    if (w == 0 && event.type == CreateNotify && event.xcreatewindow.parent == root &&
        !event.xcreatewindow.override_redirect) {
      w = event.xcreatewindow.window;
      // What comes to the window itself from now on; what came before it was watched
      // shows in what the server says of it.
      x.SelectInput(d, w, StructureNotifyMask | PropertyChangeMask);
      sighted = Sighted(x, d, w, sighting, nullptr);
    } else if (w != 0) {
      sighted = Sighted(x, d, w, sighting, &event);
    }
  }
  if (!sighted) {
    Stop(pid);
    x.CloseDisplay(d);
    return "the moment did not come; it said: " + Said(path.string());
  }
  x.DestroyWindow(d, w);
  x.Sync(d, False);
  std::string why = HowItEnded(pid, path, kDestroyedDeadline);
  x.CloseDisplay(d);
  return why;
}

class DestroyedAsItAppears : public ::testing::TestWithParam<Program> {};

// Another client destroys the window at once, at every moment of its appearance the
// X server reports, with a window manager and without: the program ends with status
// 0 and says nothing. Each moment is tried several times: the harm depends on where
// SDL is in its own handling of the window when the destruction reaches it.
TEST_P(DestroyedAsItAppears, EndsTheProgramWithStatusZeroAndSaysNothing) {
  const Program& program = GetParam();
  if (!fs::exists(platform_tests::BuildTree() / program.path)) GTEST_SKIP() << "no " << program.path;
  if (!OnPath("Xvfb") || !OnPath("openbox")) GTEST_SKIP() << "Xvfb or openbox is not installed";
  Xlib x;
  ASSERT_TRUE(x.ok()) << "libX11 could not be loaded";
  const XErrorHandler previous = x.SetErrorHandler(IgnoreError);
  {
    Session managed(x, true), kiosk(x, false);
    ASSERT_TRUE(managed.ready()) << "no X server with a window manager";
    ASSERT_TRUE(kiosk.ready()) << "no X server";
    for (const WindowSighting& s : kSightings) {
      for (int attempt = 1; attempt <= kSightingRepeats; ++attempt) {
        const std::string why = DestroyWhenSighted(x, s.managed ? managed : kiosk, program, s.sighting);
        std::cout << program.title << " | destroyed " << s.name << " | " << attempt << " | "
                  << (why.empty() ? "status 0, nothing said" : why) << "\n";
        EXPECT_EQ(why, "") << "destroyed " << s.name << ", time " << attempt;
      }
    }
  }
  x.SetErrorHandler(previous);
}

INSTANTIATE_TEST_SUITE_P(RealWindow, DestroyedAsItAppears, ::testing::ValuesIn(kPrograms), TestName);

// Whether process `pid` has handlers of its own for both SIGTERM and SIGINT.
bool TakesTheSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigCgt:", 0) != 0) continue;
    const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
    return ((caught >> (SIGTERM - 1)) & 1) != 0 && ((caught >> (SIGINT - 1)) & 1) != 0;
  }
  return false;
}

// The moments of a program's start at which it is sent a signal, each waited for.
enum class Moment { kSignalsTaken, kDisplayReached, kWindowShown, kServerStopped };

struct StartMoment {
  Moment moment;
  const char* name;
};

const StartMoment kMoments[] = {
    {Moment::kSignalsTaken, "as it takes the signals, its display silent"},
    {Moment::kDisplayReached, "connected to a display that never answers"},
    {Moment::kWindowShown, "as its window shows"},
    {Moment::kServerStopped, "its picture shown, the X server stopped"},
};

// The program ends in the signal's handler: the second is the promise, not a guess
// at its speed.
constexpr seconds kSignalDeadline{1};

// Starts the program, sends it `signal` at `moment`; "" when it ended within the
// deadline with status 0 and said nothing, else what went wrong.
std::string SignalAt(Xlib& x, const Session& session, const Program& program, Moment moment, int signal) {
  Display* d = session.display();
  const fs::path path = platform_tests::BuildTree() / program.path;
  std::optional<SilentDisplay> silent;
  if (moment == Moment::kSignalsTaken || moment == Moment::kDisplayReached) {
    silent.emplace();
    if (silent->display().empty()) return "no display for the silent server";
  }
  const pid_t pid = Spawn({path.string()}, silent ? silent->display() : session.name());
  bool came = false;
  switch (moment) {
    case Moment::kSignalsTaken: came = Await([&] { return TakesTheSignals(pid); }); break;
    case Moment::kDisplayReached: came = silent->AwaitConnection(); break;
    case Moment::kWindowShown: came = AwaitWindow(x, d, program.title) != 0; break;
    case Moment::kServerStopped: {
      const Window w = AwaitWindow(x, d, program.title);
      came = w != 0 && Await([&] { return PictureShown(x, d, w); });
      if (came) kill(session.server_pid(), SIGSTOP);
      break;
    }
  }
  if (!came) {
    Stop(pid);
    return "the moment did not come; it said: " + Said(path.string());
  }
  kill(pid, signal);
  std::string why = HowItEnded(pid, path, kSignalDeadline);
  if (moment == Moment::kServerStopped) kill(session.server_pid(), SIGCONT);
  return why;
}

class SignalDuringStart : public ::testing::TestWithParam<Program> {};

// A SIGTERM or SIGINT at any moment after the program has begun ends it within a
// second with status 0, saying nothing: also while it waits for a display that never
// answers, or for an X server that has stopped.
TEST_P(SignalDuringStart, EndsTheProgramAtOnceWithStatusZeroAndSaysNothing) {
  const Program& program = GetParam();
  if (!fs::exists(platform_tests::BuildTree() / program.path)) GTEST_SKIP() << "no " << program.path;
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  Xlib x;
  ASSERT_TRUE(x.ok()) << "libX11 could not be loaded";
  const XErrorHandler previous = x.SetErrorHandler(IgnoreError);
  {
    Session kiosk(x, false);
    ASSERT_TRUE(kiosk.ready()) << "no X server";
    for (const StartMoment& m : kMoments) {
      for (int signal : {SIGTERM, SIGINT}) {
        const std::string why = SignalAt(x, kiosk, program, m.moment, signal);
        std::cout << program.title << " | " << m.name << " | " << sigabbrev_np(signal) << " | "
                  << (why.empty() ? "status 0, nothing said" : why) << "\n";
        EXPECT_EQ(why, "") << m.name << ", SIG" << sigabbrev_np(signal);
      }
    }
  }
  x.SetErrorHandler(previous);
}

INSTANTIATE_TEST_SUITE_P(RealWindow, SignalDuringStart, ::testing::ValuesIn(kPrograms), TestName);

fs::path Demo() { return platform_tests::BuildTree() / "tools" / "engine-demo" / "engine-demo"; }

// Where the window stands on the screen and how large it is, as the X server has it.
struct Placement {
  int left = -1, top = -1, width = 0, height = 0;
};

Placement PlacementOf(Xlib& x, Display* d, Window w) {
  Placement p;
  XWindowAttributes a{};
  Window child;
  if (x.GetAttributes(d, w, &a) == 0 || x.Translate(d, w, x.DefaultRoot(d), 0, 0, &p.left, &p.top, &child) == 0)
    return {};
  p.width = a.width;
  p.height = a.height;
  return p;
}

std::string Describe(const Placement& p) {
  return std::to_string(p.width) + "x" + std::to_string(p.height) + " at (" + std::to_string(p.left) + ", " +
         std::to_string(p.top) + ")";
}

// A kiosk session: an X server and no window manager to maximise the window. The
// window fills the screen from the moment it is seen, and keeps that size once its
// first picture is in it: no smaller picture shows first and then jumps.
TEST(RealWindow, WithoutAWindowManagerTheWindowFillsTheScreenFromTheStart) {
  const fs::path demo = Demo();
  if (!fs::exists(demo)) GTEST_SKIP() << "no engine-demo at " << demo;
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  Xlib x;
  ASSERT_TRUE(x.ok()) << "libX11 could not be loaded";
  // Not 16:9, so the picture is letterboxed top and bottom.
  const Placement screen{0, 0, 1600, 1200};
  XServer xvfb = StartXvfb("1600x1200x24");
  ASSERT_FALSE(xvfb.display.empty()) << "Xvfb did not start";
  Display* d = x.OpenDisplay(xvfb.display.c_str());
  ASSERT_NE(d, nullptr);
  pid_t program = Spawn({demo.string()}, xvfb.display);
  const Window w = AwaitWindow(x, d, "Engine demo");
  EXPECT_NE(w, 0u) << "the program's window did not appear";
  if (w != 0) {
    EXPECT_EQ(Describe(PlacementOf(x, d, w)), Describe(screen)) << "as the window first showed";
    EXPECT_TRUE(Await([&] { return PictureShown(x, d, w); })) << "the first picture did not show";
    EXPECT_EQ(Describe(PlacementOf(x, d, w)), Describe(screen)) << "with the first picture in it";
  }
  EXPECT_EQ(waitpid(program, nullptr, WNOHANG), 0) << "the program ended";
  Stop(program);
  x.CloseDisplay(d);
  Stop(xvfb.pid);
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// What one press brought: the keys the host queued, and the end of the program if
// the press ended it.
struct Outcome {
  std::vector<std::string> keys;
  std::optional<int> ended;
};

std::string Describe(const Outcome& o) {
  std::string text = "keys [";
  for (std::size_t i = 0; i < o.keys.size(); ++i) {
    if (i > 0) text += " ";
    for (unsigned char c : o.keys[i]) {
      char code[8];
      std::snprintf(code, sizeof code, c >= 0x20 && c < 0x7f ? "%c" : "\\x%02x", c);
      text += code;
    }
  }
  text += "]";
  if (o.ended) text += ", ended with status " + std::to_string(*o.ended);
  return text;
}

// How many characters the keys make: a double-byte character of code page 932 comes
// as two keys, its lead byte and its trail byte.
std::size_t Characters(const std::vector<std::string>& keys) {
  std::string bytes;
  for (const std::string& k : keys) bytes += k;
  std::size_t n = 0;
  for (std::size_t i = 0; i < bytes.size(); ++n) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    i += (lead >= 0x81 && lead <= 0x9f) || (lead >= 0xe0 && lead <= 0xfc) ? 2 : 1;
  }
  return n;
}

// The window host's own window on an X server of the test's own, with no window
// manager, and a keyboard that types into it through XTest from a second connection.
class HostOnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(x_.ok()) << "libX11 could not be loaded";
    ASSERT_TRUE(xtest_.ok()) << "libXtst could not be loaded";
    xvfb_ = StartXvfb("1024x768x24");
    ASSERT_FALSE(xvfb_.display.empty()) << "Xvfb did not start";
    d_ = x_.OpenDisplay(xvfb_.display.c_str());
    ASSERT_NE(d_, nullptr);
    display_.emplace("DISPLAY", xvfb_.display.c_str());
    driver_.emplace("SDL_VIDEODRIVER", "x11");
    host_.emplace("keyboard");
    host_->Present();
    SDL_SetWindowInputFocus(host_->window());
    escape_ = Key(XK_Escape);
  }
  void TearDown() override {
    host_.reset();
    driver_.reset();
    display_.reset();
    if (d_ != nullptr) x_.CloseDisplay(d_);
    Stop(xvfb_.pid);
  }

  KeyCode Key(KeySym sym) { return x_.KeysymToKeycode(d_, sym); }
  void Press(KeyCode k) { xtest_.Key(d_, k, True, CurrentTime); }
  void Release(KeyCode k) { xtest_.Key(d_, k, False, CurrentTime); }
  void Tap(KeyCode k) {
    Press(k);
    Release(k);
  }

  bool NumLockOn() {
    XkbStateRec state{};
    x_.GetKeyboardState(d_, XkbUseCoreKbd, &state);
    return (state.locked_mods & x_.KeysymToModifiers(d_, XK_Num_Lock)) != 0;
  }
  // As the learner does it: with the Num Lock key.
  void SetNumLock(bool on) {
    if (NumLockOn() != on) Tap(Key(XK_Num_Lock));
    x_.Sync(d_, False);
  }

  // What `press` brings the program. Escape is pressed after it as the end mark: when
  // its key comes, every event of the press has been handled.
  template <class Press>
  Outcome AfterPress(Press press) {
    press();
    Tap(escape_);
    x_.Sync(d_, False);
    Outcome o;
    try {
      for (auto end = Clock::now() + std::chrono::seconds(5); Clock::now() < end;) {
        host_->WaitForInput(100);
        for (std::string k = host_->TakeKey(); !k.empty(); k = host_->TakeKey()) {
          if (k == std::string(1, platform::keys::kEscape)) return o;
          o.keys.push_back(k);
        }
      }
      o.keys.push_back("(no end mark)");
    } catch (const common::ProgramEnd& end) {
      o.ended = end.status;
    }
    return o;
  }

  Xlib x_;
  Display* d_ = nullptr;
  std::optional<platform::WindowHost> host_;

 private:
  XTest xtest_;
  XServer xvfb_;
  std::optional<ScopedEnv> display_, driver_;
  KeyCode escape_ = 0;
};

// One press, one key, with Num Lock on and off: the keypad's keys give exactly their
// own key whether or not they type text, and no key of the keyboard gives two.
TEST_F(HostOnXvfb, EveryKeyGivesOneKeyAtMostAndTheKeypadItsOwnWithNumLockOnAndOff) {
  struct KeypadKey {
    const char* what;
    KeySym found_by;
    std::string key;  // with Num Lock on and off alike
  };
  std::vector<KeypadKey> keypad = {
      {"keypad point (Delete without Num Lock)", XK_KP_Delete, "."},
      {"keypad point that types its point either way", XK_KP_Decimal, "."},
      {"keypad /", XK_KP_Divide, "/"},
      {"keypad *", XK_KP_Multiply, "*"},
      {"keypad -", XK_KP_Subtract, "-"},
      {"keypad +", XK_KP_Add, "+"},
      {"keypad =", XK_KP_Equal, "="},
      {"keypad Enter", XK_KP_Enter, std::string(1, platform::keys::kEnter)},
  };
  for (int digit = 0; digit <= 9; ++digit)
    keypad.push_back({"keypad digit", static_cast<KeySym>(XK_KP_0 + digit), std::string(1, '0' + digit)});

  int min_code = 0, max_code = 0;
  x_.DisplayKeycodes(d_, &min_code, &max_code);
  for (bool num_lock : {false, true}) {
    SetNumLock(num_lock);
    ASSERT_EQ(NumLockOn(), num_lock);
    const char* state = num_lock ? " with Num Lock" : " without Num Lock";
    for (const KeypadKey& k : keypad) {
      const KeyCode code = Key(k.found_by);
      if (code == 0) continue;  // not on this keyboard
      EXPECT_EQ(Describe(AfterPress([&] { Tap(code); })), Describe(Outcome{{k.key}, {}}))
          << k.what << " (" << x_.KeysymToString(k.found_by) << ", key code " << int{code} << ")" << state;
    }
    for (int code = min_code; code <= max_code; ++code) {
      const KeySym sym = x_.KeycodeToKeysym(d_, static_cast<KeyCode>(code), 0, 0);
      // Locks would change the keys after them; the ISO keys shift levels and groups
      // and hold dead keys; Escape is the end mark.
      if (sym == NoSymbol || sym == XK_Num_Lock || sym == XK_Caps_Lock || sym == XK_Scroll_Lock ||
          sym == XK_Shift_Lock || sym == XK_Escape || (sym >= 0xfe00 && sym <= 0xfeff))
        continue;
      const Outcome o = AfterPress([&] { Tap(static_cast<KeyCode>(code)); });
      const std::string what = std::string(x_.KeysymToString(sym)) + " (key code " + std::to_string(code) + ")" + state;
      EXPECT_FALSE(o.ended) << what << ": " << Describe(o);
      if (sym >= 0x20 && sym <= 0x7e)
        EXPECT_EQ(Describe(o), Describe(Outcome{{std::string(1, static_cast<char>(sym))}, {}})) << what;
      else
        EXPECT_LE(Characters(o.keys), 1u) << what << ": " << Describe(o);
    }
  }
}

// A kiosk session: no window manager, no close box. Alt+F4 closes the window as the
// close box would (status 0); F4 alone is a function key.
TEST_F(HostOnXvfb, WithoutAWindowManagerAltF4ClosesTheWindow) {
  const KeyCode alt = Key(XK_Alt_L), f4 = Key(XK_F4);
  EXPECT_EQ(Describe(AfterPress([&] { Tap(f4); })), Describe(Outcome{{std::string(1, platform::keys::FunctionKey(4))}, {}}));
  EXPECT_EQ(Describe(AfterPress([&] {
              Press(alt);
              Tap(f4);
              Release(alt);
            })),
            Describe(Outcome{{}, 0}));
}

// A window manager that leaves Alt+F4 to the window (it does not take the key for
// itself): the key is the manager's to act on, and the program does not close itself
// too. The manager here is this test's connection, which takes the root's requests as
// a manager does once the window is shown.
TEST_F(HostOnXvfb, WithAWindowManagerAltF4IsLeftToIt) {
  x_.SelectInput(d_, x_.DefaultRoot(d_), SubstructureRedirectMask);
  x_.Sync(d_, False);
  const KeyCode alt = Key(XK_Alt_L), f4 = Key(XK_F4);
  EXPECT_EQ(Describe(AfterPress([&] {
              Press(alt);
              Tap(f4);
              Release(alt);
            })),
            Describe(Outcome{{std::string(1, platform::keys::FunctionKey(4))}, {}}));
}

// The window host forgives the X errors that say its own window is gone, whoever
// destroyed it, and takes the destruction as a close; any other error still ends the
// program with Xlib's report, as it would without the host. Each case runs in a child
// of its own, with a host of its own, and sends its request through a second
// connection, as SDL sends its wake-ups and as another client would.
TEST(RealWindow, OnlyErrorsThatItsOwnWindowIsGoneAreForgiven) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  Xlib x;
  ASSERT_TRUE(x.ok()) << "libX11 could not be loaded";
  const auto map = x.Get<decltype(&XMapWindow)>("XMapWindow");
  const auto resize = x.Get<decltype(&XResizeWindow)>("XResizeWindow");
  XServer xvfb = StartXvfb("640x480x24");
  ASSERT_FALSE(xvfb.display.empty()) << "Xvfb did not start";
  // kGoOn: no request from the second connection; the host draws and waits on.
  // kQueryThenTranslate: as SDL answers a ConfigureNotify, the window's parent asked
  // for and coordinates translated at once from what the query left (0 when it failed).
  enum class Request { kWakeUp, kMap, kZeroWidth, kQueryThenTranslate, kGoOn };
  struct Case {
    const char* what;
    bool own_window;  // else a window no one made
    bool destroyed;   // the own window, by the second connection, first
    Request request;
    int status;
    std::vector<const char*> said;
  };
  const Case cases[] = {
      {"a wake-up to the host's window, gone", true, true, Request::kWakeUp, 0, {}},
      {"another request to the host's window, gone", true, true, Request::kMap, 0, {}},
      {"the host drawing into its window, gone", true, true, Request::kGoOn, 0, {}},
      {"a message to a window no one made", false, false, Request::kWakeUp, 1, {"BadWindow", "X_SendEvent"}},
      {"a request to a window no one made", false, false, Request::kMap, 1, {"BadWindow", "X_MapWindow"}},
      {"a bad size for the host's window, there", true, false, Request::kZeroWidth, 1,
       {"BadValue", "X_ConfigureWindow"}},
      {"a translation from an unset parent after the query for it failed", true, true,
       Request::kQueryThenTranslate, 0, {}},
      {"a translation from no window, its window there", true, false, Request::kQueryThenTranslate, 1,
       {"BadWindow", "X_TranslateCoords"}},
  };
  for (const Case& c : cases) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    if (child == 0) {
      dup2(out[1], 2);
      setenv("DISPLAY", xvfb.display.c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      platform::WindowHost host("guard");
      SDL_SysWMinfo info;
      SDL_VERSION(&info.version);
      if (SDL_GetWindowWMInfo(host.window(), &info) != SDL_TRUE) _exit(3);
      Display* second = x.OpenDisplay(xvfb.display.c_str());
      const Window target = c.own_window ? info.info.x11.window : 0x3ffff0;
      if (c.destroyed) x.DestroyWindow(second, target);
      switch (c.request) {
        case Request::kWakeUp: {
          XEvent wake = ClientMessageFor(x, second, target, "_SDL_WAKEUP", 8);
          x.SendEvent(second, target, False, NoEventMask, &wake);
          break;
        }
        case Request::kMap: map(second, target); break;
        case Request::kZeroWidth: resize(second, target, 0, 10); break;
        case Request::kQueryThenTranslate: {
          Window root = 0, parent = 0, *children = nullptr, child = 0;
          unsigned n = 0;
          int left = 0, top = 0;
          if (c.destroyed) x.QueryTree(second, target, &root, &parent, &children, &n);
          if (children != nullptr) x.Free(children);
          x.Translate(second, parent, x.DefaultRoot(second), 0, 0, &left, &top, &child);
          break;
        }
        case Request::kGoOn: break;
      }
      x.Sync(second, False);
      if (c.request != Request::kGoOn) _exit(0);
      try {
        host.WaitForInput(5000);
      } catch (const common::ProgramEnd& end) {
        _exit(end.status);
      }
      _exit(4);  // the wait ran out: the host did not see its window go
    }
    close(out[1]);
    const int status = WaitFor(child);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    EXPECT_EQ(status, c.status) << c.what << "; it said: " << said;
    if (c.said.empty()) {
      EXPECT_EQ(said, "") << c.what;
    }
    for (const char* words : c.said) EXPECT_NE(said.find(words), std::string::npos) << c.what << "; it said: " << said;
  }
  Stop(xvfb.pid);
}

// Over SSH or in a text console there is no display: the program says so in one line
// (not SDL's words) and fails at once instead of running unseen.
TEST(RealWindow, WithNoDisplayTheProgramSaysSoAndFails) {
  const fs::path demo = Demo();
  if (!fs::exists(demo)) GTEST_SKIP() << "no engine-demo at " << demo;
  pid_t program = Spawn({demo.string()}, "");
  const int status = WaitFor(program, std::chrono::seconds(20));
  if (status == -1) Stop(program);
  EXPECT_EQ(status, 1);
  std::ifstream log(LogPath(demo.string()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u) << "what the program said:\n" << [&] {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
  }();
  EXPECT_NE(lines[0].find("no display found"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("lesson-replay"), std::string::npos) << lines[0];
}

// The top-level window that `owner` owns (a dialog of its), viewable, in a window
// manager's frame or not; 0 when there is none. `under` is where to look: the root,
// then each frame.
Window DialogOf(Xlib& x, Display* d, Window owner, Window under = 0) {
  const bool at_root = under == 0;
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  if (x.QueryTree(d, at_root ? x.DefaultRoot(d) : under, &root, &parent, &children, &n) == 0) return 0;
  Window found = 0;
  for (unsigned i = 0; i < n && found == 0; ++i) {
    const std::vector<long> owned_by = LongsOf(x, d, children[i], "WM_TRANSIENT_FOR", 1);
    XWindowAttributes a{};
    if (!owned_by.empty() && static_cast<Window>(owned_by[0]) == owner && x.GetAttributes(d, children[i], &a) != 0 &&
        a.map_state == IsViewable)
      found = children[i];
    else if (at_root)
      found = DialogOf(x, d, owner, children[i]);
  }
  if (children != nullptr) x.Free(children);
  return found;
}

// Status of a child that could not hide the fonts from the program.
constexpr int kNoFontsHidden = 77;

// In the child, before the program starts: the program's view of the fonts as after
// `dpkg -r --force-depends` of every font package (or of the one whose fonts are in
// `folder`). An empty folder stands over `folder` in a mount namespace of the
// program's own, and fontconfig reads `config`, which names no folder.
void HideTheFonts(const std::string& config, const char* folder = "/usr/share/fonts") {
  const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(kNoFontsHidden);
  for (const auto& [file, line] : {std::pair<const char*, std::string>{"/proc/self/setgroups", "deny"},
                                   {"/proc/self/uid_map", "0 " + uid + " 1"},
                                   {"/proc/self/gid_map", "0 " + gid + " 1"}}) {
    std::ofstream out(file);
    out << line;
  }
  if (mount("none", folder, "tmpfs", 0, nullptr) != 0) _exit(kNoFontsHidden);
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
}

// A fontconfig configuration that names no folder, for HideTheFonts; removed with the
// test. `usable` is false where the fonts cannot be hidden (no mount namespace).
class NoFontsConfig {
 public:
  NoFontsConfig() {
    std::ofstream(path_) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const pid_t probe = Spawn({"true"}, "", [&] { HideTheFonts(path_.string()); });
    usable_ = WaitFor(probe) != kNoFontsHidden;
  }
  ~NoFontsConfig() { fs::remove(path_); }
  NoFontsConfig(const NoFontsConfig&) = delete;
  NoFontsConfig& operator=(const NoFontsConfig&) = delete;

  bool usable() const { return usable_; }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_ = fs::temp_directory_path() / ("no-fonts-" + std::to_string(getpid()) + ".conf");
  bool usable_ = false;
};

// Each font package, gone alone: the family fontconfig names and where its package
// puts its files.
struct FontFamily {
  const char* name;
  const char* folder;
  bool needed;  // false: the program says it is missing and runs on without it
};
const FontFamily kFontFamilies[] = {
    {"IPAGothic", "/usr/share/fonts/opentype/ipafont-gothic", true},
    {"BIZ UDGothic", "/usr/share/fonts/truetype/bizud-gothic", false},
    {"Liberation Serif", "/usr/share/fonts/truetype/liberation2", true},
};

// Closes the box as a window manager's close, or its OK button, would.
void CloseTheBox(Xlib& x, Display* d, Window box) {
  XEvent close = ClientMessageFor(x, d, box, "WM_PROTOCOLS", 32);
  close.xclient.data.l[0] = static_cast<long>(x.InternAtom(d, "WM_DELETE_WINDOW", False));
  x.SendEvent(d, box, False, NoEventMask, &close);
  x.Flush(d);
}

// A program started from the menu with its fonts gone: the message it writes to a
// terminal no one reads shows in a box over its window too. Closing the box ends the
// program with status 1; a SIGTERM while the box is up ends it with status 0, and
// the box goes with it.
TEST(RealWindow, AMissingFontIsShownInABoxOverTheWindow) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  Xlib x;
  ASSERT_TRUE(x.ok()) << "libX11 could not be loaded";
  NoFontsConfig config;
  if (!config.usable()) GTEST_SKIP() << "no mount namespace to hide the fonts in";
  const XErrorHandler previous = x.SetErrorHandler(IgnoreError);
  Session kiosk(x, false);
  ASSERT_TRUE(kiosk.ready()) << "no X server";
  Display* d = kiosk.display();
  for (const Program& program : kPrograms) {
    const fs::path path = platform_tests::BuildTree() / program.path;
    for (bool stopped : {false, true}) {
      const char* how = stopped ? "SIGTERM while the box is up" : "the box closed";
      const pid_t pid = Spawn({path.string()}, kiosk.name(), [&] { HideTheFonts(config.path()); });
      const Window w = AwaitWindow(x, d, program.title);
      Window box = 0;
      if (w == 0 || !Await([&] { return (box = DialogOf(x, d, w)) != 0; })) {
        Stop(pid);
        ADD_FAILURE() << program.title << ": no box over the window; it said: " << Said(path.string());
        continue;
      }
      if (stopped) {
        kill(pid, SIGTERM);
      } else {
        CloseTheBox(x, d, box);
      }
      const int status = WaitFor(pid, stopped ? kSignalDeadline : kDeadline);
      if (status == -1) Stop(pid);
      EXPECT_EQ(status, stopped ? 0 : 1) << program.title << ", " << how;
      EXPECT_TRUE(Await([&] { return DialogOf(x, d, w) == 0; })) << program.title << ", " << how << ": the box stayed";
      const std::string said = Said(path.string());
      EXPECT_EQ(said.rfind("the program could not run: cannot find the font IPAGothic Regular", 0), 0u)
          << program.title << ", " << how << "; it said: " << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << program.title << ", " << how << "; it said: " << said;
    }
  }
  x.SetErrorHandler(previous);
}

// A font missing from a broken install is said as the program starts, whichever it
// is: the technician who starts it sees the box, and a pupil never sees a page of a
// lesson that would stop at the first page that draws from the missing font (the
// serif faces are drawn first on a formula page). Before the box comes, the window
// has shown no picture. The bold kanji alone are not needed: their absence is said
// before the first page, which then shows, drawn with emboldened IPAGothic.
TEST(RealWindow, AnyMissingFontIsSaidBeforeTheFirstPage) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  Xlib x;
  ASSERT_TRUE(x.ok()) << "libX11 could not be loaded";
  NoFontsConfig config;
  if (!config.usable()) GTEST_SKIP() << "no mount namespace to hide the fonts in";
  const XErrorHandler previous = x.SetErrorHandler(IgnoreError);
  Session kiosk(x, false);
  ASSERT_TRUE(kiosk.ready()) << "no X server";
  Display* d = kiosk.display();
  for (const Program& program : kPrograms) {
    const fs::path path = platform_tests::BuildTree() / program.path;
    for (const FontFamily& family : kFontFamilies) {
      const std::string what = std::string(program.title) + " without " + family.name;
      const pid_t pid = Spawn({path.string()}, kiosk.name(), [&] { HideTheFonts(config.path(), family.folder); });
      const Window w = AwaitWindow(x, d, program.title);
      Window box = 0;
      bool pictured = false;
      if (w == 0 || !Await([&] { return (box = DialogOf(x, d, w)) != 0 || (pictured = PictureShown(x, d, w)); })) {
        Stop(pid);
        ADD_FAILURE() << what << ": no box over the window; it said: " << Said(path.string());
        continue;
      }
      if (!family.needed) {
        const std::string said = Said(path.string());
        EXPECT_TRUE(pictured) << what << ": a box came for a font it can do without; it said: " << said;
        EXPECT_EQ(said.rfind("cannot find the font " + std::string(family.name), 0), 0u) << what << "; it said: " << said;
        EXPECT_NE(said.find("drawn as emboldened IPAGothic\n"), std::string::npos) << what << "; it said: " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << what << "; it said: " << said;
        kill(pid, SIGTERM);
        const int status = WaitFor(pid, kSignalDeadline);
        if (status == -1) Stop(pid);
        EXPECT_EQ(status, 0) << what;
        continue;
      }
      if (pictured) {
        Stop(pid);
        ADD_FAILURE() << what << ": its first page was shown; it said: " << Said(path.string());
        continue;
      }
      EXPECT_FALSE(PictureShown(x, d, w)) << what << ": a page shows under the box";
      CloseTheBox(x, d, box);
      const int status = WaitFor(pid);
      if (status == -1) Stop(pid);
      EXPECT_EQ(status, 1) << what;
      const std::string said = Said(path.string());
      EXPECT_EQ(said.rfind("the program could not run: cannot find the font " + std::string(family.name), 0), 0u)
          << what << "; it said: " << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << what << "; it said: " << said;
    }
  }
  x.SetErrorHandler(previous);
}

// The box over the window of a program whose fonts are gone, closed as the technician
// closes it, from the keyboard, with a window manager and without one (a kiosk
// session, where no manager gives the box the keyboard or takes Alt+F4 for it); or
// its window destroyed by another client. Each ends the program with status 1 and
// the one line said, no X error's report with it.
TEST(RealWindow, EveryEndOfTheMissingFontBoxEndsTheProgramWithStatusOne) {
  if (!OnPath("Xvfb") || !OnPath("openbox")) GTEST_SKIP() << "Xvfb or openbox is not installed";
  Xlib x;
  ASSERT_TRUE(x.ok()) << "libX11 could not be loaded";
  XTest xtest;
  ASSERT_TRUE(xtest.ok()) << "libXtst could not be loaded";
  const auto input_focus = x.Get<decltype(&XGetInputFocus)>("XGetInputFocus");
  NoFontsConfig config;
  if (!config.usable()) GTEST_SKIP() << "no mount namespace to hide the fonts in";
  const XErrorHandler previous = x.SetErrorHandler(IgnoreError);
  enum class Close { kReturn, kEscape, kAltF4, kDestroyed };
  const std::pair<Close, const char*> ways[] = {
      {Close::kReturn, "Return"},
      {Close::kEscape, "Escape"},
      {Close::kAltF4, "Alt+F4"},
      {Close::kDestroyed, "its window destroyed by another client"},
  };
  const Program& program = kPrograms[2];
  const fs::path path = platform_tests::BuildTree() / program.path;
  for (bool managed : {false, true}) {
    Session session(x, managed);
    ASSERT_TRUE(session.ready()) << "no X server";
    Display* d = session.display();
    const auto key = [&](KeySym sym, Bool down) { xtest.Key(d, x.KeysymToKeycode(d, sym), down, CurrentTime); };
    for (const auto& [close, name] : ways) {
      const std::string what = std::string(name) + (managed ? ", under the manager" : ", in a kiosk session");
      const pid_t pid = Spawn({path.string()}, session.name(), [&] { HideTheFonts(config.path()); });
      const Window w = AwaitWindow(x, d, program.title);
      Window box = 0;
      if (w == 0 || !Await([&] { return (box = DialogOf(x, d, w)) != 0; })) {
        Stop(pid);
        ADD_FAILURE() << what << ": no box over the window; it said: " << Said(path.string());
        continue;
      }
      if (close != Close::kDestroyed && !Await([&] {
            Window focus = 0;
            int revert = 0;
            input_focus(d, &focus, &revert);
            return focus == box;
          })) {
        Stop(pid);
        ADD_FAILURE() << what << ": the box never had the keyboard";
        continue;
      }
      switch (close) {
        case Close::kReturn:
        case Close::kEscape:
          key(close == Close::kReturn ? XK_Return : XK_Escape, True);
          key(close == Close::kReturn ? XK_Return : XK_Escape, False);
          break;
        case Close::kAltF4:
          key(XK_Alt_L, True);
          key(XK_F4, True);
          key(XK_F4, False);
          key(XK_Alt_L, False);
          break;
        case Close::kDestroyed: x.DestroyWindow(d, box); break;
      }
      x.Flush(d);
      const int status = WaitFor(pid);
      if (status == -1) Stop(pid);
      EXPECT_EQ(status, 1) << what;
      EXPECT_TRUE(Await([&] { return DialogOf(x, d, w) == 0; })) << what << ": the box stayed";
      const std::string said = Said(path.string());
      EXPECT_EQ(said.rfind("the program could not run: cannot find the font IPAGothic Regular", 0), 0u)
          << what << "; it said: " << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << what << "; it said: " << said;
    }
  }
  x.SetErrorHandler(previous);
}

// How many descriptors this process has open.
std::size_t OpenDescriptors() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& fd : fs::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// The tests wait for hundreds of programs: a wait leaves no descriptor open, whether
// the program ended in time or not.
TEST(RealWindow, AWaitLeavesNoDescriptorOpen) {
  const std::size_t before = OpenDescriptors();
  const pid_t ends = Spawn({"true"}, "");
  EXPECT_EQ(WaitFor(ends), 0);
  const pid_t lasts = Spawn({"sleep", "infinity"}, "");
  EXPECT_EQ(WaitFor(lasts, milliseconds(1)), -1);
  Stop(lasts);
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace

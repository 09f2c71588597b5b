// One run in a real X window: the engine demo under Xvfb with a window manager; a
// close request from the window manager (as its close button sends) ends the program
// with status 0. The X library is loaded at run time, so the tests link no X11.
#include <gtest/gtest.h>
// After GoogleTest: the X headers define macros (None, Status) that clash with it.
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/tool_paths.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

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
  bool ok() const { return handle != nullptr && OpenDisplay != nullptr; }
};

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

// True once a window manager has announced itself on the root window. A window mapped
// while the manager is still starting may wait for ever for its map notification.
bool WindowManagerReady(Xlib& x, Display* d) {
  Atom check = x.InternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  int r = x.GetProperty(d, x.DefaultRoot(d), check, 0, 1, False, AnyPropertyType, &type, &format,
                        &items, &after, &data);
  if (data != nullptr) x.Free(data);
  return r == Success && items > 0;
}

pid_t Spawn(const std::vector<std::string>& args, const std::string& display) {
  pid_t pid = fork();
  if (pid == 0) {
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    int null = open("/dev/null", O_WRONLY);
    // What the programs say goes to a log (a failure can be looked into afterwards).
    std::string log_path = (fs::temp_directory_path() / ("xvfb-test-" + fs::path(args[0]).filename().string() + ".log")).string();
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

// Waits for a child; -1 when it did not end in time.
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (WaitFor(pid, std::chrono::seconds(5)) == -1) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

bool OnPath(const char* program) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
    if (fs::exists(fs::path(dir) / program)) return true;
  return false;
}

// One run of the whole scene; "" when closing the window ended the program with
// status 0, else what went wrong.
std::string CloseOnce(Xlib& x, const fs::path& demo) {

  // Xvfb picks a free display itself and writes its number to the pipe.
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  pid_t xvfb = fork();
  if (xvfb == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) return "Xvfb did not start";
  const std::string display = ":" + number;

  Display* d = x.OpenDisplay(display.c_str());
  if (d == nullptr) return "no display";
  pid_t wm = Spawn({"openbox", "--sm-disable"}, display);
  for (auto end = Clock::now() + std::chrono::seconds(20);
       !WindowManagerReady(x, d) && Clock::now() < end;)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  pid_t program = Spawn({demo.string()}, display);

  Window w = 0;
  for (auto end = Clock::now() + std::chrono::seconds(20); w == 0 && Clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    w = Find(x, d, x.DefaultRoot(d), "Engine demo");
  }
  
  int status = -2;
  if (w != 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let it reach its key wait
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = w;
    close.xclient.message_type = x.InternAtom(d, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(x.InternAtom(d, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    x.SendEvent(d, w, False, NoEventMask, &close);
    x.Flush(d);
    status = WaitFor(program, std::chrono::seconds(10));
  }
  if (status == -1 || status == -2) Stop(program);
  x.CloseDisplay(d);
  Stop(wm);
  Stop(xvfb);
  if (w == 0) return "the program's window did not appear";
  if (status != 0) return "the program ended with status " + std::to_string(status);
  return "";
}

TEST(RealWindow, ClosingTheWindowEndsTheProgramWithStatusZero) {
  fs::path demo = platform_tests::BuildTree() / "tools" / "engine-demo" / "engine-demo";
  if (!fs::exists(demo)) GTEST_SKIP() << "no engine-demo at " << demo;
  if (!OnPath("Xvfb") || !OnPath("openbox")) GTEST_SKIP() << "Xvfb or openbox is not installed";
  Xlib x;
  ASSERT_TRUE(x.ok()) << "libX11 could not be loaded";
  // A window manager that is still settling can make X fail the program's first
  // requests (a BadWindow on a loaded machine): such a start is tried again, up to
  // three times. Closing the window must end the program with status 0.
  std::string why;
  for (int attempt = 0; attempt < 3; ++attempt) {
    why = CloseOnce(x, demo);
    if (why.empty()) break;
  }
  EXPECT_EQ(why, "");
}

}  // namespace

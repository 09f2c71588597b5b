// Runs in a real X window and without one: the engine demo under Xvfb with a window
// manager, where a close request from the window manager (as its close button sends)
// ends the program with status 0; under Xvfb without a window manager, where the
// window fills the screen from the start; with no display at all, where the program
// says so in one line and fails; and the window host's own window under Xvfb, typed
// into through XTest as a keyboard types: every key one key at most, the keypad's
// with Num Lock on and off, and Alt+F4. The X libraries are loaded at run time, so
// the tests link no X11.
#include <gtest/gtest.h>

#include "common/values.h"
#include "platform/keys.h"
#include "platform/window/window_host.h"
// After GoogleTest and SDL: the X headers define macros (None, Status) that clash.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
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
  decltype(&XTranslateCoordinates) Translate = Get<decltype(&XTranslateCoordinates)>("XTranslateCoordinates");
  decltype(&XSync) Sync = Get<decltype(&XSync)>("XSync");
  decltype(&XSelectInput) SelectInput = Get<decltype(&XSelectInput)>("XSelectInput");
  decltype(&XDisplayKeycodes) DisplayKeycodes = Get<decltype(&XDisplayKeycodes)>("XDisplayKeycodes");
  decltype(&XKeysymToKeycode) KeysymToKeycode = Get<decltype(&XKeysymToKeycode)>("XKeysymToKeycode");
  decltype(&XKeysymToString) KeysymToString = Get<decltype(&XKeysymToString)>("XKeysymToString");
  decltype(&XkbKeycodeToKeysym) KeycodeToKeysym = Get<decltype(&XkbKeycodeToKeysym)>("XkbKeycodeToKeysym");
  decltype(&XkbGetState) GetKeyboardState = Get<decltype(&XkbGetState)>("XkbGetState");
  decltype(&XkbKeysymToModifiers) KeysymToModifiers = Get<decltype(&XkbKeysymToModifiers)>("XkbKeysymToModifiers");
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

fs::path LogPath(const std::string& program) {
  return fs::temp_directory_path() /
         ("xvfb-test-" + fs::path(program).filename().string() + ".log");
}

// Starts `args` on `display` (empty: with no display of any kind).
pid_t Spawn(const std::vector<std::string>& args, const std::string& display) {
  const std::string log_path = LogPath(args[0]).string();
  pid_t pid = fork();
  if (pid == 0) {
    if (display.empty()) {
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
    } else {
      setenv("DISPLAY", display.c_str(), 1);
    }
    unsetenv("SDL_VIDEODRIVER");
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
  for (auto end = Clock::now() + std::chrono::seconds(20); w == 0 && Clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    w = Find(x, d, x.DefaultRoot(d), title);
  }
  return w;
}

// What a window manager sends when its close button is clicked.
void SendCloseRequest(Xlib& x, Display* d, Window w) {
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = w;
  close.xclient.message_type = x.InternAtom(d, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(x.InternAtom(d, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  x.SendEvent(d, w, False, NoEventMask, &close);
  x.Flush(d);
}

fs::path Demo() { return platform_tests::BuildTree() / "tools" / "engine-demo" / "engine-demo"; }

// One run of the whole scene; "" when closing the window ended the program with
// status 0, else what went wrong.
std::string CloseOnce(Xlib& x, const fs::path& demo) {
  XServer xvfb = StartXvfb("1920x1080x24");
  if (xvfb.display.empty()) return "Xvfb did not start";
  const std::string& display = xvfb.display;

  Display* d = x.OpenDisplay(display.c_str());
  if (d == nullptr) return "no display";
  pid_t wm = Spawn({"openbox", "--sm-disable"}, display);
  for (auto end = Clock::now() + std::chrono::seconds(20);
       !WindowManagerReady(x, d) && Clock::now() < end;)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  pid_t program = Spawn({demo.string()}, display);
  const Window w = AwaitWindow(x, d, "Engine demo");

  int status = -2;
  if (w != 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let it reach its key wait
    SendCloseRequest(x, d, w);
    status = WaitFor(program, std::chrono::seconds(10));
  }
  if (status == -1 || status == -2) Stop(program);
  x.CloseDisplay(d);
  Stop(wm);
  Stop(xvfb.pid);
  if (w == 0) return "the program's window did not appear";
  if (status != 0) return "the program ended with status " + std::to_string(status);
  return "";
}

TEST(RealWindow, ClosingTheWindowEndsTheProgramWithStatusZero) {
  const fs::path demo = Demo();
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
// window fills the screen from the moment it is seen, and keeps that size: no smaller
// picture shows first and then jumps.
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
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_EQ(Describe(PlacementOf(x, d, w)), Describe(screen)) << "a while later";
  }
  EXPECT_EQ(waitpid(program, nullptr, WNOHANG), 0) << "the program ended";
  Stop(program);
  x.CloseDisplay(d);
  Stop(xvfb.pid);
}


// XTest's one call (libXtst is loaded at run time, as libX11 is).
using FakeKeyEvent = int (*)(Display*, unsigned int keycode, Bool is_press, unsigned long delay);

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
    xtst_ = dlopen("libXtst.so.6", RTLD_NOW);
    if (xtst_ != nullptr) fake_ = reinterpret_cast<FakeKeyEvent>(dlsym(xtst_, "XTestFakeKeyEvent"));
    ASSERT_NE(fake_, nullptr) << "libXtst could not be loaded";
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
    if (xtst_ != nullptr) dlclose(xtst_);
  }

  KeyCode Key(KeySym sym) { return x_.KeysymToKeycode(d_, sym); }
  void Press(KeyCode k) { fake_(d_, k, True, CurrentTime); }
  void Release(KeyCode k) { fake_(d_, k, False, CurrentTime); }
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
  void* xtst_ = nullptr;
  FakeKeyEvent fake_ = nullptr;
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

}  // namespace

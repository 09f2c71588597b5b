// The window's pipeline (stamps, the lazy clear, tiles, kept samples, the wide kernels,
// rectangles sent) against the plain one (Cairo's drawing, an eager clear, the whole
// picture filtered by the plain loops): a walk through the three programs in a real X
// window at the sizes of common screens and one above 4K, with the wide kernels on and
// off, and after every present the window's pixels must be the plain path's.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "common/values.h"
#include "engine/engine.h"
#include "lessons/applications/corrimel.h"
#include "lessons/first-half/halvane.h"
#include "lessons/second-half/tessaro.h"
#include "platform/canvas/filter.h"
#include "platform/canvas/filter_simd.h"
#include "platform/run.h"
#include "platform/window/window_host.h"

namespace {

using Clock = std::chrono::steady_clock;

// An X server of the screen's size for one test, stopped with it.
class Xvfb {
 public:
  explicit Xvfb(const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') display_ += c;
    close(fds[0]);
    if (!display_.empty()) display_ = ":" + display_;
  }
  ~Xvfb() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The window host drawing everything on a plain canvas too, with scripted keys: at
// every present the window's area is compared with the plain path's picture.
class ComparingHost : public platform::WindowHost {
 public:
  ComparingHost() : WindowHost("plain path"), plain_(true) {}

  void DrawLine(platform::Pt a, platform::Pt b, int colour, int width) override {
    WindowHost::DrawLine(a, b, colour, width);
    plain_.DrawLine(a, b, colour, width);
  }
  void DrawBox(platform::Pt a, platform::Pt b, int colour, int width, bool filled, int fill) override {
    WindowHost::DrawBox(a, b, colour, width, filled, fill);
    plain_.DrawBox(a, b, colour, width, filled, fill);
  }
  void DrawCircle(platform::Pt centre, float radius, int colour, int width, float start, float end, bool filled,
                  int fill) override {
    WindowHost::DrawCircle(centre, radius, colour, width, start, end, filled, fill);
    plain_.DrawCircle(centre, radius, colour, width, start, end, filled, fill);
  }
  void DrawPolygon(const std::vector<platform::Pt>& points, int colour, int width, bool filled,
                   int fill) override {
    WindowHost::DrawPolygon(points, colour, width, filled, fill);
    plain_.DrawPolygon(points, colour, width, filled, fill);
  }
  void Clear() override {
    WindowHost::Clear();
    plain_.Clear();
  }
  void DrawText(platform::Pt at, int mag_x, int mag_y, int colour, const platform::Font& font,
                const std::string& text) override {
    WindowHost::DrawText(at, mag_x, mag_y, colour, font, text);
    plain_.DrawText(at, mag_x, mag_y, colour, font, text);
  }

  void Script(const std::string& keys) {
    for (char k : keys) keys_.emplace_back(1, k);
  }
  // One key for each wait, as a learner types: every key's screen is presented.
  std::string TakeKey() override {
    WindowHost::PumpEvents();
    if (keys_.empty() || !waited_) return "";
    waited_ = false;
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
  }
  // Presents and compares; the walk ends where the keys run out.
  void WaitForInput(int /*timeout_ms*/) override {
    PresentAndCompare();
    if (keys_.empty() || ::testing::Test::HasFailure()) throw common::ProgramEnd{0};
    waited_ = true;
  }
  void WaitForClose() override {
    PresentAndCompare();
    throw common::ProgramEnd{0};
  }

  // Waits until the window fills the screen (it sizes itself to it after a grace
  // for a window manager); false when it did not.
  bool Settle(int w, int h) {
    for (const auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end;) {
      WindowHost::PumpEvents();
      Present();
      SDL_Surface* surface = SDL_GetWindowSurface(window());
      if (surface != nullptr && surface->w == w && surface->h == h) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  void PresentAndCompare() {
    Present();
    ++presents_;
    SDL_Surface* surface = SDL_GetWindowSurface(window());
    ASSERT_NE(surface, nullptr);
    const SDL_Rect& a = area();
    if (a.w != down_plain_.width() || a.h != down_plain_.height()) down_plain_ = platform::Downsampler(a.w, a.h, true);
    const auto size = static_cast<std::size_t>(a.w) * a.h;
    want_.resize(size);
    got_.resize(size);
    down_plain_.RenderAll(plain_, want_.data(), a.w);
    const auto* at = static_cast<const std::uint8_t*>(surface->pixels) +
                     static_cast<std::ptrdiff_t>(a.y) * surface->pitch + static_cast<std::ptrdiff_t>(a.x) * 4;
    ASSERT_EQ(SDL_ConvertPixels(a.w, a.h, surface->format->format, at, surface->pitch, SDL_PIXELFORMAT_RGB888,
                                got_.data(), a.w * 4),
              0);
    for (std::size_t i = 0; i < size; ++i)
      if ((got_[i] & 0xFFFFFFu) != want_[i]) {
        FAIL() << "present " << presents_ << ": pixel (" << i % a.w << ", " << i / a.w << ") of the " << a.w << "x"
               << a.h << " area is " << std::hex << (got_[i] & 0xFFFFFFu) << ", not " << want_[i];
      }
  }
  int presents() const { return presents_; }

 private:
  platform::Canvas plain_;
  platform::Downsampler down_plain_{1, 1, true};
  std::vector<std::uint32_t> want_, got_;
  std::deque<std::string> keys_;
  bool waited_ = false;
  int presents_ = 0;
};

// A short walk through each program: its menu, a lesson's first pages (formulas,
// figures, a drill with a typed answer, a mistake erased).
struct Walk {
  const char* what;
  platform::Program program;
  const char* keys;
};
const Walk kWalks[] = {
    {"halvane", halvane::Program, "5\r1\r    \x1b" "2\r1\r 3\b3\r"},
    {"tessaro", tessaro::Program, "1\r1\r    "},
    {"corrimel", corrimel::Program, "4\r1\r    "},
};

struct Screen {
  int w, h;
  bool wide;  // the wide kernels on (where the processor has them)
};

class PlainPath : public ::testing::TestWithParam<Screen> {};

TEST_P(PlainPath, EveryPresentShowsThePlainPathsPixels) {
  const Screen screen = GetParam();
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  Xvfb xvfb(std::to_string(screen.w) + "x" + std::to_string(screen.h) + "x24");
  ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", xvfb.display().c_str(), 1);
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("WAYLAND_DISPLAY");
  const bool was_plain = platform::wide::ForcePlain(!screen.wide);
  {
    ComparingHost host;
    ASSERT_TRUE(host.Settle(screen.w, screen.h)) << "the window did not fill the screen";
    platform::SetHost(&host);
    for (const Walk& walk : kWalks) {
      SCOPED_TRACE(walk.what);
      host.Script(walk.keys);
      eng::StartRun();
      try {
        walk.program();
      } catch (const common::ProgramEnd&) {
      }
      if (HasFatalFailure()) break;
    }
    platform::SetHost(nullptr);
    EXPECT_GT(host.presents(), 10);
  }
  platform::wide::ForcePlain(was_plain);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlainPath,
                         ::testing::Values(Screen{1350, 720, true}, Screen{1920, 1080, true}, Screen{3840, 2160, true},
                                           Screen{5120, 2880, true}, Screen{1350, 720, false},
                                           Screen{1920, 1080, false}, Screen{3840, 2160, false},
                                           Screen{5120, 2880, false}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                  (info.param.wide ? "_wide" : "_plain_loops");
                         });

}  // namespace

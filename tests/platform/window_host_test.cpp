// The window host under SDL's dummy video driver: key normalisation, closing, the error
// screen's way out, a resize that keeps the picture, and the picture in the window's
// surface: the filter's pixels, letterboxed, written only where the canvas changed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/engine.h"
#include "platform/canvas/filter.h"
#include "platform/canvas/palette.h"
#include "platform/keys.h"
#include "platform/run.h"
#include "platform/window/window_host.h"

namespace {

using namespace eng;
using namespace eng::literals;

class WindowHostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

void PushText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode sym, Uint16 mod = KMOD_NUM) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

std::string Drain(platform::Host& host) {
  std::string keys;
  for (std::string k = host.TakeKey(); !k.empty(); k = host.TakeKey()) keys += k;
  return keys;
}

TEST_F(WindowHostTest, KeysAreNormalisedAtTheBorder) {
  platform::WindowHost host("keys");
  struct Case {
    const char* what;
    void (*push)();
    std::string keys;
  } cases[] = {
      {"full-width digits and signs", [] { PushText("３／－．"); }, "3/-."},
      {"ASCII text", [] { PushText("12a"); }, "12a"},
      {"Enter and keypad Enter", [] { PushKey(SDLK_RETURN); PushKey(SDLK_KP_ENTER); }, "\r\r"},
      {"Backspace", [] { PushKey(SDLK_BACKSPACE); }, "\b"},
      {"Ctrl+L", [] { PushKey(SDLK_l, KMOD_LCTRL); }, "\f"},
      {"a plain l key types through text input only", [] { PushKey(SDLK_l, KMOD_NONE); }, ""},
      {"keys without text", [] {
         PushKey(SDLK_ESCAPE); PushKey(SDLK_TAB); PushKey(SDLK_LEFT); PushKey(SDLK_F1); PushKey(SDLK_F12);
       }, std::string{platform::keys::kEscape, platform::keys::kTab, platform::keys::kLeft,
                      platform::keys::FunctionKey(1), platform::keys::FunctionKey(12)}},
      // A key press that types text comes as its key-down and its text, in that order.
      {"keypad digits without Num Lock", [] { PushKey(SDLK_KP_7, KMOD_NONE); PushKey(SDLK_KP_0, KMOD_NONE); }, "70"},
      {"keypad digits with Num Lock", [] { PushKey(SDLK_KP_7); PushText("7"); }, "7"},
      {"a keypad point that types its text without Num Lock", [] {
         PushKey(SDLK_KP_PERIOD, KMOD_NONE); PushText(".");
       }, "."},
      {"a keypad digit without text, then a letter", [] {
         PushKey(SDLK_KP_1, KMOD_NONE); PushKey(SDLK_a, KMOD_NONE); PushText("a");
       }, "1a"},
      {"a double-byte character gives its two bytes", [] { PushText("あ"); }, "\x82\xa0"},
  };
  for (const Case& c : cases) {
    c.push();
    host.PumpEvents();
    SDL_Delay(11);  // past the pump interval
    EXPECT_EQ(Drain(host), c.keys) << c.what;
  }
}

void PushMouseMotion() {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  SDL_PushEvent(&e);
}

TEST_F(WindowHostTest, OnlyAKeyEndsATimedWaitEarly) {
  platform::WindowHost host("waits");
  constexpr int kTimeout = 60;
  host.Present();  // the first picture, out of the way of the timing below
  // The mouse moving over the window while it waits does not end the wait: it lasts
  // its whole time, the pace of the entry field's blinking cursor.
  SDL_TimerID mouse = SDL_AddTimer(
      10, [](Uint32, void*) -> Uint32 {
        PushMouseMotion();
        return 0;
      },
      nullptr);
  ASSERT_NE(mouse, 0) << SDL_GetError();
  std::uint32_t start = SDL_GetTicks();
  host.WaitForInput(kTimeout);
  EXPECT_GE(SDL_GetTicks() - start, static_cast<std::uint32_t>(kTimeout));

  // A key that the caller already took does not end the next wait either.
  PushText("1");
  SDL_Delay(11);  // past the pump interval
  host.PumpEvents();
  EXPECT_EQ(host.TakeKey(), "1");
  PushMouseMotion();
  start = SDL_GetTicks();
  host.WaitForInput(kTimeout);
  EXPECT_GE(SDL_GetTicks() - start, static_cast<std::uint32_t>(kTimeout));

  // A key ends it, among other events, and is there for the caller's poll.
  PushMouseMotion();
  PushText("2");
  PushMouseMotion();
  host.WaitForInput(-1);
  EXPECT_EQ(Drain(host), "2");

  // A key that came before a timed wait began ends it at once.
  PushText("3");
  start = SDL_GetTicks();
  host.WaitForInput(5000);
  EXPECT_LT(SDL_GetTicks() - start, 2500u);
  EXPECT_EQ(Drain(host), "3");
}

// The ways to close the window. The dummy driver has no window manager, so Alt+F4
// stands in for the close box that a kiosk session lacks.
void PushCloseRequest() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

void PushAltF4() { PushKey(SDLK_F4, KMOD_LALT | KMOD_NUM); }

struct CloseCase {
  const char* what;
  void (*push)();
} const kCloses[] = {{"the close request", PushCloseRequest}, {"Alt+F4 without a window manager", PushAltF4}};

TEST_F(WindowHostTest, ClosingTheWindowEndsTheRunWithStatusZero) {
  for (const CloseCase& c : kCloses) {
    platform::WindowHost host("close");
    c.push();
    try {
      host.WaitForInput(-1);
      ADD_FAILURE() << "the wait went on after " << c.what;
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, 0) << c.what;
    }
  }
}

TEST_F(WindowHostTest, ClosingTheErrorScreenEndsTheProgramWithStatusZero) {
  for (const CloseCase& c : kCloses) {
    // Should the close not end the error screen, the test's own close request does,
    // seconds later, and says so.
    static std::atomic<bool> stuck;
    stuck = false;
    int status = platform::RunInWindow(
        [&c] {
          StartProgram("Test", [&c] {
            SDL_AddTimer(
                5000,
                [](Uint32, void*) -> Uint32 {
                  stuck = true;
                  PushCloseRequest();
                  return 0;
                },
                nullptr);
            c.push();
            T_A(-1) = 0;  // a bad index: the error screen, then the close
          });
        },
        "error screen");
    EXPECT_EQ(status, 0) << c.what;
    EXPECT_FALSE(stuck) << "the error screen stayed after " << c.what;
  }
}

// As the window system resizes the window: the new size, then its event.
void Resize(platform::WindowHost& host, int w, int h) {
  SDL_SetWindowSize(host.window(), w, h);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  SDL_PushEvent(&e);
  SDL_Delay(11);  // past the pump interval
  host.PumpEvents();
}

TEST_F(WindowHostTest, AResizeKeepsThePicture) {
  platform::WindowHost host("resize");
  platform::SetHost(&host);
  S_PsLINE(0, 0, 0, 1349, 719, 4, 2, 4);
  host.Present();
  auto centre = [&] {
    SDL_Surface* s = SDL_GetWindowSurface(host.window());
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8*>(s->pixels) + (s->h / 2) * s->pitch + (s->w / 2) * 4, 4);
    return pixel & 0xFFFFFFu;
  };
  const platform::Rgb& c = platform::kPalette[4];
  const Uint32 colour4 = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
  EXPECT_EQ(centre(), colour4);
  Resize(host, 700, 500);
  host.Present();
  EXPECT_EQ(centre(), colour4);
  platform::SetHost(nullptr);
}

// The first pixel where the window's surface differs from what the filter makes of the
// canvas at the area's size, or from the background in the letterbox; "" when none.
std::string PictureMismatch(platform::WindowHost& host) {
  SDL_Surface* s = SDL_GetWindowSurface(host.window());
  const SDL_Rect a = host.area();
  platform::Downsampler down(a.w, a.h);
  std::vector<std::uint32_t> want(static_cast<std::size_t>(a.w) * a.h);
  down.RenderBySamples(host.canvas(), platform::Rect{0, 0, a.w, a.h}, want.data(), a.w);
  const platform::Rgb& bg = platform::kPalette[platform::kBackground];
  const std::uint32_t background = (std::uint32_t{bg.r} << 16) | (std::uint32_t{bg.g} << 8) | bg.b;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      std::uint32_t got = 0;
      std::memcpy(&got, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
      got &= 0xFFFFFFu;
      const bool inside = x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h;
      const std::uint32_t expected =
          inside ? want[static_cast<std::size_t>(y - a.y) * a.w + (x - a.x)] : background;
      if (got != expected) {
        char what[96];
        std::snprintf(what, sizeof what, "pixel (%d, %d) of %dx%d is %06x, not %06x", x, y, s->w, s->h,
                      got, expected);
        return what;
      }
    }
  return "";
}

TEST_F(WindowHostTest, TheWindowShowsTheFiltersPixelsAndWritesOnlyWhatChanged) {
  platform::WindowHost host("picture");
  platform::SetHost(&host);
  FE_S_SETDRAWWIDTH(1);
  S_PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  for (int k = 0; k < 16; ++k) S_PsLINE(40 + 37.3f * k, 30, 0, 90 + 41.7f * k, 580, k, 0);
  S_PsCIRCLE(700.3f, 300.6f, 150.2f, 5, 0, 0, 1, 13);
  host.Present();
  EXPECT_EQ(PictureMismatch(host), "") << "the first picture";

  // A pixel far from the next change is left alone: only the changed rectangle is
  // filtered and written, not the whole window.
  // The pixel is looked up anew after every present: a present may put the picture
  // in another surface, and the one before is freed then.
  auto corner = [&host]() -> std::uint32_t& {
    SDL_Surface* s = SDL_GetWindowSurface(host.window());
    const SDL_Rect a = host.area();
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + (a.y + a.h - 1) * s->pitch)[a.x + a.w - 1];
  };
  const SDL_Rect area = host.area();
  const std::uint32_t kept = corner();
  corner() = 0x123456;
  S_PsSYMBOL40(100, 100, 1, 1, 0, "１２"_sj);
  host.Present();
  ASSERT_TRUE(SDL_RectEquals(&area, &host.area())) << "the window changed size: every pixel was filtered anew";
  EXPECT_EQ(corner(), 0x123456u);
  corner() = kept;
  EXPECT_EQ(PictureMismatch(host), "") << "after a text";

  // A new page: cleared, then drawn on in part.
  S_PsCLS();
  S_PsSYMBOL40(44.3f, 620.6f, 2, 2, 3, "二次方程式 x^2-5x+6=0"_sj);
  host.Present();
  EXPECT_EQ(PictureMismatch(host), "") << "after a new page";

  // Another size: letterboxed left and right, pixels of any size.
  Resize(host, 1500, 700);
  S_PsLINE(100, 600, 0, 1200, 610, 5, 0);
  host.Present();
  EXPECT_EQ(host.area().w, 1313);
  EXPECT_EQ(PictureMismatch(host), "") << "after a resize";
  platform::SetHost(nullptr);
}


// Keys typed faster than the program draws (a key held down on a slow PC) are read
// without a wait, page after page; the window still follows: it is never left on an
// old page for long, however long the keys come.
TEST_F(WindowHostTest, PagesReadThroughKeysTypedAheadAreShown) {
  platform::WindowHost host("typed ahead");
  platform::SetHost(&host);
  host.Present();
  auto centre = [&host] {
    SDL_Surface* s = SDL_GetWindowSurface(host.window());
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8*>(s->pixels) + (s->h / 2) * s->pitch + (s->w / 2) * 4, 4);
    return pixel & 0xFFFFFFu;
  };
  constexpr int kPages = 60;  // fewer than the keys kept typed ahead
  constexpr std::uint32_t kSlowPageMs = 25;
  for (int i = 0; i < kPages; ++i) PushText("1");
  SDL_Delay(11);  // past the pump interval
  host.PumpEvents();
  // Each page is a box of its own colour, drawn slowly; then its key is read, as a key
  // wait reads one, and found typed already.
  std::uint32_t last_change = SDL_GetTicks(), longest_unchanged = 0;
  Uint32 shown = centre();
  for (int i = 0; i < kPages; ++i) {
    S_PsCLS();
    S_PsLINE(0, 0, 0, 1349, 719, 1 + i % 14, 2, 1 + i % 14);
    SDL_Delay(kSlowPageMs);
    ASSERT_EQ(host.TakeKey(), "1") << "page " << i;
    const std::uint32_t now = SDL_GetTicks();
    if (centre() != shown) {
      shown = centre();
      last_change = now;
    }
    longest_unchanged = std::max(longest_unchanged, now - last_change);
  }
  // 1.5 s of pages, shown at a picture every 100 ms or so: a span of a few pages, even
  // on a loaded machine, and never half the run.
  EXPECT_LT(longest_unchanged, 750u) << "the window stayed on one page";
  platform::SetHost(nullptr);
}

// While one lives, SDL cannot allocate a block the size of a window's pixels: a display
// that has no pixels to give the window for a while. Everything else is SDL's own
// allocator, so blocks allocated before or after are freed by the same one.
class RefusedWindowPixels {
 public:
  RefusedWindowPixels() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    SDL_SetMemoryFunctions(
        [](size_t n) { return n >= kLarge ? nullptr : malloc_(n); },
        [](size_t k, size_t n) { return n != 0 && k >= kLarge / n ? nullptr : calloc_(k, n); },
        [](void* p, size_t n) { return n >= kLarge ? nullptr : realloc_(p, n); }, free_);
  }
  ~RefusedWindowPixels() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
  RefusedWindowPixels(const RefusedWindowPixels&) = delete;
  RefusedWindowPixels& operator=(const RefusedWindowPixels&) = delete;

 private:
  static constexpr size_t kLarge = 1 << 20;
  static inline SDL_malloc_func malloc_ = nullptr;
  static inline SDL_calloc_func calloc_ = nullptr;
  static inline SDL_realloc_func realloc_ = nullptr;
  static inline SDL_free_func free_ = nullptr;
};

TEST_F(WindowHostTest, AWindowThatHadNoPixelsShowsThePictureAtTheNextPresent) {
  platform::WindowHost host("no pixels");
  platform::SetHost(&host);
  S_PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  host.Present();
  {
    RefusedWindowPixels refused;
    Resize(host, 1500, 700);
    host.Present();  // nothing to show it in
  }
  // No resize comes to ask for the window's pixels again: the present does.
  S_PsCIRCLE(700, 300, 150, 5, 0, 0, 1, 13);
  host.Present();
  EXPECT_EQ(PictureMismatch(host), "");
  platform::SetHost(nullptr);
}

}  // namespace

// The window host under SDL's dummy video driver: key normalisation, closing, the error
// screen's way out, and a resize that keeps the picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/engine.h"
#include "platform/canvas/palette.h"
#include "platform/keys.h"
#include "platform/run.h"
#include "platform/window/window_host.h"

namespace {

using namespace eng;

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
      {"keypad digits without Num Lock", [] { PushKey(SDLK_KP_7, KMOD_NONE); PushKey(SDLK_KP_0, KMOD_NONE); }, "70"},
      {"keypad digits with Num Lock type through text input", [] { PushKey(SDLK_KP_7); }, ""},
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
}

TEST_F(WindowHostTest, ClosingTheWindowEndsTheRunWithStatusZero) {
  platform::WindowHost host("close");
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  try {
    host.WaitForInput(-1);
    FAIL() << "the wait went on after the close request";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
}

TEST_F(WindowHostTest, ClosingTheErrorScreenEndsTheProgramWithStatusZero) {
  int status = platform::RunInWindow(
      [] {
        StartProgram("Test", [] {
          SDL_Event e{};
          e.type = SDL_QUIT;
          SDL_PushEvent(&e);
          T_A(-1) = 0;  // a bad index: the error screen, then the close request
        });
      },
      "error screen");
  EXPECT_EQ(status, 0);
}

TEST_F(WindowHostTest, AResizeKeepsThePicture) {
  platform::WindowHost host("resize");
  platform::SetHost(&host);
  S_PsLINE(0, 0, 0, 1349, 719, 4, 2, 4);
  host.Present();
  auto centre = [&] {
    SDL_Renderer* r = SDL_GetRenderer(host.window());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    Uint32 pixel = 0;
    SDL_Rect one{w / 2, h / 2, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGB888, &pixel, 4);
    return pixel & 0xFFFFFFu;
  };
  const platform::Rgb& c = platform::kPalette[4];
  const Uint32 colour4 = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
  EXPECT_EQ(centre(), colour4);
  SDL_SetWindowSize(host.window(), 700, 500);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  SDL_PushEvent(&e);
  SDL_Delay(11);
  host.PumpEvents();
  host.Present();
  EXPECT_EQ(centre(), colour4);
  platform::SetHost(nullptr);
}

}  // namespace

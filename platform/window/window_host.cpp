#include "platform/window/window_host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "common/values.h"
#include "platform/canvas/palette.h"
#include "platform/keys.h"

namespace platform {

namespace {

// Statement checks come before every statement of a busy loop; looking at the event
// queue more often than this costs time and answers no sooner to the eye.
constexpr std::uint32_t kPumpIntervalMs = 10;
// Keys typed ahead beyond this are dropped: no screen reads that many, and keys
// pressed on the error screen (which reads none) must not pile up for hours.
constexpr std::size_t kMaxQueuedKeys = 64;

}  // namespace

WindowHost::WindowHost(const char* title) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // The window's own framebuffer (shared memory on X11), not a GL texture behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kLogicalWidth,
                             kLogicalHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kLogicalWidth / 4, kLogicalHeight / 4);
  // The picture arrives already filtered at the window's pixel size, so the renderer
  // only copies it: the software renderer does that at no cost and spares the tens of
  // megabytes a GL driver loads.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) throw std::runtime_error(std::string("SDL renderer: ") + SDL_GetError());
  SDL_StartTextInput();
}

WindowHost::~WindowHost() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void WindowHost::Maximize() { SDL_MaximizeWindow(window_); }

void WindowHost::FitToWindow() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  double scale = std::min(static_cast<double>(w) / kLogicalWidth, static_cast<double>(h) / kLogicalHeight);
  int aw = std::max(1, static_cast<int>(std::lround(kLogicalWidth * scale)));
  int ah = std::max(1, static_cast<int>(std::lround(kLogicalHeight * scale)));
  area_ = {(w - aw) / 2, (h - ah) / 2, aw, ah};
  if (texture_ == nullptr || aw != down_.width() || ah != down_.height()) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, aw, ah);
    down_ = Downsampler(aw, ah);
    pixels_.assign(static_cast<std::size_t>(aw) * ah, 0);
  }
  // Everything is filtered anew at the new size: the picture is kept.
  canvas_.TakeChanged();
  down_.Render(canvas_, Rect{0, 0, aw, ah}, pixels_.data(), aw);
  SDL_UpdateTexture(texture_, nullptr, pixels_.data(), aw * 4);
  needs_fit_ = false;
  needs_show_ = true;
}

void WindowHost::Present() {
  if (needs_fit_) FitToWindow();
  if (texture_ == nullptr) return;
  const Rect out = down_.Update(canvas_, pixels_.data(), down_.width());
  if (!out.empty()) {
    SDL_Rect r{out.x0, out.y0, out.x1 - out.x0, out.y1 - out.y0};
    SDL_UpdateTexture(texture_, &r, pixels_.data() + static_cast<std::ptrdiff_t>(out.y0) * down_.width() + out.x0,
                      down_.width() * 4);
    needs_show_ = true;
  }
  if (!needs_show_) return;
  const Rgb& bg = kPalette[kBackground];
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);  // the letterbox bands
  SDL_RenderCopy(renderer_, texture_, nullptr, &area_);
  SDL_RenderPresent(renderer_);
  needs_show_ = false;
}

void WindowHost::Queue(std::string key) {
  if (keys_.size() >= kMaxQueuedKeys) return;
  keys_.push_back(std::move(key));
  key_arrived_ = true;
}

void WindowHost::HandleKeyDown(const SDL_KeyboardEvent& key) {
  // Keys that type text come from SDL_TEXTINPUT; only keys without text are read here,
  // so no key is queued twice.
  const SDL_Keycode sym = key.keysym.sym;
  const Uint16 mod = key.keysym.mod;
  char code = 0;
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: code = keys::kEnter; break;
    case SDLK_BACKSPACE: code = keys::kBackspace; break;
    case SDLK_TAB: code = keys::kTab; break;
    case SDLK_ESCAPE: code = keys::kEscape; break;
    case SDLK_DELETE: code = keys::kDelete; break;
    case SDLK_RIGHT: code = keys::kRight; break;
    case SDLK_LEFT: code = keys::kLeft; break;
    case SDLK_UP: code = keys::kUp; break;
    case SDLK_DOWN: code = keys::kDown; break;
    case SDLK_l:
      if ((mod & KMOD_CTRL) != 0) code = keys::kClearEntry;
      break;
    default:
      if (sym >= SDLK_F1 && sym <= SDLK_F12) code = keys::FunctionKey(static_cast<int>(sym - SDLK_F1) + 1);
      // Without Num Lock the keypad types no text; its digits still count as digits.
      if ((mod & KMOD_NUM) == 0 && sym >= SDLK_KP_1 && sym <= SDLK_KP_0)
        code = sym == SDLK_KP_0 ? '0' : static_cast<char>('1' + (sym - SDLK_KP_1));
      if ((mod & KMOD_NUM) == 0 && sym == SDLK_KP_PERIOD) code = '.';
      break;
  }
  if (code != 0) Queue(std::string(1, code));
}

void WindowHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Closing the window ends the program at once, from anywhere.
      throw common::ProgramEnd{0};
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: throw common::ProgramEnd{0};
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: needs_fit_ = true; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: needs_show_ = true; break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: needs_fit_ = true; break;
    case SDL_TEXTINPUT:
      for (std::string& k : KeysFromText(event.text.text)) Queue(std::move(k));
      break;
    case SDL_KEYDOWN: HandleKeyDown(event.key); break;
    default: break;
  }
}

void WindowHost::PumpEvents() {
  std::uint32_t now = SDL_GetTicks();
  if (now - last_pump_ < kPumpIntervalMs && last_pump_ != 0) return;
  last_pump_ = now;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
}

std::string WindowHost::TakeKey() {
  if (keys_.empty()) PumpEvents();
  if (keys_.empty()) return "";
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  // Every key that came is in the caller's hands now: none is left to end a wait for.
  if (keys_.empty()) key_arrived_ = false;
  return k;
}

void WindowHost::WaitForInput(int timeout_ms) {
  Present();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
  // Only a key (or the close, which throws) ends the wait early. Other events (the
  // mouse moving over the window, the window uncovered) are handled and the wait goes
  // on, so a timed wait lasts its whole time and the entry field's cursor, which
  // blinks by it, keeps a steady pace. Keys left unread (the error screen reads none)
  // do not keep the wait from blocking: only a key that came since the last wait counts.
  const std::uint32_t start = SDL_GetTicks();
  while (!key_arrived_) {
    int wait = -1;
    if (timeout_ms >= 0) {
      const std::uint32_t spent = SDL_GetTicks() - start;
      if (spent >= static_cast<std::uint32_t>(timeout_ms)) break;
      wait = timeout_ms - static_cast<int>(spent);
    }
    const int got = wait < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, wait);
    if (got == 0 && wait < 0) break;  // SDL could not wait: the caller polls again
    if (got != 0) Handle(event);
    while (SDL_PollEvent(&event) != 0) Handle(event);
    Present();
  }
  key_arrived_ = false;
}

std::string WindowHost::TimeOfDay() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return buf;
}

}  // namespace platform

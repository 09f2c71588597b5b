#include "platform/window/window_host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "common/values.h"
#include "platform/canvas/palette.h"
#include "platform/keys.h"
#include "platform/window/window_manager.h"

namespace platform {

namespace {

// Statement checks come before every statement of a busy loop; looking at the event
// queue more often than this costs time and answers no sooner to the eye.
constexpr std::uint32_t kPumpIntervalMs = 10;
// Keys typed ahead beyond this are dropped: no screen reads that many, and keys
// pressed on the error screen (which reads none) must not pile up for hours.
constexpr std::size_t kMaxQueuedKeys = 64;
// Where SDL has SIGTERM and SIGINT (a host made outside RunInWindow, which takes them
// first) it turns them into a close when it looks for events; one that comes after
// SDL has looked and before it starts to wait for the display does not end the wait.
// No wait lasts longer than this without looking again, so such a signal ends the
// program this soon, not at the next key.
constexpr int kLongestWaitMs = 250;
// While the program works through keys typed ahead (a key held down, a pupil faster
// than a slow PC draws) it waits for none, and the window would stay on the page where
// the keys began: a key taken this long after the last picture shows the page it ends.
constexpr std::uint32_t kLongestUnshownMs = 100;
// The pixel layout the filter writes: 0x00RRGGBB words.
constexpr Uint32 kFilterFormat = SDL_PIXELFORMAT_RGB888;

// SDL's drivers that draw into memory no one sees, or into no window at all.
bool ShowsAWindow(const char* driver) {
  for (const char* hidden : {"offscreen", "dummy", "evdev"})
    if (std::strcmp(driver, hidden) == 0) return false;
  return true;
}

// A Wayland compositor's socket lies in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is a
// whole path; without either there is none to reach, and trying prints a stray
// complaint on the terminal.
bool WaylandReachable() {
  const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
  const char* display = std::getenv("WAYLAND_DISPLAY");
  return (runtime_dir != nullptr && *runtime_dir != 0) || (display != nullptr && display[0] == '/');
}

void StartVideo() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && *asked != 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    const std::string why = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("SDL: " + why);
  }
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (driver == nullptr || !ShowsAWindow(driver)) continue;
    if (std::strcmp(driver, "wayland") == 0 && !WaylandReachable()) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
  }
  SDL_Quit();
  throw NoDisplay();
}

// The character a keypad key stands for where it types none (its digits and its
// point without Num Lock); 0 for the other keys.
char KeypadCharacter(SDL_Keycode sym) {
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<char>('1' + (sym - SDLK_KP_1));
  if (sym == SDLK_KP_0) return '0';
  if (sym == SDLK_KP_PERIOD) return '.';
  return 0;
}

// True when the next event is text input. SDL puts a key's text straight after its
// key-down, both from the one key press it reads from the display.
bool TextFollows() {
  SDL_Event next;
  return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_TEXTINPUT;
}

}  // namespace

NoDisplay::NoDisplay()
    : std::runtime_error(
          "no display found: the lesson programs need a graphical session "
          "(lesson-replay runs them headless)") {}

WindowHost::WindowHost(const char* title) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  StartVideo();
  // On X11 the window's surface is the X server's shared memory, not a GL texture
  // behind it (which costs tens of megabytes). Drivers without a surface of their own
  // (Wayland, KMSDRM) keep SDL's texture behind it.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The window is made at the size it keeps, the display's usable area: a window
  // manager maximises it within that area as it maps it, and without one (a kiosk
  // session) nothing else would size it, nor should the picture jump once shown.
  SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                 kLogicalWidth, kLogicalHeight};
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) place = usable;
  // Made hidden and shown once watched: another client may destroy it from the moment
  // it exists (see GoneWindowGuard::Watch).
  gone_window_.BeforeCreate();
  window_ = SDL_CreateWindow(title, place.x, place.y, place.w, place.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  gone_window_.Watch(window_);
  if (window_ == nullptr) {
    SDL_Quit();
    throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
  }
  // The X server's own events, among them the window's destruction by another client,
  // which SDL reports no other way.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  // A window gone already is not shown: the program ends at its first look at it.
  if (!gone_window_.Gone()) SDL_ShowWindow(window_);
  SDL_SetWindowMinimumSize(window_, kLogicalWidth / 4, kLogicalHeight / 4);
  SDL_StartTextInput();
}

void WindowHost::EndIfGone() {
  // A window destroyed by another client (session and kiosk tools close windows so)
  // is closed as surely as by its close box. SDL knows nothing of a window gone while
  // it was being made, and what it keeps of it is not to be drawn into.
  if (gone_window_.Gone()) throw common::ProgramEnd{0};
}

WindowHost::~WindowHost() {
  if (window_ != nullptr) {
    gone_window_.BeforeDestroy(window_);
    SDL_DestroyWindow(window_);
  }
  SDL_Quit();
}

void WindowHost::Maximize() { SDL_MaximizeWindow(window_); }

void WindowHost::FitToWindow() {
  surface_ = SDL_GetWindowSurface(window_);
  if (surface_ == nullptr || surface_->w <= 0 || surface_->h <= 0) {
    // Tried again at the next present: the picture must not wait for a resize.
    surface_ = nullptr;
    return;
  }
  needs_fit_ = false;
  const int w = surface_->w, h = surface_->h;
  double scale = std::min(static_cast<double>(w) / kLogicalWidth, static_cast<double>(h) / kLogicalHeight);
  int aw = std::max(1, static_cast<int>(std::lround(kLogicalWidth * scale)));
  int ah = std::max(1, static_cast<int>(std::lround(kLogicalHeight * scale)));
  area_ = {(w - aw) / 2, (h - ah) / 2, aw, ah};
  if (aw != down_.width() || ah != down_.height()) down_ = Downsampler(aw, ah);
  if (surface_->format->format == kFilterFormat)
    std::vector<std::uint32_t>().swap(staging_);
  else
    staging_.assign(static_cast<std::size_t>(aw) * ah, 0);
  const Rgb& bg = kPalette[kBackground];
  SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, bg.r, bg.g, bg.b));  // the letterbox bands
  // Everything is filtered anew at the new size: the picture is kept.
  if (staging_.empty()) {
    down_.RenderAll(canvas_, AreaPixels(), surface_->pitch / 4);
  } else {
    down_.RenderAll(canvas_, staging_.data(), aw);
    Convert({Rect{0, 0, aw, ah}});
  }
  needs_show_ = true;
}

std::uint32_t* WindowHost::AreaPixels() {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                          static_cast<std::ptrdiff_t>(area_.y) * surface_->pitch) +
         area_.x;
}

void WindowHost::Convert(const std::vector<Rect>& out) {
  const int bpp = surface_->format->BytesPerPixel;
  for (const Rect& r : out) {
    auto* dst = static_cast<std::uint8_t*>(surface_->pixels) +
                static_cast<std::ptrdiff_t>(area_.y + r.y0) * surface_->pitch +
                static_cast<std::ptrdiff_t>(area_.x + r.x0) * bpp;
    SDL_ConvertPixels(r.x1 - r.x0, r.y1 - r.y0, kFilterFormat,
                      staging_.data() + static_cast<std::ptrdiff_t>(r.y0) * area_.w + r.x0, area_.w * 4,
                      surface_->format->format, dst, surface_->pitch);
  }
}

void WindowHost::Present() {
  EndIfGone();
  last_present_ = SDL_GetTicks();
  if (needs_fit_) FitToWindow();
  if (surface_ == nullptr) return;
  // Only pixels that differ are written and sent: a page turn that keeps its panel
  // copies its new texts to the screen, not the whole window again.
  std::vector<Rect> written;
  if (staging_.empty()) {
    written = down_.UpdateDiffering(canvas_, AreaPixels(), surface_->pitch / 4);
  } else {
    written = down_.UpdateDiffering(canvas_, staging_.data(), area_.w);
    Convert(written);
  }
  // The plain pipeline (see PlainPipeline) sends the whole window at every change.
  if (needs_show_ || (PlainPipeline() && !written.empty())) {
    SDL_UpdateWindowSurface(window_);
    needs_show_ = false;
    return;
  }
  if (written.empty()) return;
  // Only what changed goes to the screen: a blink of the entry cursor is a few hundred
  // pixels, not the whole window.
  std::vector<SDL_Rect> rects;
  rects.reserve(written.size());
  for (const Rect& r : written) rects.push_back({area_.x + r.x0, area_.y + r.y0, r.x1 - r.x0, r.y1 - r.y0});
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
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
  // Without a window manager there is no close box (a kiosk session): Alt+F4 closes
  // the window as the close box would, from any screen. A manager keeps Alt+F4 for
  // itself, or leaves it to the window on purpose: then it is only F4.
  if (sym == SDLK_F4 && (mod & KMOD_ALT) != 0 && (mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_GUI)) == 0 &&
      !WindowManagerAnswers(window_))
    throw common::ProgramEnd{0};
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
      // The keypad's digits and point count as typed even where they type no text
      // (Num Lock off). Whether one types text is not Num Lock's alone: the layout
      // decides (some keypads' point types "." either way, some keypads type digits
      // either way), so a keypad key whose text follows is taken from that text.
      if (const char c = KeypadCharacter(sym); c != 0 && !TextFollows()) code = c;
      break;
  }
  if (code != 0) Queue(std::string(1, code));
}

void WindowHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Closing the window ends the program at once, from anywhere.
      throw common::ProgramEnd{0};
    case SDL_SYSWMEVENT:
      if (gone_window_.Destroyed(event)) EndIfGone();
      break;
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
  // Called before every statement of a busy loop: the window's end is looked at no
  // more often than the events are.
  std::uint32_t now = SDL_GetTicks();
  if (now - last_pump_ < kPumpIntervalMs && last_pump_ != 0) return;
  last_pump_ = now;
  EndIfGone();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
}

std::string WindowHost::TakeKey() {
  if (keys_.empty()) PumpEvents();
  if (keys_.empty()) return "";
  // The program asks for a key only where its page is whole (a key wait, the entry
  // field): the page it shows while it reads keys typed ahead.
  if (SDL_GetTicks() - last_present_ >= kLongestUnshownMs) Present();
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  // Every key that came is in the caller's hands now: none is left to end a wait for.
  if (keys_.empty()) key_arrived_ = false;
  return k;
}

void WindowHost::HandleQueued() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(event);
}

void WindowHost::WaitForInput(int timeout_ms) {
  Present();
  SDL_Event event;
  // A wait for no time looks at the display here; any other takes what the display
  // sent when it begins, and returns at once with a key that came before it.
  if (timeout_ms == 0) {
    while (SDL_PollEvent(&event) != 0) Handle(event);
  }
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
    const int slice = wait < 0 ? kLongestWaitMs : std::min(wait, kLongestWaitMs);
    const std::uint32_t slice_start = SDL_GetTicks();
    const int got = SDL_WaitEventTimeout(&event, slice);
    if (got == 0) {
      // An endless wait that SDL could not make (it came back early with nothing):
      // the caller polls again.
      if (wait < 0 && SDL_GetTicks() - slice_start < static_cast<std::uint32_t>(slice) / 2) break;
      continue;
    }
    // SDL looked at the display as the wait began and again when something came: a
    // key read straight after the wait needs no further look.
    last_pump_ = SDL_GetTicks();
    Handle(event);
    HandleQueued();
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

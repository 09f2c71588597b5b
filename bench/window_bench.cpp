// The window's costs on a real X display (run under Xvfb at 1920x1080 and at 3840x2160;
// bench/window-figures.sh starts the servers and runs this at both sizes):
// - BM_KeyToPresent: a typed digit echoed, from its event to the present, beside a bare
//   SDL2 window sending the same change (BM_BareKeyToPresent);
// - BM_WindowPageTurn: the same page drawn and presented again, wall time;
// - BM_WindowTurn/0..3: the page turns a lesson makes (bench/full_page.h), from the
//   page before to the page after shown, wall time split into drawing and presenting;
// - BM_IdleAtMenu: the CPU that halvane spends waiting at its main menu (the entry
//   field's cursor blinking), as a percentage of one core, beside a bare SDL2 window
//   blinking at the same pace;
// - BM_PeakMemory: halvane's peak resident memory at its menu against that of a bare
//   SDL2 window of the same size presenting one frame.
// Skipped without a display.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "bench/full_page.h"
#include "engine/engine.h"
#include "platform/run.h"
#include "platform/window/window_host.h"

namespace {

using namespace eng;
using namespace eng::literals;
using Clock = std::chrono::steady_clock;

bool NoDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY") != nullptr) return false;
  state.SkipWithError("no display (run under Xvfb; see bench/window-figures.sh)");
  for (auto _ : state) {
  }
  return true;
}

std::string Self() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

using bench::DrawFullPage;

// Makes `host` the runtime's and lets its window settle at the size it takes on this
// screen (maximised by a window manager, or filling the screen by itself).
void Settle(platform::WindowHost& host) {
  platform::SetHost(&host);
  ResetRuntime();
  FE_S_SETDRAWWIDTH(3);
  for (auto end = Clock::now() + std::chrono::seconds(2); Clock::now() < end;) {
    host.WaitForInput(20);
    host.TakeKey();
  }
}

// The same page drawn and presented again and again in a settled window: its pixels
// are all as they were.
void BM_WindowPageTurn(benchmark::State& state) {
  if (NoDisplay(state)) return;
  platform::WindowHost host("Bench");
  Settle(host);
  for (auto _ : state) {
    DrawFullPage(0);
    host.Present();
  }
  platform::SetHost(nullptr);
}
BENCHMARK(BM_WindowPageTurn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// A page turn in a settled window (argument: bench::Turn): the page before drawn and
// presented, then, timed, the page after drawn and presented, as a lesson does from
// the key that turns the page to the present that shows the new one. Counters: the
// drawing's and the present's shares (the present filters and sends), ms a turn.
void BM_WindowTurn(benchmark::State& state) {
  if (NoDisplay(state)) return;
  platform::WindowHost host("Bench");
  Settle(host);
  bench::SetUpPages();
  const auto turn = static_cast<bench::Turn>(state.range(0));
  double draw = 0, present = 0;
  for (auto _ : state) {
    bench::DrawBefore(turn);
    host.Present();
    const auto t0 = Clock::now();
    bench::DrawAfter(turn);
    const auto t1 = Clock::now();
    host.Present();
    const auto t2 = Clock::now();
    draw += std::chrono::duration<double>(t1 - t0).count();
    present += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["draw_ms"] = 1e3 * draw / n;
  state.counters["present_ms"] = 1e3 * present / n;
  int w = 0, h = 0;
  SDL_GetWindowSize(host.window(), &w, &h);
  state.counters["window_w"] = w;
  state.counters["window_h"] = h;
  state.SetLabel(bench::TurnName(turn));
  platform::SetHost(nullptr);
}
BENCHMARK(BM_WindowTurn)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

// A key typed into the window until the screen shows its echo: the key's event taken
// from SDL, the digit drawn, the change filtered and sent (what an entry field does for
// each key), wall time. Beside it a bare SDL2 window taking the same event and sending
// a square of the digit's size.
void PushDigit() {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "5");
  SDL_PushEvent(&e);
}

void BM_KeyToPresent(benchmark::State& state) {
  if (NoDisplay(state)) return;
  platform::WindowHost host("Bench");
  Settle(host);
  DrawFullPage(0);
  host.Present();
  int column = 0;
  for (auto _ : state) {
    PushDigit();
    host.WaitForInput(0);  // takes the event, as a program waiting for a key does
    if (host.TakeKey() != "5") state.SkipWithError("the key did not come");
    // The digit at the next place of a line, the line wiped when it is full.
    if (column == 0) S_PsLINE(100, 600, 0, 1300, 640, 15, 2, 15);
    S_PsSYMBOL40(110 + 20.0f * column, 604, 1, 1, 0, "5"_sj);
    column = (column + 1) % 50;
    host.Present();
  }
  platform::SetHost(nullptr);
}
BENCHMARK(BM_KeyToPresent)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

void BM_BareKeyToPresent(benchmark::State& state) {
  if (NoDisplay(state)) return;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("SDL_Init failed");
    for (auto _ : state) {
    }
    return;
  }
  SDL_Rect area{0, 0, 1350, 720};
  SDL_GetDisplayUsableBounds(0, &area);
  SDL_Window* window = SDL_CreateWindow("bare", area.x, area.y, area.w, area.h, 0);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface != nullptr) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
    SDL_UpdateWindowSurface(window);
  }
  int column = 0;
  for (auto _ : state) {
    if (surface == nullptr) break;
    PushDigit();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    // A digit's cell at the window's scale: about 28 x 57 pixels at 1920x1080.
    SDL_Rect cell{area.w / 12 + 28 * column, area.h * 5 / 6, 28, 57};
    SDL_FillRect(surface, &cell, SDL_MapRGB(surface->format, 0, 0, (column * 37) & 255));
    SDL_UpdateWindowSurfaceRects(window, &cell, 1);
    column = (column + 1) % 50;
  }
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_Quit();
}
BENCHMARK(BM_BareKeyToPresent)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

// Starts `args` with stdout and stderr to /dev/null.
pid_t Spawn(const char* path, const char* arg) {
  pid_t pid = fork();
  if (pid == 0) {
    std::FILE* null = std::fopen("/dev/null", "w");
    if (null != nullptr) {
      dup2(fileno(null), 1);
      dup2(fileno(null), 2);
    }
    execl(path, path, arg, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (auto end = Clock::now() + std::chrono::seconds(5); Clock::now() < end;) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// CPU time of every thread of `pid`, in nanoseconds (the scheduler's own count, far
// finer than the clock ticks of /proc/<pid>/stat).
double CpuNs(pid_t pid) {
  double total = 0;
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(task.path() / "schedstat");
    double ns = 0;
    if (in >> ns) total += ns;
  }
  return total;
}

double PeakRssMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

#ifndef HALVANE_PATH
#define HALVANE_PATH "halvane"
#endif
const char* const kHalvane = HALVANE_PATH;

// Measured beside a bare SDL2 window blinking a square at the same pace (see
// BareWindow), in the same seconds: on a shared or virtual machine the cost of each
// wake-up swings from one spell to the next, and the bare window shows how much of it
// any program that blinks through SDL pays.
void BM_IdleAtMenu(benchmark::State& state) {
  if (NoDisplay(state)) return;
  pid_t pid = Spawn(kHalvane, nullptr);
  const std::string self = Self();
  pid_t bare = Spawn(self.c_str(), "--bare-blink");
  std::this_thread::sleep_for(std::chrono::seconds(3));  // start-up, the menu, the window settled
  double percent = 0, bare_percent = 0;
  for (auto _ : state) {
    const double cpu0 = CpuNs(pid), bare0 = CpuNs(bare);
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double cpu1 = CpuNs(pid), bare1 = CpuNs(bare);
    const double wall = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    percent = 100.0 * (cpu1 - cpu0) / wall;
    bare_percent = 100.0 * (bare1 - bare0) / wall;
    state.SetIterationTime(wall * 1e-9);
  }
  state.counters["cpu_percent"] = percent;
  state.counters["bare_sdl_percent"] = bare_percent;
  Stop(pid);
  Stop(bare);
}
BENCHMARK(BM_IdleAtMenu)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(5);

void BM_PeakMemory(benchmark::State& state) {
  if (NoDisplay(state)) return;
  double program = 0, bare = 0;
  for (auto _ : state) {
    pid_t pid = Spawn(kHalvane, nullptr);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    program = PeakRssMb(pid);
    Stop(pid);
    const std::string self = Self();
    pid = Spawn(self.c_str(), "--bare-window");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    bare = PeakRssMb(pid);
    Stop(pid);
  }
  state.counters["halvane_mb"] = program;
  state.counters["bare_sdl_mb"] = bare;
  state.counters["ratio"] = bare > 0 ? program / bare : 0;
}
BENCHMARK(BM_PeakMemory)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

// The references: an SDL2 window filling the screen's usable area that presents one
// frame of its own surface (the X server's shared memory, no GL) and waits (for
// BM_PeakMemory), or that then blinks a square of 16 x 16 pixels four times a second,
// the pace of the entry field's dot (for BM_IdleAtMenu).
int BareWindow(bool blink) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Rect area{0, 0, 1350, 720};
  SDL_GetDisplayUsableBounds(0, &area);
  SDL_Window* window = SDL_CreateWindow("bare", area.x, area.y, area.w, area.h, 0);
  if (window == nullptr) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return 1;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
  SDL_UpdateWindowSurface(window);
  bool shown = false;
  for (;;) {
    SDL_Event event;
    const int got = blink ? SDL_WaitEventTimeout(&event, 250) : SDL_WaitEvent(&event);
    if (got != 0 && event.type == SDL_QUIT) break;
    if (got == 0 && blink) {
      shown = !shown;
      SDL_Rect square{area.w / 3, area.h * 5 / 6, 16, 16};
      SDL_FillRect(surface, &square, shown ? SDL_MapRGB(surface->format, 0, 0, 160) : SDL_MapRGB(surface->format, 255, 255, 255));
      SDL_UpdateWindowSurfaceRects(window, &square, 1);
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return BareWindow(false);
  if (argc > 1 && std::strcmp(argv[1], "--bare-blink") == 0) return BareWindow(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

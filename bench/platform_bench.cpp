// The platform layer's costs: start-up to the first key wait, one full page drawn and
// presented on the headless host, and in a window at 1920x1080 (under Xvfb: run with
// DISPLAY set to a 1920x1080 screen). Without a display the window's benchmark is left
// out with a line that says so, and the others run. Peak memory is reported as the
// counter peak_rss_mb.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/full_page.h"
#include "engine/engine.h"
#include "platform/canvas/filter.h"
#include "platform/canvas/filter_simd.h"
#include "platform/headless/headless_host.h"
#include "platform/run.h"
#include "platform/window/window_host.h"

namespace {

using namespace eng;
using namespace eng::literals;

double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

using bench::DrawFullPage;

void FirstPage() {
  DrawFullPage();
  TraceKeyWait("Bench");
  for (;;) {
    S_PbCheckAll();
    if (!S_PfINKEY24().empty()) break;
    WaitForInput(-1);
  }
}

void BM_StartUpToFirstKeyWait(benchmark::State& state) {
  platform::HeadlessOptions options;  // no keys: the run ends at the first key wait
  for (auto _ : state) {
    int status = platform::RunHeadless(options, [] {
      StartRun();
      StartProgram("Bench", FirstPage);
    });
    if (status != platform::kStatusKeysRanOut) state.SkipWithError("the run did not reach its key wait");
  }
  state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_StartUpToFirstKeyWait)->Unit(benchmark::kMillisecond);

void BM_HeadlessFullPage(benchmark::State& state) {
  platform::HeadlessHost host;
  platform::SetHost(&host);
  ResetRuntime();
  FE_S_SETDRAWWIDTH(3);
  for (auto _ : state) {
    DrawFullPage();
    benchmark::DoNotOptimize(&host.Present());
  }
  platform::SetHost(nullptr);
  state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_HeadlessFullPage)->Unit(benchmark::kMillisecond);

// The window's work for a page turn without the window: the page before drawn and
// brought up to date, then (timed) the page after drawn and brought up to date in the
// pixels of a letterboxed area (1920x1024 of a 1920x1080 screen, 3840x2048 of a
// 3840x2160 one, 1280x682 of a 1280x720 projector, 5120x2731 of a 5K screen) the way
// the window does, only where they differ. Arguments: the turn (bench::Turn), the area.
// Counters: the drawing's and the filtering's shares, ms a turn. Run with
// LESSONS_PLAIN_PIPELINE=1 for the plain path's.
void BM_PageTurnFiltered(benchmark::State& state) {
  platform::HeadlessHost host;
  platform::SetHost(&host);
  bench::SetUpPages();
  const auto turn = static_cast<bench::Turn>(state.range(0));
  const int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
  platform::Downsampler down(w, h);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  bench::DrawBefore(turn);
  down.RenderAll(host.canvas(), pixels.data(), w);
  double draw = 0, filter = 0, rects = 0, area = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    bench::DrawBefore(turn);
    down.UpdateDiffering(host.canvas(), pixels.data(), w);
    const auto t0 = Clock::now();
    bench::DrawAfter(turn);
    const auto t1 = Clock::now();
    const std::vector<platform::Rect> sent = down.UpdateDiffering(host.canvas(), pixels.data(), w);
    const auto t2 = Clock::now();
    rects += static_cast<double>(sent.size());
    for (const platform::Rect& r : sent) area += static_cast<double>(r.x1 - r.x0) * (r.y1 - r.y0);
    draw += std::chrono::duration<double>(t1 - t0).count();
    filter += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["draw_ms"] = 1e3 * draw / n;
  state.counters["filter_ms"] = 1e3 * filter / n;
  // What the window would send: how many rectangles, and their pixels over the area's.
  state.counters["sent_rects"] = rects / n;
  state.counters["sent_share"] = area / n / (static_cast<double>(w) * h);
  state.SetLabel(bench::TurnName(turn));
  platform::SetHost(nullptr);
}
BENCHMARK(BM_PageTurnFiltered)
    ->ArgsProduct({{0, 1, 2, 3}, {1920}, {1024}})
    ->ArgsProduct({{0, 1, 2, 3}, {3840}, {2048}})
    ->ArgsProduct({{0, 1, 2, 3}, {1280}, {682}})   // a 1280x720 projector
    ->ArgsProduct({{0, 1, 2, 3}, {5120}, {2731}})  // a 5K screen: pixels larger than the samples
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The same turns a fixed number of times, for instruction counts under callgrind
// (bench/canvas-tables.py): the count of a run of 2 turns taken from one of 10 leaves
// 8 turns' updates in both directions, without the set-up and the first update.
void BM_PageTurnCounted(benchmark::State& state) { BM_PageTurnFiltered(state); }
void CountedTurns(benchmark::internal::Benchmark* b) {
  for (const auto& [w, h] : {std::pair{1280, 682}, {1920, 1024}, {3840, 2048}, {5120, 2731}})
    for (int turn = 0; turn < 4; ++turn) b->Args({turn, w, h});
  b->UseManualTime();
}
BENCHMARK(BM_PageTurnCounted)->Apply(CountedTurns)->Iterations(2);
BENCHMARK(BM_PageTurnCounted)->Apply(CountedTurns)->Iterations(10);

// A typed digit echoed: drawn at the next place of a line and brought up to date in
// the pixels, as BM_PageTurnFiltered does for a page.
void BM_KeyEchoFiltered(benchmark::State& state) {
  platform::HeadlessHost host;
  platform::SetHost(&host);
  bench::SetUpPages();
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  platform::Downsampler down(w, h);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  DrawFullPage(0);
  down.RenderAll(host.canvas(), pixels.data(), w);
  int column = 0;
  for (auto _ : state) {
    if (column == 0) S_PsLINE(100, 600, 0, 1300, 640, 15, 2, 15);
    S_PsSYMBOL40(110 + 20.0f * column, 604, 1, 1, 0, "5"_sj);
    column = (column + 1) % 50;
    benchmark::DoNotOptimize(down.UpdateDiffering(host.canvas(), pixels.data(), w));
  }
  platform::SetHost(nullptr);
}
BENCHMARK(BM_KeyEchoFiltered)->Args({1920, 1024})->Args({3840, 2048})->Unit(benchmark::kMicrosecond);

void BM_WindowFullPage(benchmark::State& state) {
  platform::WindowHost host("Bench");
  platform::SetHost(&host);
  ResetRuntime();
  FE_S_SETDRAWWIDTH(3);
  host.Present();
  for (auto _ : state) {
    DrawFullPage();
    host.Present();
  }
  platform::SetHost(nullptr);
  state.counters["peak_rss_mb"] = PeakRssMb();
}
// Whether a window can be shown: tried in a child process, so that the window's memory
// counts in no benchmark's peak_rss_mb.
bool WindowCanBeShown() {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    try {
      platform::WindowHost host("Bench");
    } catch (const std::exception&) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // LESSONS_BENCH_KERNELS=ssse3 measures as on a processor without AVX2 (the pixel
  // groups' kernel, no 3 x 3 kernel), =none as on one without SSSE3 (the plain loops
  // in place of every wide kernel).
  if (const char* kernels = std::getenv("LESSONS_BENCH_KERNELS")) {
    if (std::string(kernels) == "ssse3") platform::wide::ForceWithoutAvx2(true);
    if (std::string(kernels) == "none") platform::wide::ForcePlain(true);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (WindowCanBeShown())
    benchmark::RegisterBenchmark("BM_WindowFullPage", BM_WindowFullPage)->Unit(benchmark::kMillisecond);
  else
    std::cerr << "BM_WindowFullPage skipped: no display (run under Xvfb at 1920x1080)\n";
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The formula drawer's costs: a full page of formula lines drawn and presented on the
// headless host, and one line measured.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "platform/headless/headless_host.h"

namespace {

using namespace eng;
using namespace eng::literals;

// Lines of the kinds the formula lessons show: fractions, roots, a tall root over a
// fraction, exponents after brackets, ±.
const char* const kLines[] = {
    "x^2=ﾀ3/4ﾀ",
    "x=@!ﾀ3/4ﾀﾝ=@ﾀ!3ﾝ/2ﾀ",
    "x+ﾀ5/6ﾀ=@#ﾀ13/36ﾀﾝ",
    "x=ﾀ-b@!b^2-4acﾝ/2aﾀ",
    "(x+ﾀ5/6ﾀ)\\2=ﾀ13/36ﾀ",
    "x^2+5x+ﾀ25/4ﾀ=-3+ﾀ25/4ﾀ",
    "x=ﾀ-5@!13ﾝ/2ﾀ",
    "2x^2-3x-1=0",
};

void SetUpEngine(platform::HeadlessHost& host) {
  platform::SetHost(&host);
  ResetRuntime();
  ResetSharedState();
  FE_S_SETFONTNAME("ｺﾞｼｯｸ"_sj);
  FE_S_SETFONTSIZE(16);
  FE_S_SETDRAWWIDTH(3);
}

void DrawFormulaPage(const std::vector<Str>& lines) {
  // 30 lines in two columns of 15, 44 units apart.
  for (int i = 0; i < 30; ++i) {
    CCC1 = static_cast<Num>(i % 2 == 0 ? 0 : 3);
    KAKKO = (i % 8 == 4) ? 1 : 0;
    X = i < 15 ? 20 : 680;
    Y = static_cast<Num>(30 + (i % 15) * 44);
    AA_S = lines[static_cast<std::size_t>(i) % lines.size()];
    DrawMathText();
  }
}

std::vector<Str> PageLines() {
  std::vector<Str> lines;
  for (const char* line : kLines) lines.push_back(ToCp932(line));
  return lines;
}

// A new page as the lessons make one: erased, drawn, presented.
void BM_DrawFormulaPageAndPresent(benchmark::State& state) {
  platform::HeadlessHost host;
  SetUpEngine(host);
  const std::vector<Str> lines = PageLines();
  for (auto _ : state) {
    S_PsCLS();
    DrawFormulaPage(lines);
    benchmark::DoNotOptimize(&host.Present());
  }
  platform::SetHost(nullptr);
}
BENCHMARK(BM_DrawFormulaPageAndPresent)->Unit(benchmark::kMillisecond);

// The same page drawn only: the formula layer and the canvas, without the picture.
void BM_DrawFormulaPage(benchmark::State& state) {
  platform::HeadlessHost host;
  SetUpEngine(host);
  const std::vector<Str> lines = PageLines();
  for (auto _ : state) DrawFormulaPage(lines);
  platform::SetHost(nullptr);
}
BENCHMARK(BM_DrawFormulaPage)->Unit(benchmark::kMillisecond);

void BM_MeasureFormulaLine(benchmark::State& state) {
  platform::HeadlessHost host;
  SetUpEngine(host);
  const Str line = ToCp932("x=ﾀ-b@!b^2-4acﾝ/2aﾀ");
  for (auto _ : state) {
    A_S = line;
    MeasureMathText();
    benchmark::DoNotOptimize(LLT);
  }
  platform::SetHost(nullptr);
}
BENCHMARK(BM_MeasureFormulaLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The formula drawer's costs: a full page of formula lines drawn and presented on the
// headless host, and one line measured. BM_RawCairoFormulaPage is the reference for
// the first: the same page drawn straight with Cairo into a 1350x720 picture
// (anti-aliased glyphs, fraction bars and root bars as lines), with no canvas and no
// filter; compare the two from one run.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/canvas/filter.h"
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
BENCHMARK(BM_DrawFormulaPageAndPresent)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same page's canvas filtered whole, at the headless picture's size and at the
// letterboxed sizes of 1920x1080 and 3840x2160 screens.
void BM_FilterFormulaPage(benchmark::State& state) {
  platform::HeadlessHost host;
  SetUpEngine(host);
  S_PsCLS();
  DrawFormulaPage(PageLines());
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  platform::Downsampler down(w, h);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  for (auto _ : state) {
    down.Render(host.canvas(), platform::Rect{0, 0, w, h}, pixels.data(), w);
    benchmark::DoNotOptimize(pixels.data());
  }
  platform::SetHost(nullptr);
}
BENCHMARK(BM_FilterFormulaPage)->Args({1350, 720})->Args({1920, 1024})->Args({3840, 2048})->Unit(benchmark::kMillisecond);

// The same page drawn only: the formula layer and the canvas, without the picture.
void BM_DrawFormulaPage(benchmark::State& state) {
  platform::HeadlessHost host;
  SetUpEngine(host);
  const std::vector<Str> lines = PageLines();
  for (auto _ : state) DrawFormulaPage(lines);
  platform::SetHost(nullptr);
}
BENCHMARK(BM_DrawFormulaPage)->Unit(benchmark::kMillisecond);

// One markup line as Cairo draws it without the engine: fractions as numerator, bar
// and denominator, a root as its sign and a bar over what follows, other markup
// characters as the glyphs they stand for.
void DrawRawLine(cairo_t* cr, const std::string& line, double x, double y) {
  constexpr double kSize = 16;
  const std::string kFraction = "ﾀ", kRootEnd = "ﾝ";
  auto show = [&](const std::string& text, double at_x, double at_y) {
    cairo_move_to(cr, at_x, at_y + kSize);
    cairo_show_text(cr, text.c_str());
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
  };
  double root_x = -1;
  for (std::size_t i = 0; i < line.size();) {
    if (line.compare(i, kFraction.size(), kFraction) == 0) {
      const std::size_t end = line.find(kFraction, i + kFraction.size());
      const std::string body = line.substr(i + kFraction.size(), end - i - kFraction.size());
      const std::size_t slash = body.find('/');
      const double wn = show(body.substr(0, slash), x, y - 10);
      const double wd = show(body.substr(slash + 1), x, y + 10);
      const double w = std::max(wn, wd);
      cairo_move_to(cr, x, y + 9.5);
      cairo_line_to(cr, x + w, y + 9.5);
      cairo_stroke(cr);
      x += w;
      i = end + kFraction.size();
    } else if (line.compare(i, kRootEnd.size(), kRootEnd) == 0) {
      cairo_move_to(cr, root_x, y + 1);
      cairo_line_to(cr, x, y + 1);
      cairo_stroke(cr);
      i += kRootEnd.size();
    } else {
      const char c = line[i];
      std::size_t n = 1;
      while (i + n < line.size() && (static_cast<unsigned char>(line[i + n]) & 0xC0) == 0x80) ++n;
      std::string glyph = line.substr(i, n);
      if (c == '@') glyph = "±";
      if (c == '!' || c == '#') glyph = "√";
      if (c == '^' || c == '\\') glyph = "";
      x += show(glyph, x, y);
      if (c == '!' || c == '#') root_x = x;
      i += n;
    }
  }
}

void BM_RawCairoFormulaPage(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1350, 720);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "IPAGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 16);
  cairo_set_line_width(cr, 1);
  for (auto _ : state) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (int i = 0; i < 30; ++i) {
      if (i % 2 == 0)
        cairo_set_source_rgb(cr, 0, 0, 0);
      else
        cairo_set_source_rgb(cr, 0, 0.29, 0.34);
      DrawRawLine(cr, kLines[static_cast<std::size_t>(i) % std::size(kLines)], i < 15 ? 20 : 680,
                  30 + (i % 15) * 44);
    }
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_RawCairoFormulaPage)->Unit(benchmark::kMillisecond);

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

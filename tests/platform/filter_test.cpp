// The filter from canvas samples to pixels: every output pixel, at every size a host
// asks for, is the rounded mean colour of the samples under it; a rectangle rendered
// alone writes its own pixels and no others; a picture kept up to date from what
// changed (a cleared page, then what was drawn on it) is the picture filtered afresh;
// on screens of all three programs the fast paths give the pixels of the plain
// sample-by-sample sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "lessons/applications/corrimel.h"
#include "lessons/first-half/halvane.h"
#include "lessons/second-half/tessaro.h"
#include "platform/canvas/filter.h"
#include "platform/canvas/filter_simd.h"
#include "platform/run.h"
#include "platform/canvas/palette.h"
#include "platform/recorder.h"
#include "tests/support/image_compare.h"

namespace {

using namespace eng;
using namespace eng::literals;
using platform::kCanvasHeight;
using platform::kCanvasWidth;

// Text, thin lines, fills and runs of one colour that end inside a pixel.
void DrawBusyPage() {
  FE_S_SETDRAWWIDTH(1);
  S_PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  for (int k = 0; k < 16; ++k) S_PsLINE(40 + 37.3f * k, 30, 0, 90 + 41.7f * k, 580, k, 0);
  FE_S_SETDRAWWIDTH(3);
  S_PsCIRCLE(700.3f, 300.6f, 150.2f, 5, 0, 0, 1, 13);
  S_PsLINE(1000.4f, 50.2f, 0, 1347.7f, 717.1f, 0, 2, 4);
  S_PsSYMBOL40(44.3f, 620.6f, 1, 1, 0, "何かキーを押して下さい。ｶﾀｶﾅ 0123456789"_sj);
  S_PsSYMBOL40(3.1f, 640, 2, 3, 3, "二次方程式 x^2-5x+6=0"_sj);
}

// The samples output pixel p of a picture `pixels` wide (or tall) takes, as the filter
// spreads them: those whose index s has p*samples <= s*pixels < (p+1)*samples, or,
// where the picture is larger than the canvas, the one under the pixel's centre.
std::pair<int, int> Samples(int p, int pixels, int samples) {
  if (pixels > samples) {
    const int s = static_cast<int>((2LL * p + 1) * samples / (2LL * pixels));
    return {s, s + 1};
  }
  auto start = [&](int q) {
    return static_cast<int>((static_cast<long long>(q) * samples + pixels - 1) / pixels);
  };
  return {start(p), start(p + 1)};
}

std::uint32_t MeanOfSamples(const platform::Canvas& canvas, int x, int y, int w, int h) {
  auto [x0, x1] = Samples(x, w, kCanvasWidth);
  auto [y0, y1] = Samples(y, h, kCanvasHeight);
  long long r = 0, g = 0, b = 0;
  for (int sy = y0; sy < y1; ++sy)
    for (int sx = x0; sx < x1; ++sx) {
      const platform::Rgb& c = platform::kPalette[static_cast<std::size_t>(canvas.At(sx, sy))];
      r += c.r;
      g += c.g;
      b += c.b;
    }
  const long long n = static_cast<long long>(x1 - x0) * (y1 - y0);
  auto mean = [n](long long sum) { return static_cast<std::uint32_t>((2 * sum + n) / (2 * n)); };
  return (mean(r) << 16) | (mean(g) << 8) | mean(b);
}

class FilterTest : public testing_support::HeadlessFixture, public ::testing::Test {};

struct Size {
  int w, h;
};

// The headless picture (3 x 3 samples a pixel), whole multiples, the window sizes of
// common screens, an odd size, and pictures larger than the canvas.
// Pictures under 45 pixels wide, whose pixels take thousands of samples each, too.
const Size kSizes[] = {{1350, 720}, {2025, 1080}, {4050, 2160}, {1920, 1024}, {1366, 729}, {2560, 1365},
                       {337, 180},   {1351, 721},  {5000, 2667}, {44, 23},    {20, 11},    {1, 1}};

TEST_F(FilterTest, EveryPixelIsTheMeanOfItsSamples) {
  DrawBusyPage();
  platform::Canvas& canvas = screen.canvas();
  for (const Size& size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
    platform::Downsampler down(size.w, size.h);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.w) * size.h);
    down.Render(canvas, platform::Rect{0, 0, size.w, size.h}, pixels.data(), size.w);
    int wrong = 0;
    for (int y = 0; y < size.h && wrong < 5; ++y)
      for (int x = 0; x < size.w && wrong < 5; ++x) {
        std::uint32_t want = MeanOfSamples(canvas, x, y, size.w, size.h);
        std::uint32_t got = pixels[static_cast<std::size_t>(y) * size.w + x];
        if (got != want) {
          ++wrong;
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << got << ", not " << want;
        }
      }
  }
}

TEST_F(FilterTest, ARectangleWritesOnlyItsOwnPixels) {
  DrawBusyPage();
  platform::Canvas& canvas = screen.canvas();
  constexpr std::uint32_t kUntouched = 0xDEADBEEF;
  for (const Size& size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
    platform::Downsampler down(size.w, size.h);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.w) * size.h, kUntouched);
    // Odd edges, so that no run of pixels lines up with the rectangle.
    const platform::Rect out = down.OutputRect(platform::Rect{101, 203, 2003, 1207});
    down.Render(canvas, out, pixels.data(), size.w);
    int wrong = 0;
    for (int y = 0; y < size.h && wrong < 5; ++y)
      for (int x = 0; x < size.w && wrong < 5; ++x) {
        const bool inside = x >= out.x0 && x < out.x1 && y >= out.y0 && y < out.y1;
        std::uint32_t got = pixels[static_cast<std::size_t>(y) * size.w + x];
        std::uint32_t want = inside ? MeanOfSamples(canvas, x, y, size.w, size.h) : kUntouched;
        if (got != want) {
          ++wrong;
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << got << ", not " << want;
        }
      }
  }
}

TEST_F(FilterTest, APictureKeptUpToDateIsThePictureFilteredAfresh) {
  platform::Canvas& canvas = screen.canvas();
  const std::vector<std::function<void()>> steps = {
      DrawBusyPage,
      [] { S_PsSYMBOL40(700.5f, 300.25f, 3, 3, 4, "二次方程式 y=ax^2"_sj); },  // over the page
      [] { S_PsCLS(); },
      [] { S_PsSYMBOL40(20, 20, 2, 2, 0, "消した後の文字 gy"_sj); },
      [] { S_PsLINE(100, 600, 0, 1200, 610, 5, 0); },
      [] {
        S_PsCLS();
        S_PsCIRCLE(300, 300, 40, 3, 0, 0, 1, 13);
      },
  };
  for (const Size& size : {Size{1350, 720}, Size{1920, 1024}, Size{3840, 2048}}) {
    SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
    S_PsCLS();
    platform::Downsampler down(size.w, size.h);
    std::vector<std::uint32_t> kept(static_cast<std::size_t>(size.w) * size.h, 0xDEADBEEF);
    std::vector<std::uint32_t> afresh(kept.size());
    for (std::size_t step = 0; step < steps.size(); ++step) {
      steps[step]();
      down.Update(canvas, kept.data(), size.w);
      down.Render(canvas, platform::Rect{0, 0, size.w, size.h}, afresh.data(), size.w);
      EXPECT_EQ(kept, afresh) << "after step " << step;
    }
  }
}

// The window's way: only differing pixels written, and the rectangles returned hold
// every pixel that changed (nothing else need reach the screen). A page turned to the
// same page again changes nothing at all.
void PanelPage() {
  S_PsCLS();
  S_PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  S_PsSYMBOL40(44, 40, 2, 3, 3, "二次方程式"_sj);
  S_PsSYMBOL40(1290, 690, 2, 2, 0, "端gy"_sj);  // at the right and bottom edges
}

TEST_F(FilterTest, WritingOnlyDifferingPixelsKeepsThePictureAndReportsEveryChange) {
  platform::Canvas& canvas = screen.canvas();
  const std::vector<std::function<void()>> steps = {
      DrawBusyPage,
      [] { S_PsSYMBOL40(700.5f, 300.25f, 3, 3, 4, "二次方程式 y=ax^2"_sj); },
      [] {
        S_PsCLS();
        DrawBusyPage();
      },
      [] { S_PsCLS(); },
      [] {
        S_PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);  // a panel, then the same again with a new line
        S_PsSYMBOL40(44, 40, 2, 3, 3, "二次方程式"_sj);
      },
      // A title over the white page and a panel over most of it; the title alone (the
      // whole picture differs) with other ink; the first title again, where only the
      // title differs from the page before it.
      [] {
        S_PsCLS();
        S_PsLINE(22, 200, 1, 1320, 700, 15, 2, 10);
        S_PsSYMBOL40(44, 40, 2, 3, 0, "二次方程式"_sj);
      },
      [] {
        S_PsCLS();
        S_PsSYMBOL40(44, 40, 2, 3, 0, "別の題 x^2"_sj);
      },
      [] {
        S_PsCLS();
        S_PsSYMBOL40(44, 40, 2, 3, 0, "二次方程式"_sj);
      },
      PanelPage,
      PanelPage,  // the same page again
  };
  // The windows of common screens, an odd one, a tiny picture, and pictures larger
  // than the canvas (screens above 4K, where some pixels hold no sample of their own;
  // the PlainPath test walks a 5120x2880 window). The picture-sized buffers are made
  // once per size.
  for (const Size& size : {Size{1350, 720}, Size{1920, 1024}, Size{3840, 2048}, Size{337, 180}, Size{1351, 721},
                           Size{5000, 2667}, Size{7680, 4320}}) {
    SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
    S_PsCLS();
    platform::Downsampler down(size.w, size.h);
    std::vector<std::uint32_t> kept(static_cast<std::size_t>(size.w) * size.h, 0xDEADBEEF), afresh(kept),
        before(kept.size());
    std::vector<std::uint8_t> reported(kept.size(), 0);
    for (std::size_t step = 0; step < steps.size(); ++step) {
      before.swap(afresh);  // the picture after the step before: kept equalled it
      steps[step]();
      const std::vector<platform::Rect> rects = down.UpdateDiffering(canvas, kept.data(), size.w);
      down.Render(canvas, platform::Rect{0, 0, size.w, size.h}, afresh.data(), size.w);
      ASSERT_EQ(kept, afresh) << "after step " << step;
      for (const platform::Rect& r : rects)
        for (int y = r.y0; y < r.y1; ++y)
          std::fill_n(reported.begin() + static_cast<std::ptrdiff_t>(y) * size.w + r.x0, r.x1 - r.x0, 1);
      for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i] != before[i] && reported[i] == 0)
          FAIL() << "pixel (" << i % size.w << ", " << i / size.w << ") changed unreported after step " << step;
      for (const platform::Rect& r : rects)
        for (int y = r.y0; y < r.y1; ++y)
          std::fill_n(reported.begin() + static_cast<std::ptrdiff_t>(y) * size.w + r.x0, r.x1 - r.x0, 0);
      if (step + 1 == steps.size()) {
        EXPECT_TRUE(rects.empty()) << "the same page again sent " << rects.size() << " rectangles";
      }
    }
  }
}

// Screens of each program as the learner reaches them (the run ends at the key wait
// where the keys run out): menus, formula pages, drills with typed answers, figures.
struct ProgramScreen {
  const char* what;
  platform::Program program;
  const char* keys;
};

const ProgramScreen kProgramScreens[] = {
    {"halvane's menu", halvane::Program, ""},
    {"halvane, the quadratic formula", halvane::Program, "5\r1\r        "},
    {"halvane, completing the square", halvane::Program, "4\r1\r      "},
    {"halvane, a square-root drill", halvane::Program, "2\r1\r 3\r"},
    {"tessaro's menu", tessaro::Program, ""},
    {"tessaro, factoring", tessaro::Program, "1\r1\r      "},
    {"tessaro, choosing a method", tessaro::Program, "2\r1\r    "},
    {"corrimel's menu", corrimel::Program, ""},
    {"corrimel, the path's width", corrimel::Program, "1\r1\r      "},
    {"corrimel, moving points", corrimel::Program, "4\r1\r     "},
};

// The picture sizes of the hosts: the headless picture (3 x 3 samples a pixel), whole
// factors 2 and 1, the letterboxed areas of 1920x1080, 2560x1440 and 3840x2160
// screens, pixels too tall to add up row by row, and pixels with no mean table.
const Size kProgramScreenSizes[] = {{1350, 720}, {2025, 1080}, {4050, 2160}, {1920, 1024},
                                    {2560, 1365}, {3840, 2048}, {337, 180}, {200, 107}};

TEST(FilterOnProgramScreens, FastPathsGiveThePixelsOfThePlainSums) {
  for (const ProgramScreen& screen : kProgramScreens) {
    SCOPED_TRACE(screen.what);
    platform::HeadlessHost host;
    for (const char* k = screen.keys; *k != 0; ++k) host.PushKey(std::string(1, *k));
    struct : platform::Recorder {
      int key_waits = 0;
      void OnKeyWait(const char*) override { ++key_waits; }
    } waits;
    platform::SetHost(&host);
    platform::SetRecorder(&waits);
    StartRun();
    try {
      screen.program();
    } catch (const ProgramEnd&) {
    }
    platform::SetRecorder(nullptr);
    platform::SetHost(nullptr);
    EXPECT_GT(waits.key_waits, 0) << "the program did not reach a key wait";
    platform::Canvas& canvas = host.canvas();
    for (const Size& size : kProgramScreenSizes) {
      SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
      platform::Downsampler down(size.w, size.h);
      const platform::Rect all{0, 0, size.w, size.h};
      std::vector<std::uint32_t> fast(static_cast<std::size_t>(size.w) * size.h);
      std::vector<std::uint32_t> plain(fast.size());
      down.Render(canvas, all, fast.data(), size.w);
      down.RenderBySamples(canvas, all, plain.data(), size.w);
      const auto diff = std::mismatch(fast.begin(), fast.end(), plain.begin());
      if (diff.first != fast.end()) {
        const auto at = diff.first - fast.begin();
        ADD_FAILURE() << "pixel (" << at % size.w << ", " << at / size.w << ") is " << std::hex
                      << *diff.first << ", not " << *diff.second;
      }
    }
  }
}

// Where the picture is larger than the canvas every pixel is narrower (or shorter)
// than a sample, and shows the one sample under its centre: the sample in which
// (p + 1/2) * samples / pixels falls. The canvas is a grid of lines 3 samples wide
// whose edges lie on sample boundaries at uneven spacings, so that a pixel's centre
// meets every phase of them; each path's pixels are checked against the sample read
// at the pixel's centre.
TEST(FilterLargerThanTheCanvas, EachPixelShowsTheSampleUnderItsCentre) {
  platform::Canvas canvas(false);
  // A line of pen width 1 (3 samples) drawn at sample s + 1/2 covers samples s to
  // s + 2 (the pen is centred on the sample, not on its corner): its edges lie on
  // sample boundaries, not on sample centres.
  const auto at_sample = [](int s) { return (s + 0.5f) / platform::kSamples; };
  const int kGaps[] = {5, 6, 7, 4, 9};
  for (int s = 10, i = 0; s + 2 < kCanvasWidth; s += kGaps[i++ % 5])
    canvas.DrawLine({at_sample(s), 0}, {at_sample(s), platform::kLogicalHeight}, 0, 1);
  for (int s = 10, i = 0; s + 2 < kCanvasHeight; s += kGaps[i++ % 5])
    canvas.DrawLine({0, at_sample(s)}, {platform::kLogicalWidth, at_sample(s)}, 4, 1);
  // The first line's edges as drawn: samples 10 to 12 dark, 9 and 13 the page. (At
  // 5120 pixels, pixel 14 lies wholly over sample 11.)
  ASSERT_EQ(canvas.At(9, 5), platform::kBackground);
  for (int s = 10; s < 13; ++s) ASSERT_EQ(canvas.At(s, 5), 0) << "sample " << s;
  ASSERT_EQ(canvas.At(13, 5), platform::kBackground);

  const auto colour = [](int index) {
    const platform::Rgb& c = platform::kPalette[static_cast<std::size_t>(index)];
    return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b);
  };
  const auto under_centre = [](int p, int pixels, int samples) {
    return static_cast<int>(std::floor((p + 0.5) * samples / pixels));
  };
  // A 5K screen's window, a picture one pixel larger than the canvas each way, and
  // one twice its size (where pixel 1 lies over sample 0, as pixel 0 does).
  for (const Size& size : {Size{5120, 2731}, Size{4051, 2161}, Size{8100, 4320}}) {
    SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
    platform::Downsampler down(size.w, size.h, false), plain_path(size.w, size.h, true);
    // Bands along each edge and through the middle, every pixel of the picture's width
    // or height in one of them.
    const int w = size.w, h = size.h;
    const platform::Rect kBands[] = {{0, 0, w, 40}, {0, h / 2 - 20, w, h / 2 + 20}, {0, h - 40, w, h},
                                     {0, 0, 40, h}, {w / 2 - 20, 0, w / 2 + 20, h}, {w - 40, 0, w, h}};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    const auto check = [&](const char* path, const platform::Rect& band) {
      for (int y = band.y0; y < band.y1; ++y)
        for (int x = band.x0; x < band.x1; ++x) {
          const int sx = under_centre(x, w, kCanvasWidth), sy = under_centre(y, h, kCanvasHeight);
          const std::uint32_t got = pixels[static_cast<std::size_t>(y) * w + x];
          ASSERT_EQ(got, colour(canvas.At(sx, sy)))
              << path << ": pixel (" << x << ", " << y << ") over sample (" << sx << ", " << sy << ")";
        }
    };
    for (const platform::Rect& band : kBands) {
      down.Render(canvas, band, pixels.data(), w);
      check("fast", band);
      const bool before = platform::wide::ForcePlain(true);
      down.Render(canvas, band, pixels.data(), w);
      platform::wide::ForcePlain(before);
      check("without the wide kernels", band);
      down.RenderBySamples(canvas, band, pixels.data(), w);
      check("sample by sample", band);
    }
    plain_path.RenderAll(canvas, pixels.data(), w);
    for (const platform::Rect& band : kBands) check("plain path", band);
  }
}

// A canvas whose pixels hold every mix: bands of each palette colour alone (long
// runs of one colour, filled whole), then short strokes of random colours at random
// sub-unit places over the rest, so that a pixel's samples are of up to nine colours.
void DrawSpeckles(platform::Canvas& canvas) {
  for (int c = 0; c < 16; ++c)
    canvas.DrawBox({0.0f + 84 * (c % 16), 0}, {80.0f + 84 * (c % 16), 60}, c, 1, true, c);
  std::mt19937 random(16);
  std::uniform_real_distribution<float> x(0, platform::kLogicalWidth), y(62, platform::kLogicalHeight);
  std::uniform_real_distribution<float> step(-2.5f, 2.5f);
  std::uniform_int_distribution<int> colour(0, 15);
  for (int i = 0; i < 60000; ++i) {
    const platform::Pt a{x(random), y(random)};
    canvas.DrawLine(a, {a.x + step(random), a.y + step(random)}, colour(random), 1);
  }
  // The last columns and rows, where the wide kernels stop.
  for (int c = 0; c < 16; ++c) {
    canvas.DrawLine({1349.4f - 0.3f * c, 62}, {1348.8f, 719.6f - 20 * c}, c, 1);
    canvas.DrawLine({0, 719.4f - 0.3f * c}, {1349.6f - 40 * c, 718.6f}, c, 1);
  }
}

// The wide kernels' integer means round as the filter's mean tables do, for every sum
// of the sample counts they take (1 to 4 each way).
TEST(FilterWideKernels, TheIntegerMeansAreTheTablesRounding) {
  auto table = [](int sum, int n) { return static_cast<int>(sum * (1.0 / n) + 0.5); };
  for (int sum = 0; sum <= 9 * 255; ++sum) ASSERT_EQ(platform::wide::MeanOfNine(sum), table(sum, 9)) << "sum " << sum;
  // Pixels of 1 to 4 x 1 to 4 samples: a division is found for every count (else the
  // wide kernel would be left unused), and none for a table it cannot give.
  for (int n : {1, 2, 3, 4, 6, 8, 9, 12, 16}) {
    std::vector<std::uint8_t> means(static_cast<std::size_t>(255 * n + 1));
    for (std::size_t sum = 0; sum < means.size(); ++sum) means[sum] = static_cast<std::uint8_t>(table(static_cast<int>(sum), n));
    const platform::wide::Division d = platform::wide::DivisionFor(n, means.data());
    ASSERT_NE(d.multiplier, 0) << n << " samples";
    for (std::size_t sum = 0; sum < means.size(); ++sum)
      ASSERT_EQ((static_cast<int>(sum) + d.round) * d.multiplier >> 16, means[sum]) << "sum " << sum << " of " << n;
    means[means.size() / 2] ^= 1;
    EXPECT_EQ(platform::wide::DivisionFor(n, means.data()).multiplier, 0) << n << " samples, one mean off";
  }
}

// The 3 x 3 kernel's blocks of 32 pixels: one colour, two colours in any pattern (each
// pair of palette colours, whichever comes first, differing in one code bit or in
// several), and three or more, which the two-colour shortcut must leave to the sums.
TEST(FilterWideKernels, TheThirdsKernelGivesEachBlocksMeans) {
  const platform::wide::ThirdsKernel thirds = platform::wide::Thirds();
  if (thirds == nullptr) GTEST_SKIP() << "no wide kernel on this processor";
  constexpr int kBlock = platform::wide::kThirdsBlock;
  std::mt19937 random(32);
  std::vector<std::uint8_t> samples(3 * 3 * kBlock);
  std::vector<std::uint32_t> pixels(kBlock);
  auto check = [&](const char* what) {
    const std::uint8_t* const rows[3] = {samples.data(), samples.data() + 3 * kBlock, samples.data() + 6 * kBlock};
    thirds(rows, 1, pixels.data());
    for (int p = 0; p < kBlock; ++p) {
      int sum[3] = {0, 0, 0};
      for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 3; ++i) {
          const platform::Rgb& c = platform::kPalette[static_cast<std::size_t>(
              rows[r][3 * p + i] - platform::Canvas::kStoredOffset)];
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
        }
      auto mean = [](int s) { return static_cast<std::uint32_t>((2 * s + 9) / 18); };
      const std::uint32_t want = mean(sum[0]) << 16 | mean(sum[1]) << 8 | mean(sum[2]);
      ASSERT_EQ(pixels[static_cast<std::size_t>(p)], want) << what << ", pixel " << p;
    }
  };
  std::uniform_int_distribution<int> colour(0, 15);
  for (int a = 0; a < 16; ++a)
    for (int b = 0; b < 16; ++b)
      for (int density : {1, 5, 50, 95}) {  // percent of b
        for (std::uint8_t& s : samples)
          s = static_cast<std::uint8_t>(
              (static_cast<int>(random() % 100) < density ? b : a) + platform::Canvas::kStoredOffset);
        SCOPED_TRACE(testing::Message() << "colours " << a << " and " << b << ", " << density << "% of " << b);
        check("two colours");
      }
  for (int n : {3, 4, 16}) {
    for (int trial = 0; trial < 200; ++trial) {
      std::vector<int> palette;
      for (int i = 0; i < n; ++i) palette.push_back(colour(random));
      for (std::uint8_t& s : samples)
        s = static_cast<std::uint8_t>(palette[random() % palette.size()] + platform::Canvas::kStoredOffset);
      // Two colours over most of the block and a third in one sample only.
      if (trial % 2 == 1) {
        for (std::uint8_t& s : samples)
          s = static_cast<std::uint8_t>(palette[random() % 2] + platform::Canvas::kStoredOffset);
        samples[random() % samples.size()] = static_cast<std::uint8_t>(palette[2] + platform::Canvas::kStoredOffset);
      }
      SCOPED_TRACE(testing::Message() << "up to " << n << " colours, trial " << trial);
      check("more colours");
    }
  }
}

// The pixel groups' kernel against a scalar twin of it, on random samples: every
// pixel width from 1 to 4 samples, alone and mixed along a row, every height from 1 to
// 4 rows, rows of odd lengths (the kernel's last loads end at a row's end, and each
// row is its own allocation, so that a load past it shows under the sanitizers), and
// random colours, two colours or one. The kernel needs SSSE3, not AVX2: a processor
// without AVX2 has it too, compiled for SSSE3; both compilations are checked.
TEST(FilterWideKernels, TheGroupsKernelGivesItsScalarTwinsPixels) {
  namespace wide = platform::wide;
  const bool before = wide::ForceWithoutAvx2(true);
  const wide::GroupsKernel without_avx2 = wide::Groups();
  EXPECT_EQ(wide::Thirds(), nullptr) << "the 3 x 3 kernel needs AVX2";
  wide::ForceWithoutAvx2(before);
  if (without_avx2 == nullptr) GTEST_SKIP() << "no SSSE3 on this processor";
  for (const wide::GroupsKernel kernel : {without_avx2, wide::Groups()}) {
    const auto rounded = [](int sum, int n) { return static_cast<int>(sum * (1.0 / n) + 0.5); };
    wide::Divisions division{};
    for (std::size_t n = 1; n < division.size(); ++n) {
      std::vector<std::uint8_t> means(255 * n + 1);
      for (std::size_t sum = 0; sum < means.size(); ++sum)
        means[sum] = static_cast<std::uint8_t>(rounded(static_cast<int>(sum), static_cast<int>(n)));
      division[n] = wide::DivisionFor(static_cast<int>(n), means.data());
    }
    std::mt19937 random(4);
    // width 0: each pixel's width drawn from 1 to 4; else every pixel that wide.
    for (int width : {0, 1, 2, 3, 4})
      for (int row_length : {61, 127, 333, 1001})
        for (int h = 1; h <= wide::kMaxSide; ++h)
          for (int colours : {1, 2, 16}) {
            SCOPED_TRACE(testing::Message() << "pixels " << (width == 0 ? "1 to 4" : std::to_string(width))
                                            << " wide, " << h << " tall, rows of " << row_length << ", "
                                            << colours << " colours");
            std::vector<int> s0, s1;
            std::uniform_int_distribution<int> any_width(1, wide::kMaxSide);
            for (int s = 0;;) {
              const int w = width == 0 ? any_width(random) : width;
              if (s + w > row_length) break;
              s0.push_back(s);
              s1.push_back(s + w);
              s += w;
            }
            std::vector<int> palette(static_cast<std::size_t>(colours));
            for (int& c : palette) c = static_cast<int>(random() % 16);
            std::vector<std::vector<std::uint8_t>> rows(wide::kMaxSide);
            for (auto& row : rows) {
              row.resize(static_cast<std::size_t>(row_length));
              for (std::uint8_t& sample : row)
                sample = static_cast<std::uint8_t>(palette[random() % palette.size()] +
                                                   platform::Canvas::kStoredOffset);
            }
            const auto groups = wide::PixelGroups(s0, s1, row_length, division);
            ASSERT_FALSE(groups.empty());
            ASSERT_GE(groups[0].base[0], 0) << "the first group is left to the plain loops";
            const std::uint8_t* const at[wide::kMaxSide] = {rows[0].data(), rows[1].data(), rows[2].data(),
                                                            rows[3].data()};
            std::vector<std::uint32_t> pixels(groups.size() * wide::kGroupPixels, 0xDEADBEEF);
            for (std::size_t g = 0; g < groups.size(); ++g)
              if (groups[g].base[0] >= 0) kernel(at, h, &groups[g], 1, pixels.data() + g * wide::kGroupPixels);
            for (std::size_t g = 0; g < groups.size(); ++g) {
              if (groups[g].base[0] < 0) continue;
              for (std::size_t i = g * wide::kGroupPixels; i < (g + 1) * wide::kGroupPixels; ++i) {
                int sum[3] = {0, 0, 0};
                for (int r = 0; r < h; ++r)
                  for (int sx = s0[i]; sx < s1[i]; ++sx) {
                    const int code = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(sx)];
                    const platform::Rgb& c =
                        platform::kPalette[static_cast<std::size_t>(code - platform::Canvas::kStoredOffset)];
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                  }
                const int n = (s1[i] - s0[i]) * h;
                const auto want = static_cast<std::uint32_t>(rounded(sum[0], n) << 16 | rounded(sum[1], n) << 8 |
                                                             rounded(sum[2], n));
                ASSERT_EQ(pixels[i], want) << "pixel " << i << " of group " << g << ", samples " << s0[i] << " to "
                                           << s1[i] << (kernel == without_avx2 ? ", without AVX2" : "");
              }
            }
          }
  }
}

// The wide kernels (where the processor has them) and the plain loops give the plain
// sums' pixels, each rectangle writing its own pixels and no others: rectangles whose
// edges fall inside a block of pixels the kernels take together, one pixel wide, at
// the ends of rows and at the last rows.
TEST(FilterWideKernels, WideAndPlainGiveThePlainSumsPixelsInAnyRectangle) {
  platform::Canvas canvas;
  DrawSpeckles(canvas);
  struct Case {
    const char* what;
    float x0, y0, x1, y1;  // fractions of the picture's size
  };
  const Case kCases[] = {
      {"the whole picture", 0, 0, 1, 1},
      {"edges inside blocks", 0.0101f, 0.003f, 0.9911f, 0.5f},
      {"the first pixel of each row", 0, 0, 0, 1},
      {"the last pixel of each row", 1, 0, 1, 1},
      {"one column", 0.41f, 0, 0.41f, 1},
      {"the last row", 0, 1, 1, 1},
      {"the row's end from inside a block", 0.977f, 0.9f, 1, 1},
  };
  // The headless picture, the letterboxed windows of 1920x1080, 2560x1440 and 3840x2160
  // screens, a whole factor, and a picture larger than the canvas.
  constexpr std::uint32_t kUntouched = 0xDEADBEEF;
  for (const Size& size : {Size{1350, 720}, Size{1920, 1024}, Size{2560, 1365}, Size{3840, 2048}, Size{2025, 1080},
                           Size{5000, 2667}, Size{1280, 682}, Size{1013, 540}}) {
    platform::Downsampler down(size.w, size.h);
    // Made once per size; after each case the rectangle is set back to kUntouched.
    std::vector<std::uint32_t> plain(static_cast<std::size_t>(size.w) * size.h, kUntouched);
    std::vector<std::uint32_t> wide(plain), by_samples(plain);
    for (const Case& c : kCases) {
      SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << ", " << c.what);
      // A start of 1 is the last pixel; an end is one pixel past the start at least.
      auto start = [](float f, int n) { return std::min(static_cast<int>(f * n), n - 1); };
      auto end = [](float f, int from, int n) { return std::max(static_cast<int>(f * n), from + 1); };
      const int x0 = start(c.x0, size.w), y0 = start(c.y0, size.h);
      const platform::Rect out{x0, y0, end(c.x1, x0, size.w), end(c.y1, y0, size.h)};
      down.RenderBySamples(canvas, out, by_samples.data(), size.w);
      const bool before = platform::wide::ForcePlain(true);
      down.Render(canvas, out, plain.data(), size.w);
      platform::wide::ForcePlain(false);
      down.Render(canvas, out, wide.data(), size.w);
      platform::wide::ForcePlain(before);
      for (const auto& [name, pixels] : {std::pair{"plain", &plain}, std::pair{"wide", &wide}}) {
        const auto diff = std::mismatch(pixels->begin(), pixels->end(), by_samples.begin());
        if (diff.first != pixels->end()) {
          const auto i = diff.first - pixels->begin();
          ADD_FAILURE() << name << ": pixel (" << i % size.w << ", " << i / size.w << ") of (" << out.x0 << ", "
                        << out.y0 << ")-(" << out.x1 << ", " << out.y1 << ") is " << std::hex << *diff.first
                        << ", not " << *diff.second;
        }
      }
      if (HasFailure()) return;  // the pictures are no longer known to be untouched elsewhere
      for (std::vector<std::uint32_t>* pixels : {&plain, &wide, &by_samples})
        for (int y = out.y0; y < out.y1; ++y)
          std::fill_n(pixels->begin() + static_cast<std::ptrdiff_t>(y) * size.w + out.x0, out.x1 - out.x0, kUntouched);
    }
  }
}

}  // namespace

// The kernel takes a whole row but its last groups, whose loads would pass the row's
// end, or none of it: pictures larger than the canvas (a 5K screen's 5120 pixels over
// 4050 samples, three groups past the end) and pixels 4 samples wide (a 1280x720
// projector) are taken, pixels 5 samples wide are not.
TEST(FilterWideKernels, TheKernelTakesEveryRowThatFitsButItsEnd) {
  platform::wide::Divisions division{};
  for (std::size_t n = 1; n < division.size(); ++n) {
    std::vector<std::uint8_t> means(255 * n + 1);
    for (std::size_t sum = 0; sum < means.size(); ++sum)
      means[sum] = static_cast<std::uint8_t>(static_cast<double>(sum) / static_cast<double>(n) + 0.5);
    division[n] = platform::wide::DivisionFor(static_cast<int>(n), means.data());
  }
  struct Case {
    int pixels, samples;
    bool taken;  // all groups but those past the row's end
  };
  for (const Case& c :
       {Case{5120, kCanvasWidth, true}, Case{5000, kCanvasWidth, true}, Case{3840, kCanvasWidth, true},
        Case{1280, kCanvasWidth, true}, Case{800, kCanvasWidth, false}}) {
    SCOPED_TRACE(testing::Message() << c.pixels << " pixels over " << c.samples << " samples");
    std::vector<int> s0(static_cast<std::size_t>(c.pixels)), s1(s0.size());
    for (int p = 0; p < c.pixels; ++p)
      std::tie(s0[static_cast<std::size_t>(p)], s1[static_cast<std::size_t>(p)]) = Samples(p, c.pixels, c.samples);
    const auto groups = platform::wide::PixelGroups(s0, s1, c.samples, division);
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const bool past_end = s0[g * platform::wide::kGroupPixels + 4] + 16 > c.samples;
      EXPECT_EQ(groups[g].base[0] >= 0, c.taken && !past_end) << "group " << g;
    }
  }
}

// Texts on the canvas are written from cached runs of samples instead of being
// composited by Cairo glyph by glyph. The runs must cover exactly the samples Cairo
// covers (its rounding of glyph origins and its clipping of bold and italic glyphs
// included), or a text erased by drawing it again in the background would leave
// traces where the two ways differ. Sizes too large for the cache and sizes that are
// not numbers must leave the canvas working.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/basic.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/glyph_cache.h"
#include "platform/canvas/palette.h"
#include "tests/support/cairo_canvas.h"

namespace {

using namespace eng::literals;
using platform::kCanvasHeight;
using platform::kCanvasWidth;

using testing_support::CairoCanvas;

struct Style {
  const char* name;
  platform::Face face;
  bool bold, italic;
};

const Style kStyles[] = {
    {"gothic", platform::Face::kGothic, false, false},
    {"gothic_bold", platform::Face::kGothic, true, false},
    {"gothic_italic", platform::Face::kGothic, false, true},
    {"gothic_bold_italic", platform::Face::kGothic, true, true},
    {"times", platform::Face::kTimes, false, false},
    {"times_bold", platform::Face::kTimes, true, false},
    {"times_italic", platform::Face::kTimes, false, true},
    {"times_bold_italic", platform::Face::kTimes, true, true},
    {"mt_extra_italic", platform::Face::kMtExtra, false, true},
};

class GlyphCacheMatchesCairo : public ::testing::TestWithParam<Style> {};

TEST_P(GlyphCacheMatchesCairo, SameSamplesAsCairoAtAnyPosition) {
  const Style& style = GetParam();
  platform::Canvas canvas;
  CairoCanvas cairo;
  const std::string texts[] = {"何かキーを押して下さい。①ｶﾀｶﾅ"_sj, "x^2-4ac+l=0 (ab)/12"_sj,
                               "WAVEfijl√±×"_sj};
  // Origins on whole samples, on halves (which Cairo rounds up) and elsewhere between
  // samples, and texts running off every edge of the canvas.
  const platform::Pt places[] = {{100, 100},         {200.5f, 150.25f},  {33.3333f, 207.1666f},
                                 {-20.5f, 300},      {1300.2f, 400.5f},  {500.1667f, -6.5f},
                                 {700.8333f, 705.3f}, {60.75f, 500.125f}, {-1.5f, 600.5f}};
  int k = 0;
  for (float size : {8.f, 12.f, 16.f})
    for (const platform::Pt& at : places) {
      const platform::Font font{style.face, size, style.bold, style.italic};
      const int mag_x = 1 + k % 4, mag_y = 1 + k % 3, colour = k % 16;
      const std::string& text = texts[static_cast<std::size_t>(k) % 3];
      canvas.DrawText(at, mag_x, mag_y, colour, font, text);
      cairo.DrawText(at, mag_x, mag_y, colour, font, text);
      ++k;
    }
  int wrong = 0;
  for (int y = 0; y < kCanvasHeight && wrong < 5; ++y)
    for (int x = 0; x < kCanvasWidth && wrong < 5; ++x)
      if (canvas.At(x, y) != cairo.At(x, y)) {
        ++wrong;
        ADD_FAILURE() << "sample (" << x << ", " << y << ") is " << canvas.At(x, y) << ", Cairo drew "
                      << cairo.At(x, y);
      }
}

INSTANTIATE_TEST_SUITE_P(Canvas, GlyphCacheMatchesCairo, ::testing::ValuesIn(kStyles),
                         [](const auto& info) { return std::string(info.param.name); });

// Hosts show only the changed rectangles: a sample drawn outside them stays unseen (the
// descender of a small formula "y" did, below its cell).
class TextChanges : public ::testing::TestWithParam<Style> {};

TEST_P(TextChanges, EverySampleDrawnIsInAChangedRectangle) {
  const Style& style = GetParam();
  for (float size : {8.f, 12.f, 16.f})
    for (int mag : {1, 3, 5}) {
      platform::Canvas canvas;
      canvas.TakeChanged();
      const platform::Font font{style.face, size, style.bold, style.italic};
      canvas.DrawText({400.5f, 300.25f}, mag, mag, 0, font, "yjgpQ(f)|_W@ｧ〆"_sj);
      const std::vector<platform::Rect> changed = canvas.TakeChanged().rects;
      int outside = 0;
      for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
          if (canvas.At(x, y) != platform::kBackground &&
              std::none_of(changed.begin(), changed.end(), [&](const platform::Rect& r) {
                return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
              }))
            ++outside;
      EXPECT_EQ(outside, 0) << "size " << size << ", magnified " << mag;
    }
}

INSTANTIATE_TEST_SUITE_P(Canvas, TextChanges, ::testing::ValuesIn(kStyles),
                         [](const auto& info) { return std::string(info.param.name); });

int Inked(const platform::Canvas& canvas) {
  int inked = 0;
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x) inked += canvas.At(x, y) != platform::kBackground;
  return inked;
}

TEST(CanvasText, GlyphsTooLargeForTheCacheAreDrawnAndErased) {
  platform::Canvas canvas;
  CairoCanvas cairo;
  const platform::Font huge{platform::Face::kTimes, 100, true, true};
  canvas.DrawText({-40.5f, 10.25f}, 12, 6, 4, huge, "Wx"_sj);
  cairo.DrawText({-40.5f, 10.25f}, 12, 6, 4, huge, "Wx"_sj);
  ASSERT_GT(Inked(canvas), 0);
  for (int y = 0; y < kCanvasHeight; y += 3)
    for (int x = 0; x < kCanvasWidth; x += 3) ASSERT_EQ(canvas.At(x, y), cairo.At(x, y)) << x << ", " << y;
  canvas.DrawText({-40.5f, 10.25f}, 12, 6, platform::kBackground, huge, "Wx"_sj);
  EXPECT_EQ(Inked(canvas), 0);
}

TEST(CanvasText, ASizeThatIsNotANumberDrawsNothingAndLaterTextsStillDraw) {
  for (float size : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    platform::Canvas canvas;
    canvas.DrawText({100, 100}, 1, 1, 0, platform::Font{platform::Face::kGothic, size}, "abc");
    EXPECT_EQ(Inked(canvas), 0) << size;
    canvas.DrawText({100, 100}, 1, 1, 0, platform::Font{platform::Face::kGothic, 16}, "abc");
    canvas.DrawLine({10, 10}, {200, 10}, 0, 3);
    EXPECT_GT(Inked(canvas), 0) << size;
  }
}

}  // namespace

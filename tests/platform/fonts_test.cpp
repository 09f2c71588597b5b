// The faces: bold kanji keep the white inside their strokes at the sizes the
// lessons draw them, and a face that cannot be found is named with its package.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/basic.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/fonts.h"
#include "platform/canvas/ink_fitting.h"
#include "platform/canvas/text_layout.h"

namespace {

using namespace eng::literals;
using platform::kSamples;

// A glyph as the window shows it: one pixel a logical unit, ink where most of its
// 3 x 3 samples are.
struct Pixels {
  int w = 0, h = 0;
  std::vector<char> ink;
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && ink[y * w + x] != 0; }
};

Pixels Draw(const std::string& cp932, int mag_x, int mag_y, float size, bool bold) {
  const platform::Font font{platform::Face::kGothic, size, bold, false};
  std::vector<platform::PlacedGlyph> glyphs;
  platform::LayOutText({0, 0}, mag_x, mag_y, font, cp932, glyphs);
  EXPECT_EQ(glyphs.size(), 1u);
  Pixels p;
  if (glyphs.empty()) return p;
  static platform::GlyphCache cache;
  const platform::GlyphCache::Image& image = cache.Get(glyphs[0]);
  const int ox = static_cast<int>(platform::GlyphCache::RoundedOrigin(glyphs[0].x));
  const int oy = static_cast<int>(platform::GlyphCache::RoundedOrigin(glyphs[0].y));
  p.w = static_cast<int>(size) * mag_x + 2;
  p.h = static_cast<int>(size) * mag_y + 2;
  std::vector<int> count(static_cast<std::size_t>(p.w * p.h), 0);
  for (const platform::GlyphCache::Run& r : image.runs)
    for (int x = r.dx0; x < r.dx1; ++x) {
      const int px = (ox + x) / kSamples + 1, py = (oy + r.dy) / kSamples + 1;
      if (px >= 0 && py >= 0 && px < p.w && py < p.h) ++count[static_cast<std::size_t>(py * p.w + px)];
    }
  p.ink.resize(count.size());
  for (std::size_t i = 0; i < count.size(); ++i) p.ink[i] = count[i] >= 5;
  return p;
}

// The share of white inside the box around the ink.
double WhiteShare(const Pixels& p) {
  int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (p.At(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  if (x1 < 0) return 1;
  int white = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) white += !p.At(x, y);
  return static_cast<double>(white) / ((x1 - x0 + 1) * (y1 - y0 + 1));
}

struct DrawnSize {
  const char* where;
  int mag_x, mag_y;
  float size;
};

// Formulas draw kanji bold in Gothic 16 at 2 x 3 (32 x 48), fraction parts in Gothic
// 11 at 3 x 3 (33 x 33); plain texts at the size in force, 16 at the least. Emboldened
// IPAGothic kept 43% to 74% of the regular glyph's white there (縦 50%, 題 43%: the
// counters fill in); a bold face keeps the white between its strokes (66% to 88%).
TEST(BoldKanji, KeepTheWhiteInsideTheirStrokes) {
  const DrawnSize sizes[] = {{"formula", 2, 3, 16}, {"fraction part", 3, 3, 11}, {"plain text", 1, 1, 16}};
  const std::string kanji[] = {"縦"_sj, "積"_sj, "題"_sj, "解"_sj, "数"_sj, "程"_sj};
  for (const DrawnSize& s : sizes) {
    for (const std::string& k : kanji) {
      const double regular = WhiteShare(Draw(k, s.mag_x, s.mag_y, s.size, false));
      const double bold = WhiteShare(Draw(k, s.mag_x, s.mag_y, s.size, true));
      std::printf("%-13s %s  white %.2f of its box, regular %.2f\n", s.where, eng::ToUtf8(k).c_str(), bold,
                  regular);
      EXPECT_GE(bold, 0.65 * regular) << s.where << " " << eng::ToUtf8(k);
    }
  }
}

TEST(FontFiles, TheFileWhereThePackagePutsItComesFirst) {
  const platform::FaceFile there{"test", "IPAGothic", "Regular", "fonts-ipafont-gothic",
                                 "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"};
  EXPECT_EQ(platform::FindFontFile(there).path, there.path);
}

TEST(FontFiles, ElsewhereFontconfigFindsTheSameFamilyAndStyle) {
  const platform::FaceFile moved{"test", "Liberation Serif", "Italic", "fonts-liberation2",
                                 "/nowhere/LiberationSerif-Italic.ttf"};
  const platform::FoundFont found = platform::FindFontFile(moved);
  EXPECT_NE(found.path.find("LiberationSerif-Italic"), std::string::npos) << found.path;
}

TEST(FontFiles, AMissingFaceIsNamedWithItsPackage) {
  // fontconfig offers some face for any name: one of another family is not taken.
  const platform::FaceFile missing{"the Gothic face", "No Such Gothic", "Regular", "fonts-no-such-gothic",
                                   "/nowhere/nosuch.ttf"};
  EXPECT_TRUE(platform::FindFontFile(missing).path.empty());
  const std::string message = platform::MissingFontMessage(missing);
  for (const char* part : {"No Such Gothic Regular", "the Gothic face", "/nowhere/nosuch.ttf", "fonts-no-such-gothic"})
    EXPECT_NE(message.find(part), std::string::npos) << message;
}

// A program drawing texts at ever new sizes (an animation growing a caption) fits each
// glyph anew at each size: the fits kept stay bounded, and a glyph fitted again after
// they start afresh lands where it did.
TEST(FittedInks, StayBoundedAndGiveTheSamePlacesAfterStartingAfresh) {
  const platform::Font font{platform::Face::kGothic, 16, false, false};
  std::vector<platform::PlacedGlyph> before, after, glyphs;
  platform::LayOutText({10, 10}, 2, 2, font, "x"_sj, before);
  std::size_t most = 0;
  for (std::size_t k = 0; k < platform::kMaxFittedInks + 100; ++k) {
    const platform::Font growing{platform::Face::kGothic, 10 + 0.001f * static_cast<float>(k), false, false};
    glyphs.clear();
    platform::LayOutText({10, 10}, 1, 1, growing, "x"_sj, glyphs);
    most = std::max(most, platform::FittedInkCount());
  }
  EXPECT_LE(most, platform::kMaxFittedInks);
  EXPECT_LT(platform::FittedInkCount(), platform::kMaxFittedInks);  // it started afresh
  platform::LayOutText({10, 10}, 2, 2, font, "x"_sj, after);
  ASSERT_EQ(before.size(), 1u);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].em_x, before[0].em_x);
  EXPECT_EQ(after[0].em_y, before[0].em_y);
  EXPECT_EQ(after[0].x, before[0].x);
  EXPECT_EQ(after[0].y, before[0].y);
}

}  // namespace

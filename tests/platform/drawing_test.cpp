// The drawing operations on the headless host's canvas: reference pictures, erasing
// by drawing again in the background colour, the glyph cells of the layout rule, and
// the error screen's fallback face.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "engine/engine.h"
#include "platform/canvas/palette.h"
#include "tests/support/image_compare.h"

namespace {

using namespace eng;
using namespace eng::literals;
using platform::kCanvasHeight;
using platform::kCanvasWidth;
using platform::kSamples;
using testing_support::HeadlessFixture;

struct ReferenceCase {
  const char* name;
  testing_support::ImageTolerance tolerance;
  std::function<void()> draw;
};

const ReferenceCase kReferenceCases[] = {
    {"lines", testing_support::kExact,
     [] {
       for (int w = 1; w <= 8; ++w) {
         FE_S_SETDRAWWIDTH(w);
         S_PsLINE(40, 20 + 40 * w, 0, 400, 20 + 40 * w, 0, 0);      // horizontal
         S_PsLINE(440 + 40 * w, 40, 0, 440 + 40 * w, 360, 4, 0);    // vertical
         S_PsLINE(800, 40 + 30 * w, 1, 300, 60 + 10 * w, w % 16, 0);  // step: offsets
       }
       FE_S_SETDRAWWIDTH(8);
       S_PsLINE(1200, 100, 0, 1200, 100, 5, 0);  // a zero-length line is a round dot
     }},
    {"boxes", testing_support::kExact,
     [] {
       FE_S_SETDRAWWIDTH(1);
       S_PsLINE(40, 40, 0, 240, 140, 0, 1);
       FE_S_SETDRAWWIDTH(3);
       S_PsLINE(300, 40, 0, 500, 140, 3, 1);
       S_PsLINE(560, 40, 1, 200, 100, 13, 2, 4);  // the key prompt's box
       S_PsLINE(820, 40, 0, 1020, 140, 12, 2);    // filled in its own colour
       S_PsLINE(22, 200, 1, 1320, 400, 15, 2, 10);  // the menu panel
       FE_S_SETDRAWWIDTH(8);
       S_PsLINE(100, 300, 0, 400, 500, 0, 1);
     }},
    {"circles", testing_support::kExact,
     [] {
       FE_S_SETDRAWWIDTH(1);
       S_PsCIRCLE(100, 100, 50, 0, 0, 0, 0, 0);
       FE_S_SETDRAWWIDTH(3);
       S_PsCIRCLE(250, 100, 50, 4, 0, 0.25f, 0, 0);      // a quarter, clockwise from the right
       S_PsCIRCLE(400, 100, 50, 3, 0.75f, 0.25f, 0, 0);  // through 1 = 0
       S_PsCIRCLE(550, 100, 6, 13, 0, 0, 1, 4);          // a filled dot
       S_PsCIRCLE(700, 100, 50, 0, 0.5f, 0.75f, 1, 14);  // a filled sector
       FE_S_SETDRAWWIDTH(8);
       S_PsCIRCLE(900, 300, 120, 5, 0, 0, 0, 0);
     }},
    {"polygons", testing_support::kExact,
     [] {
       FE_S_SETDRAWWIDTH(3);
       S_PsCONNECT(13, {{40, 400}, {200, 100}, {360, 400}}, 0, 0);
       S_PsCONNECT(15, {{400, 400}, {560, 100}, {720, 400}, {400, 400}}, 3, 12);
       FE_S_SETDRAWWIDTH(6);
       S_PsCONNECT(13, {{800, 100}, {1000, 300}, {1200, 100}, {1000, 500}, {800, 100}}, 7, 0);
     }},
    {"texts", testing_support::kWithText,
     [] {
       S_PsSYMBOL40(20, 20, 1, 1, 0, "何かキーを押して下さい。①②⑪ｶﾀｶﾅ abc 123"_sj);
       S_PsSYMBOL40(20, 60, 2, 3, 3, "２×３倍の文字 x+1"_sj);
       S_PsSYMBOL40(20, 140, 6, 3, 4, "６×３"_sj);
       S_PsSYMBOL40(20, 220, 12, 5, 5, "12×5"_sj);
       FE_S_SETFONTBOLD(-1);
       S_PsSYMBOL40(700, 20, 1, 1, 0, "太字の文字 Bold 16"_sj);
       FE_S_SETFONTITALIC(-1);
       S_PsSYMBOL40(700, 60, 2, 3, 13, "太字斜体 ax"_sj);
       FE_S_SETFONTBOLD(0);
       FE_S_SETFONTNAME("Times New Roman");
       S_PsSYMBOL40(700, 140, 2, 3, 0, "axc+bx=0 かな"_sj);  // kana from the Gothic face
       FE_S_SETFONTITALIC(0);
       FE_S_SETFONTSIZE(30);
       S_PsSYMBOL40(700, 220, 1, 1, 0, "Times 30 (x)"_sj);
       FE_S_SETFONTNAME("MT Extra");
       S_PsSYMBOL40(1000, 220, 2, 2, 3, "l");
       FE_S_SETFONTNAME("ｺﾞｼｯｸ"_sj);
       FE_S_SETFONTSIZE(0.8f * 26);
       S_PsSYMBOL40(20, 480, 1, 1, 0, "小さな文字 0.8×26"_sj);
       FE_S_SETFONTSIZE(8);
       S_PsSYMBOL40(20, 520, 1, 1, 0, "大きさ８の文字"_sj);
     }},
};

class ReferencePictures : public HeadlessFixture,
                          public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferencePictures, MatchTheCommittedPicture) {
  GetParam().draw();
  EXPECT_TRUE(testing_support::MatchesReference(
      screen, std::string("platform/reference/") + GetParam().name, GetParam().tolerance));
}

INSTANTIATE_TEST_SUITE_P(Drawing, ReferencePictures, ::testing::ValuesIn(kReferenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- erasing by drawing again in the background colour ----------------------

struct EraseCase {
  const char* name;
  std::function<void(int colour)> draw;
};

const EraseCase kEraseCases[] = {
    {"text", [](int c) { S_PsSYMBOL40(101.3f, 77.6f, 2, 3, c, "x^2=4 の解 ①ｶﾅ"_sj); }},
    {"bold_italic_times_text",
     [](int c) {
       FE_S_SETFONTNAME("Times New Roman");
       FE_S_SETFONTBOLD(-1);
       FE_S_SETFONTITALIC(-1);
       S_PsSYMBOL40(300.5f, 400.25f, 6, 3, c, "axc かな"_sj);
     }},
    {"line", [](int c) { S_PsLINE(13.7f, 700.2f, 0, 1330.1f, 3.9f, c, 0); }},
    {"wide_line",
     [](int c) {
       FE_S_SETDRAWWIDTH(8);
       S_PsLINE(400, 100, 1, 333.3f, 211.1f, c, 0);
     }},
    {"dot", [](int c) { S_PsCIRCLE(640.4f, 360.6f, 6, c, 0, 0, 1, c); }},
    {"arc", [](int c) { S_PsCIRCLE(640.4f, 360.6f, 100.7f, c, 0.1f, 0.85f, 0, 0); }},
    {"polygon",
     [](int c) { S_PsCONNECT(15, {{100.5f, 600}, {520.2f, 120.7f}, {900, 650.1f}, {100.5f, 600}}, c, c); }},
    {"box", [](int c) { S_PsLINE(96, 657, 0, 400, 693, c, 2, c); }},
};

class EraseByRedraw : public HeadlessFixture, public ::testing::TestWithParam<EraseCase> {};

TEST_P(EraseByRedraw, LeavesExactlyTheEmptyBackground) {
  for (int colour : {0, 3, 5, 13}) {
    S_PsCLS();
    GetParam().draw(colour);
    platform::Canvas& canvas = screen.canvas();
    int inked = 0;
    for (int y = 0; y < kCanvasHeight; y += 1)
      for (int x = 0; x < kCanvasWidth; ++x) inked += canvas.At(x, y) != platform::kBackground;
    ASSERT_GT(inked, 0) << "nothing was drawn in colour " << colour;
    GetParam().draw(platform::kBackground);
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x)
        ASSERT_EQ(canvas.At(x, y), platform::kBackground)
            << "sample (" << x << ", " << y << ") left after erasing, colour " << colour;
    // And the picture shown is the plain background too.
    const platform::Picture& picture = screen.Present();
    for (int y = 0; y < platform::kLogicalHeight; ++y)
      for (int x = 0; x < platform::kLogicalWidth; ++x) ASSERT_EQ(picture.At(x, y), 0xFFFFFFu);
  }
}

INSTANTIATE_TEST_SUITE_P(Drawing, EraseByRedraw, ::testing::ValuesIn(kEraseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A clear sets back only the samples drawn since the last one: whatever was drawn, with
// presents in between or not, and up to the canvas's edges (its width is no whole
// number of the tiles it keeps track by), nothing of it may stay.
class ClearAfterDrawing : public HeadlessFixture, public ::testing::TestWithParam<EraseCase> {
 protected:
  void ExpectEmptyPage(const char* when) {
    platform::Canvas& canvas = screen.canvas();
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x)
        ASSERT_EQ(canvas.At(x, y), platform::kBackground) << "sample (" << x << ", " << y << ") left " << when;
    const platform::Picture& picture = screen.Present();
    for (int y = 0; y < platform::kLogicalHeight; ++y)
      for (int x = 0; x < platform::kLogicalWidth; ++x)
        ASSERT_EQ(picture.At(x, y), 0xFFFFFFu) << "pixel (" << x << ", " << y << ") left " << when;
  }
};

TEST_P(ClearAfterDrawing, LeavesExactlyTheEmptyBackground) {
  GetParam().draw(3);
  S_PsCLS();
  ExpectEmptyPage("by a clear before any present");
  GetParam().draw(5);
  screen.Present();
  FE_S_SETDRAWWIDTH(1);
  S_PsLINE(0, 0, 0, 1349, 0, 13, 0);  // drawn after the present: taken by no present yet
  S_PsCLS();
  S_PsCLS();  // twice: the second has nothing to set back
  ExpectEmptyPage("by a clear after a present");
}

const EraseCase kEdgeCases[] = {
    {"corners",
     [](int c) {
       FE_S_SETDRAWWIDTH(8);
       S_PsLINE(0, 0, 0, 1349, 719, c, 0);
       S_PsLINE(1349, 0, 0, 0, 719, c, 0);
     }},
    {"off_the_page",
     [](int c) {
       S_PsCIRCLE(1340, 710, 300, c, 0, 0, 1, c);
       S_PsLINE(-50, -50, 0, 1400, 800, c, 2, c);
     }},
    {"text_at_the_edges",
     [](int c) {
       S_PsSYMBOL40(1330, 700, 3, 3, c, "漢字 abc"_sj);
       S_PsSYMBOL40(-20, -10, 2, 2, c, "漢字"_sj);
     }},
};
INSTANTIATE_TEST_SUITE_P(Drawing, ClearAfterDrawing,
                         ::testing::ValuesIn([] {
                           std::vector<EraseCase> cases(std::begin(kEraseCases), std::end(kEraseCases));
                           cases.insert(cases.end(), std::begin(kEdgeCases), std::end(kEdgeCases));
                           return cases;
                         }()),
                         [](const auto& info) { return std::string(info.param.name); });

// A clear leaves the old page's samples to be set back where the new page's drawing
// reaches them, row by row of texts and lines; whatever the old page was, the new one
// must come out exactly as on an empty canvas, in the samples and in the picture.
class DrawAfterClear : public HeadlessFixture, public ::testing::TestWithParam<EraseCase> {
 protected:
  static void NewPage() {
    FE_S_SETFONTNAME("ｺﾞｼｯｸ"_sj);
    FE_S_SETFONTBOLD(0);
    FE_S_SETFONTITALIC(0);
    FE_S_SETFONTSIZE(16);
    FE_S_SETDRAWWIDTH(3);
    S_PsSYMBOL40(90, 70, 1, 1, 0, "x+ﾀ5/6ﾀ=@#ﾀ13/36ﾀﾝ の解"_sj);  // a text row over the old one
    S_PsLINE(100, 100, 0, 180, 100, 4, 0);                       // a short bar: a stroke stamp
    S_PsSYMBOL40(300, 395, 2, 2, 5, "①②③ abc"_sj);               // rows in the middle
    S_PsCIRCLE(640, 360, 40, 13, 0, 0, 0, 0);                    // drawn by Cairo
    S_PsSYMBOL40(1300, 690, 1, 1, 3, "端"_sj);                   // at the bottom edge
  }
  struct Shot {
    std::vector<int> samples;
    std::vector<std::uint32_t> pixels;
  };
  Shot Take() {
    Shot shot;
    const platform::Picture& picture = screen.Present();
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) shot.samples.push_back(screen.canvas().At(x, y));
    for (int y = 0; y < platform::kLogicalHeight; ++y)
      for (int x = 0; x < platform::kLogicalWidth; ++x) shot.pixels.push_back(picture.At(x, y));
    return shot;
  }
  static void ExpectSame(const Shot& got, const Shot& want, const char* when) {
    for (std::size_t i = 0; i < want.samples.size(); ++i)
      ASSERT_EQ(got.samples[i], want.samples[i])
          << "sample (" << i % kCanvasWidth << ", " << i / kCanvasWidth << ") " << when;
    for (std::size_t i = 0; i < want.pixels.size(); ++i)
      ASSERT_EQ(got.pixels[i], want.pixels[i])
          << "pixel (" << i % platform::kLogicalWidth << ", " << i / platform::kLogicalWidth << ") " << when;
  }
};

TEST_P(DrawAfterClear, GivesThePageOfAnEmptyCanvas) {
  S_PsCLS();
  NewPage();
  const Shot want = Take();
  S_PsCLS();
  GetParam().draw(3);
  S_PsCLS();
  NewPage();
  ExpectSame(Take(), want, "with no present between the old page and the clear");
  S_PsCLS();
  GetParam().draw(3);
  screen.Present();
  S_PsCLS();
  NewPage();
  ExpectSame(Take(), want, "after the old page was presented");
}

INSTANTIATE_TEST_SUITE_P(Drawing, DrawAfterClear,
                         ::testing::ValuesIn([] {
                           std::vector<EraseCase> cases(std::begin(kEraseCases), std::end(kEraseCases));
                           cases.insert(cases.end(), std::begin(kEdgeCases), std::end(kEdgeCases));
                           return cases;
                         }()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the canvas itself ------------------------------------------------------

class CanvasTest : public HeadlessFixture, public ::testing::Test {
 protected:
  // The bounding box of the samples not in the background, in samples.
  platform::Rect Ink() {
    platform::Rect r{kCanvasWidth, kCanvasHeight, 0, 0};
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x)
        if (screen.canvas().At(x, y) != platform::kBackground) {
          r.x0 = std::min(r.x0, x);
          r.y0 = std::min(r.y0, y);
          r.x1 = std::max(r.x1, x + 1);
          r.y1 = std::max(r.y1, y + 1);
        }
    return r;
  }
};

TEST_F(CanvasTest, EveryColourIsStoredAsItsPaletteIndex) {
  for (int c = 0; c < 16; ++c) S_PsLINE(10 + 80 * c, 10, 1, 60, 60, c, 2);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(screen.canvas().At((40 + 80 * c) * kSamples, 40 * kSamples), c);
  const platform::Picture& picture = screen.Present();
  for (int c = 0; c < 16; ++c) {
    const platform::Rgb& rgb = platform::kPalette[static_cast<std::size_t>(c)];
    EXPECT_EQ(picture.At(40 + 80 * c, 40), (rgb.r << 16u) | (rgb.g << 8u) | rgb.b) << "colour " << c;
  }
}

TEST_F(CanvasTest, FilledBoxCoversItsCornerPixelsExactly) {
  FE_S_SETDRAWWIDTH(1);
  S_PsLINE(100, 50, 0, 199, 79, 0, 2, 0);
  platform::Rect ink = Ink();
  EXPECT_EQ(ink.x0, 100 * kSamples);
  EXPECT_EQ(ink.x1, 200 * kSamples);
  EXPECT_EQ(ink.y0, 50 * kSamples);
  EXPECT_EQ(ink.y1, 80 * kSamples);
  const platform::Picture& picture = screen.Present();
  EXPECT_EQ(picture.At(100, 50), 0u);
  EXPECT_EQ(picture.At(199, 79), 0u);
  EXPECT_EQ(picture.At(99, 50), 0xFFFFFFu);
  EXPECT_EQ(picture.At(200, 80), 0xFFFFFFu);
}

TEST_F(CanvasTest, DoubleByteGlyphsFillTheirCellsAndSingleByteOnesHalf) {
  // The full block and "|" reach the edges of their cells; nothing leaves the cell.
  struct Case {
    const char* text;
    int mag_x, mag_y;
    float cell_w, cell_h;
  } cases[] = {{"■", 1, 1, 16, 16}, {"■", 2, 3, 32, 48}, {"■", 12, 5, 192, 80}, {"W", 6, 3, 48, 48}};
  for (const Case& c : cases) {
    S_PsCLS();
    S_PsSYMBOL40(100, 100, c.mag_x, c.mag_y, 0, ToCp932(c.text));
    platform::Rect ink = Ink();
    SCOPED_TRACE(c.text);
    EXPECT_GE(ink.x0, 100 * kSamples);
    EXPECT_LE(ink.x1, static_cast<int>((100 + c.cell_w) * kSamples));
    EXPECT_GE(ink.y0, 100 * kSamples);
    EXPECT_LE(ink.y1, static_cast<int>((100 + c.cell_h) * kSamples));
    // and fills most of it
    EXPECT_GT(ink.x1 - ink.x0, static_cast<int>(c.cell_w * kSamples * 0.6f));
  }
}

TEST_F(CanvasTest, TextsMeasuredOffThePageChangeNothing) {
  screen.canvas().TakeChanged();
  S_PsSYMBOL40(100, 1800, 12, 5, 0, "測る文字"_sj);
  EXPECT_FALSE(screen.canvas().HasChanges());
  EXPECT_EQ(Ink().x1, 0);
}

TEST_F(CanvasTest, MtExtraDrawsTheScriptLNotTheLetter) {
  auto samples = [&](const char* face) {
    S_PsCLS();
    FE_S_SETFONTNAME(face);
    S_PsSYMBOL40(100, 100, 4, 4, 0, "l");
    std::vector<int> inked;
    for (int y = 90 * kSamples; y < 170 * kSamples; ++y)
      for (int x = 90 * kSamples; x < 140 * kSamples; ++x)
        if (screen.canvas().At(x, y) != platform::kBackground) inked.push_back(y * kCanvasWidth + x);
    return inked;
  };
  std::vector<int> script = samples("MT Extra");
  std::vector<int> letter = samples("Times New Roman");
  EXPECT_FALSE(script.empty());
  EXPECT_NE(script, letter);
}

// The error screen draws in the face in force. A failure inside a Times New Roman text
// must still show its Japanese message: the Gothic face stands in for missing glyphs.
void FailInsideTimesText() {
  FE_S_SETFONTNAME("Times New Roman");
  FE_S_SETFONTITALIC(-1);
  S_PsSYMBOL40(44, 100, 2, 3, 0, "ax");
  T_A(-1) = 0;  // a bad index
}

TEST_F(CanvasTest, ErrorScreenMessageShowsAfterAFailureInATimesText) {
  int status = -1;
  try {
    StartProgram("Test", FailInsideTimesText);
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  EXPECT_EQ(status, platform::kStatusErrorScreen);
  EXPECT_TRUE(screen.on_error_screen());
  // Every double-byte cell of the message holds ink; the line and code before it are
  // single-byte, half a cell each.
  const platform::Picture& picture = screen.Present();
  const int message_chars =
      static_cast<int>(S_PfKLEN("エラーが発生しました。マウスで×をクリックして下さい。"_sj));
  int x = 288 + 8 * static_cast<int>((S_PfSTR244(A) + "," + S_PfSTR244(B)).size());
  for (int k = 0; k < message_chars; ++k, x += 16) {
    int ink = 0;
    for (int y = 432; y < 448; ++y)
      for (int dx = 0; dx < 16; ++dx) ink += picture.At(x + dx, y) != 0xFFFFFFu;
    EXPECT_GT(ink, 10) << "cell " << k << " of the message is empty";
  }
}

}  // namespace

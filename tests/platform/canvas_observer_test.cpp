// The canvas's observer: told exactly the samples each drawing operation wrote, and
// attaching one changes nothing of what is drawn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/palette.h"

namespace {

using platform::Canvas;
using platform::CanvasObserver;
using platform::kCanvasHeight;
using platform::kCanvasWidth;

// Paints what it is told on a picture of its own, as the canvas should have.
class Replica : public CanvasObserver {
 public:
  // Starts as a row-major grid of background samples, indexed y * kCanvasWidth + x as At reads it,
  // so the comparison only holds if a fresh canvas also starts all background.
  Replica() : samples_(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight, platform::kBackground) {}
  int At(int x, int y) const { return samples_[static_cast<std::size_t>(y) * kCanvasWidth + x]; }
  std::vector<std::string> events;

  void OnClear() override {
    std::fill(samples_.begin(), samples_.end(), platform::kBackground);
    events.push_back("clear");
  }
  // Only records the call: the text's samples reach the replica through the OnGlyph calls that
  // follow it.
  void OnText(platform::Pt, int, int, int colour, const platform::Font&, const std::string& text) override {
    events.push_back("text " + text + " " + std::to_string(colour));
  }
  // Each run paints row gy + dy from gx + dx0 up to, but not including, gx + dx1; for example dx0
  // = 2, dx1 = 5, dy = 1 at glyph origin (10, 20) sets (12, 21), (13, 21) and (14, 21).
  void OnGlyph(int colour, int gx, int gy, const platform::GlyphCache::Image& image) override {
    for (const auto& r : image.runs)
      for (int x = gx + r.dx0; x < gx + r.dx1; ++x) Set(x, gy + r.dy, colour);
    events.push_back("glyph");
  }
  // Scans only the bounds rectangle of the mask, reading it with its own stride; every nonzero
  // mask sample takes the ink's colour, and the event names the pass so the order test can tell
  // fill from outline.
  void OnShape(const ShapeInk& ink) override {
    for (int y = ink.bounds.y0; y < ink.bounds.y1; ++y)
      for (int x = ink.bounds.x0; x < ink.bounds.x1; ++x)
        if (ink.mask[static_cast<std::size_t>(y) * ink.stride + x] != 0) Set(x, y, ink.colour);
    events.push_back(std::string(ink.fill ? "fill " : "outline ") + std::to_string(ink.colour));
  }

 private:
  // Drops samples off the page, such as the line running to (1500, 900) or text at y 1800, instead
  // of writing outside the vector.
  void Set(int x, int y, int colour) {
    if (x >= 0 && y >= 0 && x < kCanvasWidth && y < kCanvasHeight)
      samples_[static_cast<std::size_t>(y) * kCanvasWidth + x] = static_cast<std::uint8_t>(colour);
  }
  std::vector<std::uint8_t> samples_;
};

struct DrawCase {
  const char* name;
  std::function<void(Canvas&)> draw;
};

const platform::Font kGothic{platform::Face::kGothic, 16, false, false};
const platform::Font kItalic{platform::Face::kTimes, 8, false, true};

// Each case mixes colours, widths and positions, including ink partly or wholly off the page.
const DrawCase kCases[] = {
    {"lines of every width, off the page too",
     [](Canvas& c) {
       for (int w = 1; w <= 8; ++w) c.DrawLine({40.5f, 20.0f + 40 * w}, {400, 60.0f + 30 * w}, w, w);
       c.DrawLine({1300, 700}, {1500, 900}, 3, 5);
     }},
    {"boxes framed and filled",
     [](Canvas& c) {
       c.DrawBox({40, 40}, {240, 140}, 0, 1, false, 0);
       c.DrawBox({96, 657}, {400, 693}, 13, 3, true, 4);
       c.DrawBox({300, 300}, {340, 320}, 3, 2, true, 3);
     }},
    {"circles, arcs, sectors and dots",
     [](Canvas& c) {
       c.DrawCircle({100, 100}, 50, 0, 1, 0, 0, false, 0);
       c.DrawCircle({250, 100}, 50, 4, 3, 0, 0.25f, false, 0);
       c.DrawCircle({550, 100}, 4, 5, 1, 0, 0, true, 5);
       c.DrawCircle({700, 100}, 50, 0, 2, 0.5f, 0.75f, true, 14);
     }},
    {"polygons open and filled",
     [](Canvas& c) {
       c.DrawPolygon({{100, 400}, {300, 420}, {200, 600}}, 6, 3, true, 13);
       c.DrawPolygon({{400, 400}, {500, 450}, {420, 600}, {600, 620}}, 2, 5, false, 0);
     }},
    {"texts, over a fill and erased again",
     [](Canvas& c) {
       c.DrawBox({40, 40}, {600, 200}, 13, 2, true, 4);
       c.DrawText({60, 60}, 1, 1, 9, kGothic, "\x89\xbd\x82\xa9 abc");  // 何か abc
       c.DrawText({60, 120}, 10, 7, 0, kItalic, "x");
       c.DrawText({60, 60}, 1, 1, 15, kGothic, "\x89\xbd");
       c.DrawText({60, 1800}, 1, 1, 0, kGothic, "abc");  // wholly off the page
     }},
};

class CanvasObserverTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(CanvasObserverTest, IsToldExactlyWhatWasDrawnAndChangesNothing) {
  auto watched = std::make_unique<Canvas>();
  auto plain = std::make_unique<Canvas>();
  Replica replica;
  watched->SetObserver(&replica);
  GetParam().draw(*watched);
  GetParam().draw(*plain);
  // differing counts samples the replica got wrong; unlike_plain counts samples where watching
  // altered the drawing itself.
  int differing = 0, unlike_plain = 0;
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x) {
      differing += watched->At(x, y) != replica.At(x, y);
      unlike_plain += watched->At(x, y) != plain->At(x, y);
    }
  EXPECT_EQ(differing, 0) << "samples the observer was not told of, or told wrongly";
  EXPECT_EQ(unlike_plain, 0) << "samples the observer changed";
  // Detaches before the scope ends, since replica is declared after watched and is destroyed
  // first.
  watched->SetObserver(nullptr);
}

// Names instances by index because the case descriptions contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(Operations, CanvasObserverTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CanvasObserver, HearsTheTextBeforeItsGlyphsAndEachPassOfAFigure) {
  Canvas canvas;
  Replica replica;
  canvas.SetObserver(&replica);
  canvas.DrawText({10, 10}, 1, 1, 0, kGothic, "a b");
  canvas.DrawBox({10, 40}, {50, 60}, 13, 2, true, 4);
  canvas.Clear();
  // Each text is heard before its glyphs, and "a b" yields two glyph events, none for the space; a
  // filled box reports its fill pass before its outline.
  const std::vector<std::string> expected = {"text a b 0", "glyph", "glyph", "fill 4", "outline 13", "clear"};
  EXPECT_EQ(replica.events, expected);
  canvas.SetObserver(nullptr);
  // With the observer detached, the line must add no event to those already recorded.
  canvas.DrawLine({0, 0}, {100, 100}, 0, 3);  // no observer: nothing told, nothing kept
  EXPECT_EQ(replica.events.size(), expected.size());
}

}  // namespace

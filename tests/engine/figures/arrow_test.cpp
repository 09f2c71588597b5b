// Arrows with open heads.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;

// Arrow draws from (ZX0, ZY0) to (ZX, ZY). MUKI -1 puts the head on the first end, YA 2 asks for a
// second head, NAGASA is the head length, and colour 7 is the stroke colour.
class ArrowTest : public FigureTest {
 protected:
  void Arrow(Num x0, Num y0, Num x, Num y, Num muki, Num ya, Num head) {
    ZX0 = x0, ZY0 = y0, ZX = x, ZY = y;
    MUKI = muki, YA = ya, NAGASA = head, CCC2 = 7;
    DrawArrow();
  }
  // Lines drawn: shaft, stroke, stroke (and again for a second head).
  void ExpectHead(std::size_t first, platform::Pt from1, platform::Pt from2, platform::Pt tip) {
    auto lines = Lines();
    ASSERT_GE(lines.size(), first + 2);
    EXPECT_AT(lines[first].points[0], from1.x, from1.y, 0.01);
    EXPECT_AT(lines[first].points[1], tip.x, tip.y, 0.01);
    EXPECT_AT(lines[first + 1].points[0], from2.x, from2.y, 0.01);
    EXPECT_AT(lines[first + 1].points[1], tip.x, tip.y, 0.01);
  }
};

// The head's strokes start 16 back from the tip along the shaft and 8 to either side: (184, 108)
// and (184, 92). Afterwards ZX0/ZY0 hold the tip, ZX/ZY the tail, ZX1..ZY2 the stroke starts, and
// D the shaft length, 100. MUKI is reset to 0.
TEST_F(ArrowTest, HeadOnTheSecondEnd) {
  Arrow(100, 100, 200, 100, 0, 0, 16);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_AT(lines[0].points[0], 100, 100, 0);
  EXPECT_AT(lines[0].points[1], 200, 100, 0);
  ExpectHead(1, {184, 108}, {184, 92}, {200, 100});
  EXPECT_EQ(ZX0, 200);
  EXPECT_EQ(ZY0, 100);
  EXPECT_EQ(ZX, 100);
  EXPECT_EQ(ZY, 100);
  EXPECT_EQ(ZX1, 184);
  EXPECT_EQ(ZY1, 108);
  EXPECT_EQ(ZX2, 184);
  EXPECT_EQ(ZY2, 92);
  EXPECT_EQ(D, 100);
  EXPECT_EQ(MUKI, 0);
  for (const auto& l : lines) EXPECT_EQ(l.colour, 7);
}

// With the head on the first end, the end points come back unswapped.
TEST_F(ArrowTest, HeadOnTheFirstEnd) {
  Arrow(100, 100, 200, 100, -1, 0, 16);
  ExpectHead(1, {116, 92}, {116, 108}, {100, 100});
  EXPECT_EQ(ZX0, 100);
  EXPECT_EQ(ZX, 200);
  EXPECT_EQ(MUKI, 0);
}

// The second head redraws the shaft and then adds the strokes at (200, 100), six lines in all. YA
// and MUKI are reset.
TEST_F(ArrowTest, TwoHeads) {
  Arrow(100, 100, 200, 100, -1, 2, 16);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  ExpectHead(1, {116, 92}, {116, 108}, {100, 100});
  EXPECT_AT(lines[3].points[1], 200, 100, 0);  // the shaft again
  ExpectHead(4, {184, 108}, {184, 92}, {200, 100});
  EXPECT_EQ(ZX0, 200);
  EXPECT_EQ(ZX, 100);
  EXPECT_EQ(YA, 0);
  EXPECT_EQ(MUKI, 0);
}

TEST_F(ArrowTest, TwoHeadsWhateverTheFirstEndChoice) {
  // With MUKI other than -1 the first head goes on the second end and the second on
  // the first: both ends still get one.
  Arrow(100, 100, 200, 100, 0, 2, 16);
  ASSERT_EQ(Lines().size(), 6u);
  ExpectHead(1, {184, 108}, {184, 92}, {200, 100});
  ExpectHead(4, {116, 92}, {116, 108}, {100, 100});
  // Here the ends come back in their given order.
  EXPECT_EQ(ZX0, 100);
  EXPECT_EQ(ZX, 200);
  EXPECT_EQ(YA, 0);
}

// From (0, 0) to (30, 40) the shaft is 50 long with unit (0.6, 0.8). Stepping back 10 gives (24,
// 32), and moving ±5 across it, (∓4, ±3), gives (20, 35) and (28, 29).
TEST_F(ArrowTest, HeadKeepsItsProportionsInAnyDirection) {
  Arrow(100, 100, 100, 200, 0, 0, 8);
  ExpectHead(1, {96, 192}, {104, 192}, {100, 200});
  host.calls.clear();
  Arrow(0, 0, 30, 40, 0, 0, 10);
  ExpectHead(1, {20, 35}, {28, 29}, {30, 40});
}

// Only YA 2 adds a second head. YA 1 draws one head and stays 1.
TEST_F(ArrowTest, OtherSecondHeadValuesStay) {
  Arrow(100, 100, 200, 100, -1, 1, 16);
  EXPECT_EQ(Lines().size(), 3u);
  EXPECT_EQ(YA, 1);
}

// A zero-length shaft is still drawn, and then error code 11 is raised before any head is drawn.
TEST_F(ArrowTest, ArrowOfNoLengthIsAnErrorAfterItsShaft) {
  EXPECT_EQ(ErrorCodeOf([&] { Arrow(100, 100, 100, 100, 0, 0, 16); }), 11);
  EXPECT_EQ(Lines().size(), 1u);
}

}  // namespace

// Tick marks across a segment and parallel chevrons along it.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;

class SegmentMarksTest : public FigureTest {
 protected:
  // AX/AY is the first end and BX/BY the second; the direction from A to B orients every mark.
  void Segment(Num ax, Num ay, Num bx, Num by) { AX = ax, AY = ay, BX = bx, BY = by; }
  // HONSU is the tick count, AIDA the spacing, ITI a shift along the segment and NAGASA the
  // half-length across it; colour 9 checks that CCC2 reaches the lines.
  void Ticks(Num count, Num spacing, Num shift, Num half_length = 8) {
    HONSU = count, AIDA = spacing, ITI = shift, NAGASA = half_length, CCC2 = 9;
    DrawTickMarks();
  }
  // The x of each tick on the horizontal segment from (100, 200) to (300, 200).
  std::vector<float> TickXs() const {
    std::vector<float> xs;
    // The first end's x is enough here only because the test segment is horizontal, so both ends
    // of each tick share that x.
    for (const auto& l : Lines()) xs.push_back(l.points[0].x);
    return xs;
  }
};

// Tick k is placed at midpoint + k * spacing + shift along the segment: 200 + 8 - 10 = 198 and 200
// + 16 - 10 = 206, each reaching 8 above and below y = 200. AIDA is then rewritten to spacing *
// (count + 1) = 8 * 3 = 24.
TEST_F(SegmentMarksTest, LessonTicksStandAcrossTheSegment) {
  Segment(100, 200, 300, 200);
  FE_S_SETDRAWWIDTH(5);
  Ticks(2, 8, -10);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_AT(lines[0].points[0], 198, 192, 0.001);
  EXPECT_AT(lines[0].points[1], 198, 208, 0.001);
  EXPECT_AT(lines[1].points[0], 206, 192, 0.001);
  EXPECT_AT(lines[1].points[1], 206, 208, 0.001);
  EXPECT_EQ(lines[0].colour, 9);
  EXPECT_EQ(lines[0].width, 5);
  EXPECT_EQ(AIDA, 24);
  EXPECT_EQ(ITI, -10);
  EXPECT_EQ(NAGASA, 8);
}

// Counts below 0 or above 6 are replaced by 1 and written back; counts from 0 to 6 stay as given
// and draw their whole part, with at least one tick, so 2.7 draws 2 ticks and 0 draws 1.
TEST_F(SegmentMarksTest, CountRule) {
  struct Case {
    Num given;
    std::size_t ticks;
    Num left;
  } cases[] = {{0, 1, 0}, {-2, 1, 1}, {7, 1, 1}, {2.7f, 2, 2.7f}, {0.5f, 1, 0.5f}, {6, 6, 6}};
  for (const Case& c : cases) {
    host.calls.clear();
    Segment(100, 200, 300, 200);
    Ticks(c.given, 8, 0);
    EXPECT_EQ(Lines().size(), c.ticks) << c.given;
    EXPECT_EQ(HONSU, c.left) << c.given;
  }
}

// A spacing of 0 or above 30 falls back to 8, while -5 steps toward A; whichever spacing is used,
// AIDA becomes that spacing times 3 for two ticks.
TEST_F(SegmentMarksTest, SpacingRuleAndWriteBack) {
  struct Case {
    Num given;
    std::vector<float> xs;
    Num left;
  } cases[] = {
      {0, {208, 216}, 24},
      {31, {208, 216}, 24},
      {30, {230, 260}, 90},
      {-5, {195, 190}, -15},  // runs back toward the first end
  };
  for (const Case& c : cases) {
    host.calls.clear();
    Segment(100, 200, 300, 200);
    Ticks(2, c.given, 0);
    EXPECT_EQ(TickXs(), c.xs) << c.given;
    EXPECT_EQ(AIDA, c.left) << c.given;
  }
}

// The rewritten AIDA of 24 is used as the spacing on the next call (224, 248), while 40 is above
// 30 and falls back to 8, giving 208.
TEST_F(SegmentMarksTest, SpacingCarriesIntoTheNextCall) {
  Segment(100, 200, 300, 200);
  Ticks(2, 8, 0);
  host.calls.clear();
  HONSU = 2;
  DrawTickMarks();
  EXPECT_EQ(TickXs(), (std::vector<float>{224, 248}));
  Ticks(4, 8, 0);
  EXPECT_EQ(AIDA, 40);
  host.calls.clear();
  HONSU = 1;
  DrawTickMarks();
  EXPECT_EQ(TickXs(), (std::vector<float>{208}));
}

// On the segment from (100, 100) down to (100, 300), the step runs along +y to 208, and the tick
// crosses from x = 105 to x = 95.
TEST_F(SegmentMarksTest, TicksTurnWithTheSegment) {
  Segment(100, 100, 100, 300);
  Ticks(1, 8, 0, 5);
  auto l = Lines().at(0);
  EXPECT_AT(l.points[0], 105, 208, 0.001);
  EXPECT_AT(l.points[1], 95, 208, 0.001);
  // Exchanging the ends mirrors the group about the midpoint.
  host.calls.clear();
  Segment(100, 300, 100, 100);
  Ticks(1, 8, 0, 5);
  EXPECT_NEAR(Lines().at(0).points[0].y, 192, 0.001);
}

// A half-length of 0 raises no error; each tick becomes a zero-length line.
TEST_F(SegmentMarksTest, ZeroHalfLengthDrawsPointLines) {
  Segment(100, 200, 300, 200);
  EXPECT_EQ(ErrorCodeOf([&] { Ticks(1, 8, 0, 0); }), 0);
  auto l = Lines().at(0);
  EXPECT_AT(l.points[0], l.points[1].x, l.points[1].y, 0);
}

// A:B = 1:1 puts the group at the midpoint; each tip lies 16 further along per chevron (216, 232),
// and its two arms start 10 back and 5 to either side.
TEST_F(SegmentMarksTest, ChevronsPointTowardTheSecondEnd) {
  Segment(100, 200, 300, 200);
  HONSU = 2, NAGASA = 10, CCC2 = 4;
  eng::A = 1, eng::B = 1;
  DrawParallelMarks();
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_AT(lines[0].points[0], 206, 205, 0.001);
  EXPECT_AT(lines[0].points[1], 216, 200, 0.001);
  EXPECT_AT(lines[1].points[0], 206, 195, 0.001);
  EXPECT_AT(lines[1].points[1], 216, 200, 0.001);
  EXPECT_AT(lines[3].points[1], 232, 200, 0.001);
  EXPECT_EQ(lines[0].colour, 4);
}

// The group starts at A + (B - A) * a / (a + b) plus 16: with 1:3 that is 100 + 50 + 16 = 166.
// Counts of 0 or 7 are replaced by 1 and written back.
TEST_F(SegmentMarksTest, ChevronRatioAndCount) {
  struct Case {
    Num a, b, count;
    float first_tip_x;
    std::size_t lines;
    Num left;
  } cases[] = {
      {0, 1, 1, 116, 2, 1},
      {1, 0, 1, 316, 2, 1},
      {1, 3, 1, 166, 2, 1},
      {1, 1, 0, 216, 2, 1},
      {1, 1, 7, 216, 2, 1},
      {1, 1, 3, 216, 6, 3},
  };
  for (const Case& c : cases) {
    host.calls.clear();
    Segment(100, 200, 300, 200);
    HONSU = c.count, NAGASA = 10;
    eng::A = c.a, eng::B = c.b;
    DrawParallelMarks();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_NEAR(lines[0].points[1].x, c.first_tip_x, 0.001);
    EXPECT_EQ(HONSU, c.left);
  }
}

// Coincident ends, or a ratio whose parts sum to zero, end in error 11 before any line is drawn.
TEST_F(SegmentMarksTest, DegenerateSegmentsEndInAnErrorBeforeDrawing) {
  Segment(100, 200, 100, 200);
  EXPECT_EQ(ErrorCodeOf([&] { Ticks(2, 8, 0); }), 11);
  HONSU = 1;
  EXPECT_EQ(ErrorCodeOf(DrawParallelMarks), 11);
  Segment(100, 200, 300, 200);
  eng::A = 2, eng::B = -2;
  EXPECT_EQ(ErrorCodeOf(DrawParallelMarks), 11);
  EXPECT_TRUE(Lines().empty());
}

}  // namespace

// The figures of the chapter pages as drawn: the heptagon and its diagonals from A, and
// the trapezoid page's two wipes, which must take the finished lines and leave the
// figure and the lines that stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "lessons/applications/topic5_chapter_a.h"
#include "tests/support/recording_host.h"

namespace {

using testing_support::DrawCall;
using testing_support::EngineFixture;

bool IsErase(const DrawCall& c) { return c.kind == DrawCall::kBox && c.filled && c.fill == 15; }

TEST(ChapterHeptagon, VerticesAndTheDiagonalsFromA) {
  EngineFixture f;
  f.host.Type(std::string(11, ' '));
  corrimel::ChapterAProblem5();
  // A straight above the centre (950, 300); B-G, C-F, D-E mirror images about x 950.
  EXPECT_NEAR(eng::X_A(1), 950, 0.01);
  EXPECT_NEAR(eng::Y_A(1), 100, 0.01);
  for (int i = 2; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(eng::X_A(i) + eng::X_A(9 - i), 1900, 0.01);
    EXPECT_NEAR(eng::Y_A(i), eng::Y_A(9 - i), 0.01);
  }
  EXPECT_NEAR(eng::X_A(3), 755.01, 0.05);
  EXPECT_NEAR(eng::Y_A(4), 480.19, 0.05);
  // The four diagonals, in colour 3 at the sides' width, from A to C, D, E and F only
  // (the strokes of the texts in colour 3 start elsewhere).
  std::vector<DrawCall> diagonals;
  for (const DrawCall& c : f.host.Of(DrawCall::kLine))
    if (c.colour == 3 && std::abs(c.points[0].x - 950) < 0.5f && std::abs(c.points[0].y - 100) < 0.5f)
      diagonals.push_back(c);
  ASSERT_EQ(diagonals.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(diagonals[k].points[0].x, 950, 0.5);
    EXPECT_NEAR(diagonals[k].points[0].y, 100, 0.5);
    EXPECT_NEAR(diagonals[k].points[1].x, eng::X_A(3 + k), 0.5);
    EXPECT_NEAR(diagonals[k].points[1].y, eng::Y_A(3 + k), 0.5);
    EXPECT_EQ(diagonals[k].width, 5);
  }
  EXPECT_EQ(f.host.key_waits.size(), 11u);
  EXPECT_EQ(eng::FE_S_GETDRAWWIDTH(), 5) << "the page leaves pen width 5";
}

TEST(ChapterTrapezoid, WipesTakeTheFinishedLinesOnly) {
  EngineFixture f;
  f.host.Type(std::string(21, ' '));
  corrimel::ChapterAProblem6();
  EXPECT_EQ(f.host.key_waits.size(), 21u);
  const auto& calls = f.host.calls;
  // The page erase first; then the two wipes that begin at x 0 below the heading.
  std::vector<std::size_t> wipes;
  for (std::size_t i = 1; i < calls.size(); ++i)
    if (IsErase(calls[i]) && calls[i].points[0].x == 0 && calls[i].points[0].y >= 90 &&
        calls[i].points[0].y < 600 && calls[i].points[1].x < 1000 && calls[i].points[1].y > calls[i].points[0].y + 100)
      wipes.push_back(i);
  ASSERT_EQ(wipes.size(), 2u);
  const DrawCall& first = calls[wipes[0]];
  const DrawCall& second = calls[wipes[1]];
  EXPECT_EQ(first.points[0].y, 90);
  EXPECT_EQ(second.points[1].y, 690);
  EXPECT_EQ(first.points[1].x, second.points[1].x) << "both end at the end of the △PBQ line";
  // Both stop short of the figure: its leftmost stroke or label is the "8cm" brace left
  // of AB, right of x 704.
  float figure_left = 2000;
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::kCircle && c.radius < 1) figure_left = std::min(figure_left, c.points[0].x);
  for (const auto& t : f.host.texts)
    if (t.x > 704 && t.y < 600) figure_left = std::min(figure_left, t.x);
  EXPECT_LT(first.points[1].x, figure_left - 20);
  // Row 14 (y 430) stays through the first wipe: with the ½ in it, its glyph cells begin
  // 10 above its y, and the wipe ends there. The second wipe takes it all.
  EXPECT_LE(first.points[1].y, 420);
  EXPECT_LE(second.points[0].y, 420);
  EXPECT_GT(first.points[1].y, 400) << "row 13's fraction is wiped";
}

}  // namespace

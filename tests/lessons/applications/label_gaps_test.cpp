// Corrimel's figure labels against the page around them, measured from the ink each
// draw left: a point's letter apart from the worked lines that reach it, a length
// label nearer its own figure's lines than another figure's.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "lessons/applications/corrimel.h"
#include "tests/support/drawn_ink.h"
#include "tests/support/image_compare.h"

namespace {

using testing_support::Area;
using testing_support::DrawnInk;
using testing_support::HeadlessFixture;

void RunTopic(HeadlessFixture& f, void (*topic)(), const std::string& keys) {
  f.screen.Type(keys);
  EXPECT_THROW(topic(), eng::ProgramEnd);
}

// The one piece of `ids` whose ink lies inside `area`.
int Only(const DrawnInk& ink, const std::vector<int>& ids, Area area) {
  int found = -1;
  for (int id : ids) {
    const Area b = ink.InkBox(id);
    if (b.x0 >= area.x0 && b.x1 <= area.x1 && b.y0 >= area.y0 && b.y1 <= area.y1) {
      EXPECT_EQ(found, -1) << "two pieces in the area";
      found = id;
    }
  }
  return found;
}

// Topic 4 ①'s answer page, with P left at each place below A: its letter keeps a
// blank's width (24 units) from the worked lines on its left, stands clear of AP's
// "x", and Q's letter stays apart from QD's "x" (16 units, the gap of two labels).
TEST(CorrimelLabelGaps, PointLettersApartFromTheAnswerPage) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("P " + std::to_string(k) + " cells below A");
    HeadlessFixture f;
    DrawnInk ink(f.screen.canvas());
    RunTopic(f, corrimel::MovingPointTopic, "1\r" + std::string(static_cast<std::size_t>(k), ' ') + "1" +
                                           std::string(30, ' '));
    const auto p = ink.Texts("P", 3);
    const auto q = ink.Texts("Q", 3);
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(q.size(), 1u);
    float left = 1000;
    for (int t : ink.TextsIn({0, 0, 836, 639})) {
      if (t == p[0] || ink.InkBox(t).x0 >= ink.InkBox(p[0]).x0) continue;
      left = std::min(left, ink.RowGap(p[0], t));
    }
    const int ap = Only(ink, ink.Texts("x", 5), {700, 100, 836, 500});
    const int qd = Only(ink, ink.Texts("x", 5), {836, 0, 1250, 120});
    ASSERT_GE(ap, 0);
    ASSERT_GE(qd, 0);
    EXPECT_GE(left, 24);
    EXPECT_GE(ink.Distance(p[0], ap), 4);
    EXPECT_GE(ink.Distance(q[0], qd), 16);
  }
}

// Topic 3 ①: the sheet's width "x+4" stands under the sheet's brace, with the box
// drawn under the sheet: nearer the sheet's lines than the box's by 8 units and more,
// so that it cannot be read as the box's length.
TEST(CorrimelLabelGaps, SheetWidthNearerTheSheetThanTheBox) {
  HeadlessFixture f;
  DrawnInk ink(f.screen.canvas());
  RunTopic(f, corrimel::BoxVolumeTopic, "1\r" + std::string(40, ' '));
  const auto width = ink.Texts("x+4", 0);
  ASSERT_EQ(width.size(), 1u);
  const float sheet = ink.Distance(width[0], ink.Outlines(0, {780, 300, 1200, 326}, false));
  const float box = ink.Distance(width[0], ink.Outlines(0, {740, 384, 1250, 396}, false));
  EXPECT_GE(sheet, 6);
  EXPECT_GE(box - sheet, 8);
}

}  // namespace

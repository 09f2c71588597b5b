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

// A topic run with these keys until they run out, the ink of its last screen kept.
struct Page {
  Page(void (*topic)(), const std::string& keys) {
    f.screen.Type(keys);
    EXPECT_THROW(topic(), eng::ProgramEnd);
  }
  // The one text on the page reading `utf8` in `colour`; -1 when there is none.
  int Text(const std::string& utf8, int colour) const {
    const auto ids = ink.Texts(utf8, colour);
    EXPECT_EQ(ids.size(), 1u) << utf8;
    return ids.size() == 1 ? ids[0] : -1;
  }
  // How far a text stands from a figure's lines (or dots) of `colour` in `area`.
  float FromOutlines(int text, int colour, Area area, bool dots) const {
    return ink.Distance(text, ink.Outlines(colour, area, dots));
  }
  HeadlessFixture f;
  DrawnInk ink{f.screen.canvas()};
};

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

// Topic 4 ①'s answer page, with P left at each place below A: its letter and AP's
// "x" keep a blank's width (24 units) from the worked lines on their left, P's letter
// stands clear of AP's "x", and Q's letter stays apart from QD's "x" (16 units, the
// gap of two labels).
TEST(CorrimelLabelGaps, PointLettersApartFromTheAnswerPage) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("P " + std::to_string(k) + " cells below A");
    const Page page(corrimel::MovingPointTopic,
                    "1\r" + std::string(static_cast<std::size_t>(k), ' ') + "1" + std::string(30, ' '));
    const DrawnInk& ink = page.ink;
    const int p = page.Text("P", 3);
    const int q = page.Text("Q", 3);
    ASSERT_GE(p, 0);
    ASSERT_GE(q, 0);
    float left = 1000;
    for (int t : ink.TextsIn({0, 0, 836, 639})) {
      if (t == p || ink.InkBox(t).x0 >= ink.InkBox(p).x0) continue;
      left = std::min(left, ink.RowGap(p, t));
    }
    const int ap = Only(ink, ink.Texts("x", 5), {700, 100, 836, 500});
    const int qd = Only(ink, ink.Texts("x", 5), {836, 0, 1250, 120});
    ASSERT_GE(ap, 0);
    ASSERT_GE(qd, 0);
    EXPECT_GE(left, 24);
    // AP's "x" stands on the substitution's line when P stops two or three cells down.
    EXPECT_GE(ink.RowGap(ap, page.Text("a=1,b=-6,c=6を代入", 3)), 24);
    EXPECT_GE(ink.Distance(p, ap), 4);
    EXPECT_GE(ink.Distance(q, qd), 16);
  }
}

// Topic 3 ①: the sheet's width "x+4" stands under the sheet's brace, with the box
// drawn under the sheet: nearer the sheet's lines than the box's by 8 units and more,
// so that it cannot be read as the box's length.
TEST(CorrimelLabelGaps, SheetWidthNearerTheSheetThanTheBox) {
  const Page page(corrimel::BoxVolumeTopic, "1\r" + std::string(40, ' '));
  const int width = page.Text("x+4", 0);
  ASSERT_GE(width, 0);
  const float sheet = page.FromOutlines(width, 0, {780, 300, 1200, 326}, false);
  EXPECT_GE(sheet, 6);
  const float box = page.FromOutlines(width, 0, {740, 384, 1250, 396}, false);
  EXPECT_GE(box - sheet, 8);
}

// Topic 3 ②: "10-x" stands beside its own brace, the base's left side, well away from
// the base's bottom brace of "20-2x".
TEST(CorrimelLabelGaps, BaseSideLabelByItsOwnBrace) {
  const Page page(corrimel::BoxVolumeTopic, "2\r" + std::string(40, ' '));
  const int label = page.Text("10-x", 3);
  ASSERT_GE(label, 0);
  const float own = page.FromOutlines(label, 3, {770, 145, 800, 260}, true);
  const float other = page.FromOutlines(label, 7, {770, 256, 990, 280}, true);
  EXPECT_LT(own, other);
  // A line's gap from the bottom brace, where it read as naming the long side too.
  EXPECT_GE(other, 24);
  // Beside its brace, which runs from y 150 to 255.
  const Area box = page.ink.InkBox(label);
  EXPECT_GE(box.y0, 150);
  EXPECT_LE(box.y1, 255);
}

}  // namespace

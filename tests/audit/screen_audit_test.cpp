// The screen audit on small drawings: what it measures, what it lets pass, and that
// ink erased or drawn over before the screen is shown no longer counts.
#include "tests/audit/screen_audit.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/text/text_call.h"
#include "platform/canvas/palette.h"

namespace audit {
namespace {

const platform::Font kGothic{platform::Face::kGothic, 16, false, false};

// A text colour and a fill whose contrast lies in [low, high), from the palette as it
// stands; the background is the page, not a fill.
struct Pair {
  int text = -1, fill = -1;
};
Pair PairWithContrast(double low, double high) {
  for (int t = 0; t < 15; ++t)
    for (int f = 0; f < 15; ++f)
      if (t != f && ContrastRatio(t, f) >= low && ContrastRatio(t, f) < high) return {t, f};
  return {};
}

class ScreenAuditFixture : public ::testing::Test {
 protected:
  ScreenAuditFixture() : canvas_(std::make_unique<platform::Canvas>()), audit_(*canvas_) {
    canvas_->SetObserver(&audit_);
  }
  ~ScreenAuditFixture() override { canvas_->SetObserver(nullptr); }

  void Text(float x, float y, int colour, const char* ascii, int mag = 1) {
    canvas_->DrawText({x, y}, mag, mag, colour, kGothic, ascii);
  }
  std::vector<Category> Shown() {
    audit_.Screen("here", "here #1", "");
    std::vector<Category> out;
    for (const Finding& f : audit_.findings()) out.push_back(f.category);
    return out;
  }
  // The findings a screen at a place of its own adds.
  std::vector<Finding> Added(const std::string& where) {
    const std::size_t before = audit_.findings().size();
    audit_.Screen(where, where + " #1", "");
    return {audit_.findings().begin() + static_cast<std::ptrdiff_t>(before), audit_.findings().end()};
  }
  static int Count(const std::vector<Finding>& found, Category c) {
    return static_cast<int>(std::count_if(found.begin(), found.end(), [c](const Finding& f) { return f.category == c; }));
  }

  std::unique_ptr<platform::Canvas> canvas_;
  ScreenAudit audit_;
};

TEST_F(ScreenAuditFixture, ReadableTextsApartFromEachOtherPass) {
  Text(100, 100, 0, "ABC");
  Text(100, 140, 3, "DEF");
  canvas_->DrawLine({100, 180}, {300, 180}, 0, 1);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(audit_.screens(), 1);
  EXPECT_EQ(audit_.texts(), 2);
}

TEST_F(ScreenAuditFixture, ContrastIsMeasuredAgainstTheFillBehindTheText) {
  const Pair p = PairWithContrast(1.0, 3.0);
  ASSERT_GE(p.text, 0) << "every pair of the palette reads";
  canvas_->DrawBox({96, 657}, {400, 693}, 0, 3, true, p.fill);
  Text(128, 666, p.text, "KEY");
  ASSERT_EQ(Shown(), std::vector<Category>{Category::kContrast});
  const Finding& f = audit_.findings()[0];
  EXPECT_EQ(f.a, "KEY");
  EXPECT_EQ(f.b, "colour " + std::to_string(p.text) + " on " + std::to_string(p.fill));
}

TEST_F(ScreenAuditFixture, TextInTheBackgroundColourOnAFillIsATextNotAnErase) {
  const int kWhite = platform::kBackground;
  int dark = -1, light = -1;  // fills that white reads on, and one it does not
  for (int f = 0; f < 15; ++f) {
    if (dark < 0 && ContrastRatio(kWhite, f) >= 4.5) dark = f;
    if (light < 0 && ContrastRatio(kWhite, f) < 3.0) light = f;
  }
  ASSERT_GE(dark, 0);
  ASSERT_GE(light, 0);
  canvas_->DrawBox({90, 90}, {300, 130}, 0, 1, true, dark);
  Text(100, 100, kWhite, "LABEL");
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(audit_.texts(), 1);
  canvas_->DrawBox({90, 290}, {300, 330}, 0, 1, true, light);
  Text(100, 300, kWhite, "LABEL");
  ASSERT_EQ(Shown(), std::vector<Category>{Category::kContrast});
  EXPECT_EQ(audit_.findings()[0].b, "colour 15 on " + std::to_string(light));
}

TEST_F(ScreenAuditFixture, LargeTextNeedsThreeToOne) {
  const Pair p = PairWithContrast(3.0, 4.5);
  if (p.text < 0) GTEST_SKIP() << "no pair of the palette lies between 3:1 and 4.5:1";
  canvas_->DrawBox({90, 90}, {400, 500}, p.fill, 1, true, p.fill);
  Text(100, 100, p.text, "AB", 2);
  EXPECT_TRUE(Shown().empty());
  Text(100, 300, p.text, "AB");
  EXPECT_EQ(Shown(), std::vector<Category>{Category::kContrast});
}

TEST_F(ScreenAuditFixture, TheRatiosAreWcagTwo) {
  EXPECT_NEAR(ContrastRatio(0, 15), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(15, 15), 1.0, 1e-9);
  EXPECT_EQ(ContrastRatio(3, 9), ContrastRatio(9, 3));
}

TEST_F(ScreenAuditFixture, CollisionsByWhatTouches) {
  Text(100, 100, 0, "AB");
  Text(100, 108, 0, "CD");  // on the first, half a line lower: placed there
  canvas_->DrawLine({100, 300}, {400, 300}, 0, 3);
  Text(140, 290, 0, "E");  // on a figure
  canvas_->DrawLine({100, 500}, {400, 500}, 0, 3);
  canvas_->DrawLine({200, 400}, {200, 600}, 0, 3);  // figures meet figures: nothing
  const std::vector<Category> shown = Shown();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), Category::kTexts), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), Category::kFigure), 1);
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(ScreenAuditFixture, PiecesPlacedApartNeedFourUnits) {
  // "E" has its ink down to its baseline, 14 units below its cell's top.
  canvas_->DrawLine({100, 119}, {400, 119}, 0, 1);  // about 2.5 units below the ink
  Text(140, 102, 0, "E");
  EXPECT_EQ(Shown(), std::vector<Category>{Category::kFigure});
  canvas_->DrawLine({100, 322}, {400, 322}, 0, 1);  // about 5.5 units below
  Text(140, 302, 0, "E");
  EXPECT_EQ(Shown().size(), 1u);
}

// A label by the line it names takes that line's colour; at a line of another colour it
// reads as naming that line, or as cut by it, and no reason of the allow-list for a
// label beside its own line takes it.
TEST_F(ScreenAuditFixture, ATextAtALineOfAnotherColourIsItsOwnFinding) {
  struct Case {
    int text, line;
    Category found;
  };
  constexpr Case kCases[] = {{0, 0, Category::kFigure}, {3, 0, Category::kLineOfAnother}, {0, 7, Category::kLineOfAnother}};
  float y = 100;
  std::size_t seen = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE("text " + std::to_string(c.text) + ", line " + std::to_string(c.line));
    canvas_->DrawLine({100, y + 19}, {400, y + 19}, c.line, 1);  // about 2.5 units below the ink
    Text(140, y + 2, c.text, "E");
    const std::vector<Category> shown = Shown();
    ASSERT_EQ(shown.size(), ++seen);
    EXPECT_EQ(shown.back(), c.found);
    y += 100;
  }
  // Dots are not lines: a label beside a brace's dots of another colour stays a text on
  // a figure.
  canvas_->DrawCircle({150, y + 19}, 2, 5, 1, 0, 360, false, 0);
  Text(140, y, 3, "E");
  EXPECT_EQ(Shown().back(), Category::kFigure);
}

// Two labels of a figure, one above the other, closer than the text column's lines stand
// read as two lines of one text; apart by more, or away from any figure, they do not.
TEST_F(ScreenAuditFixture, LabelsOfAFigureStackedCloseReadAsOne) {
  canvas_->DrawPolygon({{500, 100}, {500, 500}, {900, 500}, {500, 100}}, 0, 3, false, 0);
  Text(510, 380, 7, "8-x");
  Text(515, 400, 7, "8-x");  // some 8 units under the first
  ASSERT_EQ(Shown(), std::vector<Category>{Category::kLabels});
  EXPECT_EQ(audit_.findings()[0].a, "8-x");
  Text(510, 200, 7, "x");
  Text(510, 250, 3, "y");  // a line and a quarter apart
  Text(100, 380, 0, "AB");
  Text(100, 400, 0, "CD");  // the text column, no figure near
  EXPECT_EQ(Shown().size(), 1u);
}

// Two labels on one area and one line read as one line of text unless three full-width
// characters stand between them; on the page, beside the figure, they are its labels
// at their sides.
TEST_F(ScreenAuditFixture, LabelsOnOneAreaAndOneLineReadAsOne) {
  canvas_->DrawPolygon({{500, 100}, {1100, 100}, {1100, 180}, {500, 180}, {500, 100}}, 0, 3, true, 13);
  Text(520, 130, 0, "20m");
  Text(620, 130, 3, "10m");  // some 75 units on
  ASSERT_EQ(Shown(), std::vector<Category>{Category::kLabels});
  Text(800, 130, 0, "AA");
  Text(960, 130, 3, "BB");  // some 140 units on
  Text(520, 190, 0, "20m");
  Text(620, 190, 3, "10m");  // under the area, on the page
  EXPECT_EQ(Shown().size(), 1u);
}

// A point's letter, drawn with its dot but set well off it, against a statement of the
// page ending in its rows: under 24 units apart the two read as one line.
TEST_F(ScreenAuditFixture, ALabelInTheRowsOfAStatementReadsAsGoingOnWithIt) {
  struct Case {
    float statement_x;  // "ABCDEFGH" runs 64 units on from here; "P" stands at 470
    bool found;
  };
  constexpr Case kCases[] = {{300, false}, {396, true}};
  float y = 100;
  for (const Case& c : kCases) {
    SCOPED_TRACE("statement at " + std::to_string(c.statement_x));
    canvas_->DrawPolygon({{500, y}, {700, y}, {700, y + 150}, {500, y + 150}, {500, y}}, 0, 3, false, 0);
    canvas_->DrawCircle({500, y + 60}, 6, 3, 1, 0, 360, true, 3);
    Text(470, y + 50, 3, "P");  // some 24 units left of its dot
    Text(c.statement_x, y + 52, 0, "ABCDEFGH");
    EXPECT_EQ(Count(Added("at " + std::to_string(y)), Category::kLabelByText), c.found ? 1 : 0);
    y += 250;
  }
}

// A point's letter and a length of another colour beside it on one line read as one
// name ("Qx") under 16 units apart; in one colour, or further apart, they do not.
TEST_F(ScreenAuditFixture, LabelsOfTwoColoursSideBySideReadAsOne) {
  struct Case {
    int length_colour;
    float gap;  // from the end of the letter's advance
    bool found;
  };
  constexpr Case kCases[] = {{5, 8, true}, {5, 30, false}, {3, 8, false}};
  float y = 100;
  for (const Case& c : kCases) {
    SCOPED_TRACE("colour " + std::to_string(c.length_colour) + ", gap " + std::to_string(c.gap));
    canvas_->DrawLine({500, y + 40}, {800, y + 40}, 0, 3);
    canvas_->DrawCircle({600, y + 40}, 6, 3, 1, 0, 360, true, 3);
    Text(592, y + 10, 3, "Q");
    Text(600 + c.gap, y + 10, c.length_colour, "x");
    EXPECT_EQ(Count(Added("at " + std::to_string(y)), Category::kLabels), c.found ? 1 : 0);
    y += 120;
  }
}

// A brace's label stands by the figure its brace measures: nearer to another figure's
// edge than to its own figure's lines, it reads as naming that edge.
TEST_F(ScreenAuditFixture, ALabelNearerAnotherFiguresLineReadsAsItsLabel) {
  struct Case {
    float label_y;
    bool found;
  };
  // The sheet's lower edge at y 200, the box's upper edge at y 262.
  constexpr Case kCases[] = {{238, true}, {214, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE("label at y " + std::to_string(c.label_y));
    canvas_->Clear();
    canvas_->DrawPolygon({{500, 100}, {800, 100}, {800, 200}, {500, 200}, {500, 100}}, 0, 3, false, 0);
    canvas_->DrawPolygon({{500, 262}, {800, 262}, {800, 360}, {500, 360}, {500, 262}}, 0, 3, false, 0);
    Added("figures at " + std::to_string(c.label_y));
    // The brace under the sheet's lower edge, from corner to corner, and its label.
    for (float x = 500; x <= 800; x += 10) {
      const float dip = 8.0f * (1.0f - ((x - 650) / 150) * ((x - 650) / 150));
      canvas_->DrawCircle({x, 200 + dip}, 2, 5, 1, 0, 360, false, 0);
    }
    Text(636, c.label_y, 0, "x+4");
    EXPECT_EQ(Count(Added("label at " + std::to_string(c.label_y)), Category::kOtherFigure), c.found ? 1 : 0);
  }
}

// Ink within 8 units of the screen's edge (1350 by 720, the prompt bar's band
// included) reads as cut off.
TEST_F(ScreenAuditFixture, InkNearTheScreensEdgeIsAFinding) {
  struct Case {
    float x, y;
    const char* edge;  // "": none
  };
  constexpr Case kCases[] = {{400, 2, "the top edge"},      {400, 12, ""},
                             {1, 300, "the left edge"},     {12, 300, ""},
                             {1338, 300, "the right edge"}, {1320, 300, ""},
                             {400, 704, "the bottom edge"}, {400, 690, ""}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Text(c.x, c.y, 0, "E");
    const std::vector<Finding> found = Added(std::to_string(c.x) + "," + std::to_string(c.y));
    ASSERT_EQ(found.size(), *c.edge ? 1u : 0u);
    if (*c.edge) {
      EXPECT_EQ(found[0].category, Category::kEdge);
      EXPECT_EQ(found[0].b, c.edge);
    }
    canvas_->Clear();
  }
}

TEST_F(ScreenAuditFixture, ASignKeepsThreeUnitsFromTheBarBesideIt) {
  // A formula's minus (pen 5) before its fraction bar (pen 4), both of one text.
  auto formula = [&](float y, float minus_end) {
    eng::text_detail::TextCall call;
    audit_.BeginText("DrawMathText", 100, y, 0, "");
    canvas_->DrawLine({104, y + 25}, {minus_end, y + 25}, 0, 5);
    canvas_->DrawLine({127, y + 25}, {160, y + 25}, 0, 4);
  };
  formula(100, 123);  // to the end of its advance: its round end meets the bar's
  formula(300, 119);  // 3.5 units clear of it
  ASSERT_EQ(Shown(), std::vector<Category>{Category::kGlyphs});
  EXPECT_EQ(audit_.findings()[0].detail, "sign or bar and sign or bar");
}

TEST_F(ScreenAuditFixture, TwoTextsOnOneLineTouchAtTheirAdvances) {
  Text(100, 100, 0, "I");
  Text(102, 100, 0, "I");  // closer than the advance of 8 would put it
  EXPECT_EQ(Shown(), std::vector<Category>{Category::kGlyphs});
}

TEST_F(ScreenAuditFixture, InkErasedOrDrawnOverBeforeTheScreenNoLongerCounts) {
  canvas_->DrawLine({100, 300}, {400, 300}, 0, 3);
  Text(140, 290, 0, "E");
  canvas_->DrawText({140, 290}, 1, 1, 15, kGothic, "E");  // the lesson's own erase: exact
  canvas_->DrawBox({90, 90}, {300, 130}, 0, 1, true, 0);
  canvas_->DrawBox({90, 90}, {300, 130}, 15, 1, true, 15);  // drawn and cleared again
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ScreenAuditFixture, AnEraseThatLeavesPartOfATextIsALeftover) {
  Text(695, 285, 0, "11m");
  canvas_->DrawBox({699, 270}, {800, 320}, 15, 1, true, 15);  // starts inside the first "1"
  ASSERT_EQ(Shown(), std::vector<Category>{Category::kLeftover});
  EXPECT_EQ(audit_.findings()[0].a, "11m");
  EXPECT_EQ(audit_.findings()[0].b, "\"1\"");
}

TEST_F(ScreenAuditFixture, AFigureMayBeCutBackButNotToASpeck) {
  canvas_->DrawLine({100, 300}, {400, 300}, 0, 3);
  canvas_->DrawBox({200, 280}, {500, 320}, 15, 1, true, 15);  // a third of it stays
  EXPECT_TRUE(Shown().empty());
  canvas_->DrawLine({600, 300}, {700, 300}, 0, 3);
  canvas_->DrawBox({601, 280}, {720, 320}, 15, 1, true, 15);  // its round end stays
  EXPECT_EQ(Shown(), std::vector<Category>{Category::kLeftover});
}

TEST_F(ScreenAuditFixture, AFindingIsReportedOnceAndCountedOnEveryScreen) {
  const Pair p = PairWithContrast(1.0, 3.0);
  canvas_->DrawBox({96, 657}, {400, 693}, 0, 3, true, p.fill);
  for (int i = 0; i < 3; ++i) {
    Text(128, 666, p.text, "KEY");
    audit_.Screen("place " + std::to_string(i), "", "");
    canvas_->DrawText({128, 666}, 1, 1, 15, kGothic, "KEY");
  }
  ASSERT_EQ(audit_.findings().size(), 1u);
  EXPECT_EQ(audit_.findings()[0].more, 2);
}

}  // namespace
}  // namespace audit

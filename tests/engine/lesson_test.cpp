// What every lesson step shares: the step-menu loop (range before rounding, the last
// item returns), the main menu (only the exact end item ends; the jump by the value or by
// the typed text) and the pieces of fixed pages (their places, placeholders, boxes,
// erases and key waits).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;
using namespace eng::literals;
using testing_support::EngineFixture;
using testing_support::KeysRanOut;

std::vector<int> ran;
void StepOne() { ran.push_back(1); }
void StepTwo() { ran.push_back(2); }
constexpr Step kSteps[] = {StepOne, StepTwo};

class Lesson : public EngineFixture, public ::testing::Test {
 protected:
  void SetUp() override { ran.clear(); }
};

struct StepMenuCase {
  const char* keys;  // the last entry must end the menu
  std::vector<int> steps_run;
};

TEST_F(Lesson, StepMenuChecksTheRangeBeforeRoundingAndReturnsOnTheLastItem) {
  const StepMenuCase cases[] = {
      {"3\r", {}},                  // the last item returns at once
      {"1\r2\r3\r", {1, 2}},        // every other item runs its step, then reads again
      {"0.4\r1.4\r3\r", {1}},       // 0.4 lies below the range; 1.4 rounds to item 1
      {"0.6\r3\r", {}},             // 0.6 rounds to 1 but lies below the range: refused
      {"2.6\r", {}},                // in range, rounded: 2.6 of three items is the last
      {"3.4\r4\r1.5\r3\r", {2}},    // above the range: refused; 1.5 rounds away from zero
      {"-1\r1/2\r2/1\r3\r", {2}},   // a fraction is its value: 1/2 below the range
  };
  for (const StepMenuCase& c : cases) {
    SCOPED_TRACE(c.keys);
    ran.clear();
    host.keys.clear();
    host.Type(c.keys);
    EXPECT_NO_THROW(RunStepMenu("①②③終了", kSteps));
    EXPECT_EQ(ran, c.steps_run);
    EXPECT_TRUE(host.keys.empty()) << "the menu returned before its last item";
  }
}

TEST_F(Lesson, StepMenuWithoutAnEndKeepsReading) {
  host.Type("1\r2\r");
  EXPECT_THROW(RunStepMenu("①②③終了", kSteps), KeysRanOut);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

struct MenuNumberCase {
  const char* keys;
  bool ends;
  bool chosen;
};

TEST_F(Lesson, MainMenuNumberEndsOnlyOnTheExactEndItem) {
  const MenuNumberCase cases[] = {
      {"7\r", true, false},   {"14/2\r", true, false}, {"6.8\r", false, true},
      {"1\r", false, true},   {"0.6\r", false, false}, {"7.2\r", false, false},
      {"-3\r", false, false},
  };
  for (const MenuNumberCase& c : cases) {
    SCOPED_TRACE(c.keys);
    host.keys.clear();
    host.Type(c.keys);
    bool ended = false;
    bool chosen = false;
    try {
      chosen = ReadMainMenuNumber(7);
    } catch (const ProgramEnd&) {
      ended = true;
    }
    EXPECT_EQ(ended, c.ends);
    EXPECT_EQ(chosen, c.chosen);
  }
}

struct PlacementCase {
  At at;
  float x, y;  // where a piece given (10, 20) stands
};

TEST_F(Lesson, EveryPlacementStartsFromItsOwnReference) {
  const PlacementCase cases[] = {
      {At::kPlace, 10, 20},   {At::kLine, 110, 220},  {At::kPen, 310, 220}, {At::kAfter, 310, 20},
      {At::kKept1, 501, 601}, {At::kKept2, 502, 602}, {At::kKept3, 503, 603},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.at));
    host.texts.clear();
    XI1 = 100;
    YI1 = 200;
    XI2 = 300;
    XJ1 = 501, YJ1 = 601, XJ2 = 502, YJ2 = 602, XJ3 = 503, YJ3 = 603;
    DrawPiece({.key = false, .colour = 3, .at = c.at, .x = 10, .y = 20, .text = "x"});
    ASSERT_EQ(host.texts.size(), 1u);
    EXPECT_EQ(host.texts[0].x, c.x);
    EXPECT_EQ(host.texts[0].y, c.y);
    EXPECT_EQ(host.texts[0].colour, 3);
    // The line goes on past the piece.
    EXPECT_EQ(YI1, c.y);
    EXPECT_GT(XI2, c.x);
  }
}

TEST_F(Lesson, PlaceholdersAreFilledFromTheTextsOfT) {
  T_S_A(2) = "-3";
  T_S_A(12) = "ﾀ1/2ﾀ"_sj;
  DrawPiece({.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 30, .text = "x{2}=0,{12}「{2}」"});
  ASSERT_EQ(host.texts.size(), 1u);
  EXPECT_EQ(host.texts[0].text, "x-3=0,ﾀ1/2ﾀ"_sj + "「-3」"_sj);
  // Without a closing brace the text stands as written.
  EXPECT_EQ(ExpandText("a{2"), "a{2");
}

TEST_F(Lesson, KeyWaitsComeBeforeTheirPiecesAndAKeyAloneDrawsNothing) {
  host.Type("  ");
  const Piece pieces[] = {
      {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 30, .text = "a"},
      {.key = true},
      {.key = true, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "b"},
  };
  DrawPieces(pieces);
  EXPECT_EQ(host.key_waits.size(), 2u);
  std::vector<std::string> drawn;
  for (const auto& t : host.texts)
    if (t.routine == "DrawMathText") drawn.push_back(t.text);
  EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(host.keys.empty());
  EXPECT_THROW(DrawPieces(pieces), KeysRanOut);
}

TEST_F(Lesson, ABoxKeepsItsPlaceForTheFillingAndTheLineGoesOnAtItsEdge) {
  XI1 = 44;
  YI1 = 100;
  DrawPiece({.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 0, .text = "x^2+"});
  const Num line_end = XI2;
  const Piece pieces[] = {
      {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "", .keep = 2},
      {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "=6", .keep = 1},
  };
  DrawPieces(pieces);
  EXPECT_EQ(XJ2, line_end + 10);
  EXPECT_EQ(YJ2, 100);
  ASSERT_EQ(host.texts.size(), 3u);
  EXPECT_EQ(host.texts[1].routine, "DrawTextBoxOnLine");
  EXPECT_EQ(host.texts[1].x, XJ2);
  EXPECT_GE(host.texts[2].x, XJ2 + 88);  // the text after the box stands past its edge
  EXPECT_EQ(XJ1, XI2);                     // a text keeps its end
  // Drawn again at the kept place, the box holds its answer.
  DrawPiece({.kind = PieceKind::kBox, .at = At::kKept2, .text = "25"});
  EXPECT_EQ(host.texts.back().x, XJ2);
  EXPECT_EQ(host.texts.back().y, 100);
  EXPECT_EQ(host.texts.back().text, "25");
}

TEST_F(Lesson, AnAsidePieceLeavesTheLineAndATallOneOnlyItsOwnBrackets) {
  XI2 = 300;
  YI1 = 200;
  DrawPiece({.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 110, .text = "(x+1)^2", .tall = true,
             .aside = true});
  EXPECT_EQ(XI2, 300);
  EXPECT_EQ(YI1, 200);
  EXPECT_EQ(KAKKO, 0);
}

TEST_F(Lesson, AnEraseFillsItsBoxWithTheBackground) {
  DrawPiece({.kind = PieceKind::kErase, .x = 616, .y = 80, .w = 1320, .h = 1800});
  const auto boxes = host.Of(testing_support::DrawCall::kBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].filled);
  EXPECT_EQ(boxes[0].fill, 15);
  EXPECT_TRUE(host.texts.empty());
}

struct MainMenuCase {
  const char* keys;  // the last entry must end the program
  bool jumps_by_text;
  std::vector<int> topics_run;
};

TEST_F(Lesson, MainMenuJumpsByTheValueOrByTheTypedTextAndEndsOnlyOnItsEndItem) {
  constexpr MenuItem kItems[] = {{"1　一", 120, 13}, {"2　二", 180, 15}, {"3　終了", 240, 13}};
  const MainMenuCase cases[] = {
      {"1\r2\r3\r", false, {1, 2}},
      {"3/2\r6/2\r", false, {2}},  // 1.5 rounds to topic 2; 6/2 is worth the end item
      {"3/2\r6/2\r", true, {}},    // the text spells 3, beyond the topics: redrawn
      {"1.4\r2.6\r0\r4\r3\r", false, {1}},
      {"1.4\r2.6\r3\r", true, {1}},
  };
  for (const MainMenuCase& c : cases) {
    SCOPED_TRACE(c.keys);
    ran.clear();
    host.keys.clear();
    host.calls.clear();
    host.Type(c.keys);
    const MainMenu menu = {.panel = {.clears_work_area = false, .corner_is_size = 1, .x2 = 1320, .y2 = 600},
                           .items = kItems,
                           .end_item = 3,
                           .topics = kSteps,
                           .jumps_by_text = c.jumps_by_text};
    EXPECT_THROW(RunMainMenu(menu), ProgramEnd);
    EXPECT_EQ(ran, c.topics_run);
    EXPECT_TRUE(host.keys.empty());
  }
}

TEST_F(Lesson, MainMenuPanelGivenByItsCornerOrItsSizeIsTheSameBox) {
  constexpr MenuItem kItems[] = {{"1　終了", 120, 13}};
  for (const MainMenu::Panel panel : {MainMenu::Panel{.clears_work_area = true, .corner_is_size = 0, .x2 = 1342, .y2 = 610},
                                      MainMenu::Panel{.clears_work_area = false, .corner_is_size = 1, .x2 = 1320, .y2 = 600}}) {
    host.calls.clear();
    host.Type("1\r");
    EXPECT_THROW(RunMainMenu({.panel = panel, .items = kItems, .end_item = 1, .topics = {}, .jumps_by_text = false}),
                 ProgramEnd);
    bool found = false;
    for (const auto& box : host.Of(testing_support::DrawCall::kBox))
      found |= box.filled && box.fill == 10 && box.points.at(0).x == 22 && box.points.at(0).y == 10 &&
               box.points.at(1).x == 1342 && box.points.at(1).y == 610;
    EXPECT_TRUE(found) << panel.corner_is_size;
  }
}

}  // namespace

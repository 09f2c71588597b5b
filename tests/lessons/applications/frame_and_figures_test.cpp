// Corrimel's frame helpers and the figures of topics 1 and 3, run directly on a recording
// host: the key-stepped animation, the self-erasing text block, the braces' one-shot
// inputs, where the figures leave their points and the pen width the steps leave.
#include <gtest/gtest.h>

#include <string>

#include "lessons/applications/frame.h"
#include "lessons/applications/topic1.h"
#include "lessons/applications/topic3.h"
#include "tests/support/recording_host.h"

namespace corrimel {
void PathWidthTask();
void BoxVolumeTask();
void BoxVolumeExercise2Answers();
}  // namespace corrimel

namespace {

using namespace eng;
using testing_support::DrawCall;
using testing_support::EngineFixture;

// Typed keys move the animation on until a "1" stops it; each picture is drawn once before every
// move and once more at the stop, so four moving keys give 5 pictures and 4 moves.
TEST(CorrimelFrame, KeySteppedAnimationEndsOnlyOnTheKeyOne) {
  EngineFixture fixture;
  fixture.host.Type(" \rab11");  // four keys that move on, then "1"
  int pictures = 0;
  int moves = 0;
  corrimel::RunKeySteppedAnimation([&] { ++pictures; }, [&] { ++moves; });
  EXPECT_EQ(pictures, 5);
  EXPECT_EQ(moves, 4);
  // The stopping key is left in AINP and I_S, as the value 1 and the text "1", for whatever runs
  // after the animation.
  EXPECT_EQ(AINP, 1);
  EXPECT_EQ(I_S, "1");
  EXPECT_EQ(fixture.host.keys.size(), 1u);  // the second "1" is left
  int messages = 0;
  // The prompt is counted once per picture, so each of the 5 pictures shows it again.
  for (const auto& t : fixture.host.texts) messages += ToUtf8(t.text) == "1で次へ。他のキーで動く";
  EXPECT_EQ(messages, 5);
}

TEST(CorrimelFrame, TextBlockClosesAfterOneKeyAndGivesItsLineBack) {
  EngineFixture fixture;
  YJ1 = 85;
  YI1 = 525;
  fixture.host.Type(" ");
  // Only calls made from here on are searched, so boxes drawn while the fixture was set up can't
  // pass for the erase.
  const std::size_t from = fixture.host.calls.size();
  corrimel::CloseTextBlock();
  // The line position returns to the value held in YJ1, dropping the 525 the block had reached.
  EXPECT_EQ(YI1, 85);
  EXPECT_TRUE(fixture.host.keys.empty());
  bool erased = false;
  for (std::size_t i = from; i < fixture.host.calls.size(); ++i) {
    const DrawCall& c = fixture.host.calls[i];
    // The erase is a filled colour-15 box from (0, 133) to (704, 1933), 1800 units tall.
    if (c.kind == DrawCall::kBox && c.filled && c.fill == 15 && c.points[0].x == 0 && c.points[0].y == 133 &&
        c.points[1].x == 704 && c.points[1].y == 133 + 1800)
      erased = true;
  }
  EXPECT_TRUE(erased);
}

TEST(CorrimelFrame, ABraceSetsEveryInputAndItsOffsetsDoNotCarryOver) {
  EngineFixture fixture;
  // The trailing -30 lifts the label 30 units; AAAX, AAAY and AAA_S must be back at 0, 0 and ""
  // once the brace is drawn.
  corrimel::DrawBrace({704, 80, 704, 255, 1, 1, 6, 5, "10㎝", 0, 0, -30});
  EXPECT_EQ(AAAX, 0);
  EXPECT_EQ(AAAY, 0);
  EXPECT_EQ(AAA_S, "");
  const auto lifted = fixture.host.texts.back();
  // Drawn again without offsets: if the first call's lift carried over through those globals, both
  // labels would share one y and the check on y would fail.
  corrimel::DrawBrace({704, 80, 704, 255, 1, 1, 6, 5, "10㎝", 0});
  const auto plain = fixture.host.texts.back();
  EXPECT_EQ(lifted.x, plain.x);
  EXPECT_EQ(lifted.y, plain.y - 30);
}

TEST(CorrimelFrame, ALineContinuedAfterAKeyWaitStaysOnItsLine) {
  EngineFixture fixture;
  fixture.host.Type(" ");
  const corrimel::Piece pieces[] = {
      {.key = false, .colour = 0, .at = corrimel::At::kPlace, .x = 80, .y = 340, .text = "大きい整数は "},
      {.key = true, .colour = 0, .at = corrimel::At::kPen, .x = 0, .y = 0, .text = "x+3"},
  };
  corrimel::DrawPieces(pieces);
  ASSERT_GE(fixture.host.texts.size(), 2u);
  const auto& last = fixture.host.texts.back();
  EXPECT_EQ(ToUtf8(last.text), "x+3");
  // The key-waited piece starts where the first text ended: 80 + 6 * 34 + 27 = 311, and keeps y
  // 340 instead of dropping to a new line.
  EXPECT_EQ(last.x, 80 + 6 * 34 + 27);
  EXPECT_EQ(last.y, 340);
}

TEST(CorrimelPathFigure, SlidesBringThePathsToTheEdgesAndARedrawBringsThemBack) {
  EngineFixture fixture;
  // With TUDUKE at 0 the field draws straight through; the next test sets 1 and sees four key
  // waits.
  TUDUKE = 0;
  GGX = 800;
  GGY = 80;
  corrimel::DrawFieldWithPaths();
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 5);
  EXPECT_EQ(GX0, 800);
  EXPECT_EQ(GY0, 520);
  // Five slides each way leave the vertical path at x 1160 to 1200 and the horizontal one at y 480
  // to 520, the figure's right and bottom edges.
  for (int i = 0; i < 5; ++i) corrimel::SlideVerticalPath();
  for (int i = 0; i < 5; ++i) corrimel::SlideHorizontalPath();
  EXPECT_EQ(X_A(9), 1160);
  EXPECT_EQ(X_A(11), 1200);
  EXPECT_EQ(X_A(19), 1160);
  EXPECT_EQ(X_A(20), 1200);
  EXPECT_EQ(Y_A(19), 160);
  EXPECT_EQ(Y_A(5), 480);
  EXPECT_EQ(Y_A(7), 520);
  EXPECT_EQ(X_A(17), 840);
  EXPECT_EQ(Y_A(17), 480);
  EXPECT_EQ(Y_A(18), 520);
  EXPECT_EQ(X_A(13), 1160);
  EXPECT_EQ(Y_A(13), 480);
  EXPECT_EQ(X_A(15), 1200);
  EXPECT_EQ(Y_A(15), 520);
  const auto& label = fixture.host.texts.back();
  EXPECT_EQ(label.x, 1102);
  EXPECT_EQ(label.y, 160);
  // Drawing the field again puts the paths back in their first places, x 960 and y 280.
  corrimel::DrawFieldWithPaths();
  EXPECT_EQ(X_A(9), 960);
  EXPECT_EQ(Y_A(5), 280);
  EXPECT_EQ(X_A(19), 960);
  EXPECT_EQ(Y_A(17), 280);
}

TEST(CorrimelPathFigure, SteppedDrawingWaitsBeforeEachOfItsFourStages) {
  EngineFixture fixture;
  fixture.host.Type("    ");
  TUDUKE = 1;
  GGX = 800;
  GGY = 80;
  corrimel::DrawFieldWithPaths();
  EXPECT_TRUE(fixture.host.keys.empty());
  EXPECT_EQ(fixture.host.key_waits.size(), 4u);
}

TEST(CorrimelBoxFigures, PointsWhereTheBracesReadThem) {
  EngineFixture fixture;
  // Five keys cover the waits of both figures; the empty queue after them shows none is left
  // unread.
  fixture.host.Type("     ");
  corrimel::DrawSheetWithCutCorners();
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 4);
  corrimel::DrawOpenBox();
  EXPECT_TRUE(fixture.host.keys.empty());
  // The sheet's cut corners sit in slots 11 to 14; the open box's corners sit in slots 1 to 9,
  // where the braces read them.
  const Num sheet_x[] = {792, 882, 1092, 1182};
  const Num sheet_y[] = {20, 110, 230, 320};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(X_A(11 + i), sheet_x[i]);
    EXPECT_EQ(Y_A(11 + i), sheet_y[i]);
  }
  const struct {
    int slot;
    Num x, y;
  } box[] = {{1, 748, 450}, {2, 748, 570}, {3, 1048, 450}, {4, 1048, 570},
             {5, 1198, 390}, {6, 1198, 510}, {7, 898, 390}, {9, 898, 450}};
  for (const auto& p : box) {
    EXPECT_EQ(X_A(p.slot), p.x) << p.slot;
    EXPECT_EQ(Y_A(p.slot), p.y) << p.slot;
  }
  // Drawing the open box leaves the pen at the width of 4 the sheet had already set.
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 4);
}

TEST(CorrimelBoxFigures, Exercise2SheetWaitsTenKeysAndLeavesBothFiguresPoints) {
  EngineFixture fixture;
  fixture.host.Type(std::string(10, ' '));
  // Width 2 and the line positions are preset so the checks below prove the sheet sets its own 5
  // and 85 instead of keeping them.
  FE_S_SETDRAWWIDTH(2);
  XI1 = 44;
  YI1 = 30;
  corrimel::DrawExercise2Sheet();
  EXPECT_TRUE(fixture.host.keys.empty());
  EXPECT_EQ(fixture.host.key_waits.size(), 10u);
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 5);
  EXPECT_EQ(YI1, 85);
  EXPECT_EQ(X_A(15), 774);
  EXPECT_EQ(Y_A(15), 150);
  EXPECT_EQ(X_A(13), 1054);
  EXPECT_EQ(Y_A(13), 430);
  EXPECT_EQ(X_A(7), 838);
  EXPECT_EQ(Y_A(7), 510);
  EXPECT_EQ(Y_A(2), 630);
  // Slot 2's y 630 matches GY0 because the box's frame, drawn last, replaced the sheet's.
  EXPECT_EQ(GY0, 630);  // the box's frame replaced the sheet's
  EXPECT_EQ(AAAY, 0);
}

// The pen width a step leaves stays in force for what is drawn next.
TEST(CorrimelSteps, LeaveTheirPenWidth) {
  // Each step with the number of keys it waits for and the pen width it must leave behind.
  const struct {
    void (*step)();
    int keys;
    Num width;
  } cases[] = {{corrimel::PathWidthTask, 34, 5}, {corrimel::BoxVolumeTask, 28, 2},
               {corrimel::BoxVolumeExercise2Answers, 19, 5}};
  for (const auto& c : cases) {
    // A fresh fixture per case keeps one step's width and leftover keys from reaching the next
    // step.
    EngineFixture fixture;
    fixture.host.Type(std::string(static_cast<std::size_t>(c.keys), ' '));
    c.step();
    EXPECT_TRUE(fixture.host.keys.empty());
    EXPECT_EQ(FE_S_GETDRAWWIDTH(), c.width);
  }
}

}  // namespace

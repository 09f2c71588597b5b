// The prompt bar as the learner sees it, on the real canvas: each picture is taken
// while a wait is pending (the headless host ends the run at a wait with no key).
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/image_compare.h"

namespace {

using namespace eng;
using testing_support::HeadlessFixture;
using testing_support::kWithText;
using testing_support::MatchesReference;

class PromptPictures : public HeadlessFixture, public ::testing::Test {
 protected:
  // Runs `prompt` until it waits for a key that is not there.
  void RunUntilWaiting(void (*prompt)()) { EXPECT_THROW(prompt(), ProgramEnd); }
};

TEST_F(PromptPictures, KeyWaitBelowALadder) {
  SOSU = 360;
  FactorIntoPrimes();
  XTAKE = 100;
  YTAKE = 80;
  DrawLadderDivision();
  RunUntilWaiting(WaitForAnyKey);
  EXPECT_TRUE(MatchesReference(screen, "engine/input/reference/key_wait", kWithText));
}

TEST_F(PromptPictures, StepMenuWithAFractionTyped) {
  screen.Type("1.5/3");
  AA_S = ToCp932(" ①導入　②意説　③課1　④問1　⑤説　⑥問2　⑦復習　⑧課2　⑨問3　⑩まとめ　⑪終了");
  RunUntilWaiting(PromptStepMenu);
  EXPECT_TRUE(MatchesReference(screen, "engine/input/reference/step_menu_entry", kWithText));
}

TEST_F(PromptPictures, MainMenuPromptWithANumberTyped) {
  screen.Type("-12");
  RunUntilWaiting(PromptForMenuNumber);
  EXPECT_TRUE(MatchesReference(screen, "engine/input/reference/menu_entry", kWithText));
}

TEST_F(PromptPictures, NextStepAndMessagePrompts) {
  AA_S = ToCp932("1で次へ。他のキーで動く");
  screen.Type("x");
  ShowMessageAndWaitKey();  // drawn, answered and erased: the bar is empty again
  screen.Type("7");
  RunUntilWaiting(PromptNextStep);
  EXPECT_TRUE(MatchesReference(screen, "engine/input/reference/next_step_entry", kWithText));
}

TEST_F(PromptPictures, TheHeadlessCursorIsShownWheneverTheFieldWaits) {
  // The headless host's waits never run out without a key, so the blinking dot is
  // seen in one state: shown, one cell after what was typed.
  for (const char* typed : {"", "12", "1.5"}) {
    SCOPED_TRACE(typed);
    screen.Type(typed);
    RunUntilWaiting(PromptForMenuNumber);
    const platform::Canvas& canvas = screen.canvas();
    const int sx = static_cast<int>(XX + 8) * platform::kSamples;
    const int sy = static_cast<int>(YY + 8) * platform::kSamples;
    EXPECT_EQ(canvas.At(sx, sy), 5);
    // One cell further on, nothing is drawn.
    EXPECT_EQ(canvas.At(sx + 16 * platform::kSamples, sy), 15);
    ClearMenuPrompt();
  }
}

TEST_F(PromptPictures, MessageWait) {
  AA_S = ToCp932("1で次へ。他のキーで動く");
  RunUntilWaiting(ShowMessageAndWaitKey);
  EXPECT_TRUE(MatchesReference(screen, "engine/input/reference/message_wait", kWithText));
}

}  // namespace

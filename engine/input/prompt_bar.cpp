// The prompt bar along the bottom of the page: the two key waits, the three number
// prompts, and the erasers the menus call around them.
#include "engine/input/bar.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/runtime.h"

namespace eng {

using namespace literals;

void EraseRect(Num x1, Num y1, Num x2, Num y2) { S_PsLINE(x1, y1, 0, x2, y2, 15, 2, 15); }

void DrawFramedBox(Num x1, Num y1, Num x2, Num y2, Num border, Num fill) {
  S_PsLINE(x1, y1, 0, x2, y2, border, 2, fill);
}

void DrawPlainTextAt(Num colour, Num x, Num y, const Str& text) {
  CCC1 = colour;
  X = x;
  Y = y;
  AA_S = text;
  DrawPlainText();
}

Str PollKey() {
  S_PbCheckAll();
  return S_PfINKEY24();
}

namespace {

// Blocks until a key comes and leaves it in I$. A key typed ahead ends the wait at
// its first poll, so each key ends exactly one wait.
void WaitForKey(const char* routine) {
  TraceKeyWait(routine);
  for (;;) {
    I_S = PollKey();
    if (!I_S.empty()) return;
    WaitForInput(-1);
  }
}

// The prompt boxes are filled in a red (4, the key waits) and a wine (12, the next-step
// prompt) that white text reads on, each framed in the other's colour: the frame stands
// against the page, so it is a dark colour too, and the pink 13 is left free to be the
// light fill that dark texts stand on.
constexpr Num kPromptText = 15;
constexpr Num kKeyWaitFill = 4, kKeyWaitFrame = 12;
constexpr Num kNextStepFill = 12, kNextStepFrame = 4;

// The two key waits differ only in their box, their text and what they erase; both
// give back the text colour and the pen width they found.
struct KeyWaitBox {
  const char* routine;
  Num box_left, box_right;  // of the box, rows kKeyWaitTop to kKeyWaitTop + 36
  Num text_x;               // the text starts on row 666
  Num erase_right, erase_bottom;  // the erase starts at (0, 657)
};

// The lowest row of the pages stands at 610 and its 44 units of ink reach row 654: the
// box's frame, 3 wide, stands from row 660 so that it clears that ink by a few units
// rather than touching it; the text keeps its row, 6 units under the frame.
constexpr Num kKeyWaitTop = 660;

void ShowBoxAndWaitForKey(const KeyWaitBox& box, const Str& text) {
  CCC0 = CCC1;
  DR = FE_S_GETDRAWWIDTH();
  FE_S_SETDRAWWIDTH(3);
  DrawFramedBox(box.box_left, kKeyWaitTop, box.box_right, kKeyWaitTop + 36, kKeyWaitFrame, kKeyWaitFill);
  DrawPlainTextAt(kPromptText, box.text_x, 666, text);
  WaitForKey(box.routine);
  EraseRect(0, 657, box.erase_right, box.erase_bottom);
  CCC1 = CCC0;
  FE_S_SETDRAWWIDTH(DR);
}

// The field at the entry anchor, then the value of what was typed.
void ReadNumber() {
  ReadNumberEntry();
  ParseNumberEntry();
}

}  // namespace

void WaitForAnyKey() {
  ShowBoxAndWaitForKey({"WaitForAnyKey", 96, 400, 128, 400, kKeyWaitTop + 36}, "何かキーを押して下さい。"_sj);
}

void ShowMessageAndWaitKey() {
  ShowBoxAndWaitForKey({"ShowMessageAndWaitKey", 16, 496, 48, 992, 720}, AA_S);
}

void PromptForMenuNumber() {
  DrawPlainTextAt(0, KAIX - 240, KAIY, "番号を入力して下さい。"_sj);
  ReadNumber();
}

void PromptStepMenu() {
  DrawPlainTextAt(0, 16, 666, AA_S);
  ReadNumber();
}

void PromptNextStep() {
  DR = FE_S_GETDRAWWIDTH();
  FE_S_SETDRAWWIDTH(2);
  DrawFramedBox(96, 639, 400, 675, kNextStepFrame, kNextStepFill);
  DrawPlainTextAt(kPromptText, 128, 648, "次のステップは１を入力。"_sj);
  ReadNumber();
  EraseRect(KAIX - 48, KAIY - 9, KAIX + 112, KAIY + 18);
  EraseRect(96, 639, 400, 675);
  FE_S_SETDRAWWIDTH(DR);
}

void ClearMenuPrompt() { EraseRect(KAIX - 240, KAIY - 8, KAIX + 816, KAIY + 42); }

void ClearBottomBar() { EraseRect(0, 657, 992, 720); }

void ClearWorkArea() { EraseRect(0, 54, 1440, 900); }

void ClearBesideEntryField() {
  X = KAIX + 80;
  Y = KAIY - 72;
  EraseRect(X, Y, X + 1440, Y + 90);
}

void FlushKeyBuffer() {
  do {
    I_S = PollKey();
  } while (!I_S.empty());
}

}  // namespace eng

// The number-entry field at the entry anchor: the label, the echo of the typed keys
// with a blinking cursor dot, clearing, Enter, and the value of what was typed.
#include "engine/input/bar.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "platform/keys.h"
#include "engine/runtime.h"

namespace eng {

using namespace literals;

namespace {

constexpr int kBlinkMs = 250;  // the dot is shown and hidden in turn, about twice a second
constexpr std::size_t kFieldChars = 10;

void DrawCursor(Num colour) { S_PsCIRCLE(XX + 8, YY + 8, 4, colour, 0, 0, 1, colour); }

bool IsEntryKey(const Str& key) { return key.size() == 1 && key >= "-" && key <= "9"; }

bool IsKey(const Str& key, char code) { return key.size() == 1 && key[0] == code; }

}  // namespace

void ReadNumberEntry() {
  XX = KAIX;
  YY = KAIY;
  AINP_S.clear();
  DrawPlainTextAt(0, XX - 48, YY, "入力"_sj);
  NumberEntryKeyLoop();
  EraseRect(KAIX - 48, KAIY - 8, KAIX + 192, KAIY + 22);
}

void NumberEntryKeyLoop() {
  TraceKeyWait("ReadNumberEntry");
  bool shown = true;
  bool waited = false;
  DrawCursor(5);
  for (;;) {
    I_S = PollKey();
    if (I_S.empty()) {
      // The dot changes only when a wait ran out with no key, so it blinks at the
      // wait's pace, not at the pace of the polls.
      if (waited) {
        shown = !shown;
        DrawCursor(shown ? 5 : 15);
      }
      WaitForInput(kBlinkMs);
      waited = true;
      continue;
    }
    waited = false;
    // A full field is cleared by the next key, whatever it is, Enter included, so
    // at most nine characters are ever taken.
    if (IsKey(I_S, platform::keys::kBackspace) || IsKey(I_S, platform::keys::kClearEntry) ||
        AINP_S.size() >= kFieldChars) {
      EraseRect(KAIX, KAIY - 8, KAIX + 192, KAIY + 22);
      AINP_S.clear();
      I_S.clear();
      XX = KAIX;
      YY = KAIY;
      shown = true;
      DrawCursor(5);
      continue;
    }
    if (IsKey(I_S, platform::keys::kEnter)) {
      DrawCursor(15);
      return;
    }
    if (IsEntryKey(I_S)) {
      DrawCursor(15);
      CCC1 = 5;
      A_S = I_S;
      X = XX;
      Y = YY;
      DrawGlyphs();
      XX = XT;
      AINP_S += I_S;
      shown = true;
      DrawCursor(5);
    }
  }
}

void ParseNumberEntry() {
  LEM = S_PfKLEN(AINP_S);
  N = S_PfKINSTR(AINP_S, "/");
  if (N == 0) {
    AINP = S_PfVAL(AINP_S);
  } else {
    A_S = S_PfKLEFT24(AINP_S, N - 1);
    B_S = S_PfKMID24(AINP_S, N + 1, LEM - N);
    // A divisor that reads 0 ("4/0", "5/", "4/-") makes the entry invalid: it reads
    // as 0 like an empty entry, so the menu asks again or the drill draws a new
    // problem, instead of ending the lesson in the error screen.
    Num divisor = S_PfVAL(B_S);
    AINP = divisor == 0 ? 0 : Div(S_PfVAL(A_S), divisor);
  }
  TraceNumberRead(AINP_S, AINP);
}

}  // namespace eng

// Start-up: the sequence every program runs before its main menu, and the
// reseeding routine beside it.
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/runtime.h"

namespace eng {

using namespace literals;

namespace {

// The seed: hours + minutes + seconds of the clock, which is read anew for each.
void SeedFromClock() {
  A = S_PfVAL(S_PfLEFT24(S_PfTIME24(), 2)) + S_PfVAL(S_PfMID24(S_PfTIME24(), 4, 2)) +
      S_PfVAL(S_PfRIGHT24(S_PfTIME24(), 2));
  S_PaRandomize(A);
}

}  // namespace

void StartProgram(const char* title_utf8, const std::function<void()>& main_menu) {
  // The error trap comes first, so a failure in any later step ends in the error screen.
  try {
    FE_S_SETMAPMODE(1);
    FE_S_MAXIMIZEWINDOW();
    FE_S_SETFONTNAME("ｺﾞｼｯｸ"_sj);
    FE_S_SETFONTSIZE(16);
    FE_S_SETDRAWWIDTH(3);
    SeedFromClock();
    CCC1 = 4;
    KAIX = 1056;
    KAIY = 648;
    TITLE_S = ToCp932(title_utf8);
    SAIGO = 23;
    CreateSharedArrays();
    main_menu();
  } catch (const RuntimeError& error) {
    ShowRuntimeError(error);
  }
}

void ReseedRandom() { SeedFromClock(); }

}  // namespace eng

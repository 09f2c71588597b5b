// Halvane's main menu: the panel with the seven items, the number read, and the jump to
// a topic or the end of the program.
#include "engine/engine.h"
#include "lessons/first-half/frame.h"
#include "lessons/first-half/halvane.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

namespace {

constexpr MenuItem kMenuItems[] = {
    {"1　2次方程式と解", 120, 13},   {"2　平方根を用いた解法", 180, 15}, {"3　(x+m)^2=nの解法", 240, 13},
    {"4　x^2+px+q=0", 300, 15},      {"5　解の公式", 360, 13},           {"6　", 420, 15},
    {"7　終了", 480, 13},
};

constexpr Num kEndItem = 7;

// Items 1 to 5 open their topics.
constexpr Step kTopicEntries[] = {QuadraticAndSolutionsTopic, SquareRootMethodTopic, SquaredBinomialTopic,
                                  CompletingSquareTopic, QuadraticFormulaTopic};

void DrawMainMenu() {
  ClearWorkArea();
  ErasePage();
  S_PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  DrawMenuItems(kMenuItems);
}

}  // namespace

void MainMenu() {
  for (;;) {
    DrawMainMenu();
    // Only an entry worth exactly 7 ends the program: 6.8 rounds to 7 but only redraws.
    if (!ReadMainMenuNumber(kEndItem)) continue;
    const std::int64_t item = Whole(AINP);
    if (item <= 5) kTopicEntries[item - 1]();
    // Item 6 has no text, and 7 reached by rounding is not the end: both redraw.
  }
}

}  // namespace halvane

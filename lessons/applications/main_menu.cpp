// Corrimel's main menu: the panel with its eight items, the number read, and the jump to
// a topic or the end of the program.
#include "engine/engine.h"
#include "lessons/applications/corrimel.h"
#include "lessons/applications/frame.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

namespace {

constexpr MenuItem kMenuItems[] = {
    {"1　通路の問題", 120, 13},     {"2　数に関する問題", 180, 15}, {"3　直方体の容積の問題", 240, 13},
    {"4　動点に関する問題", 300, 15}, {"5　P90(章の問題A)", 360, 13}, {"6　P91(章の問題B)", 420, 15},
    {"7　", 480, 13},               {"8　終了", 540, 15},
};

constexpr Num kEndItem = 8;

constexpr Step kTopicEntries[] = {PathWidthTopic,   NumberProblemTopic,    BoxVolumeTopic,
                                  MovingPointTopic, ChapterProblemsATopic, ChapterProblemsBTopic};

void DrawMainMenu() {
  ErasePage();
  S_PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  DrawMenuItems(kMenuItems);
}

}  // namespace

void MainMenu() {
  for (;;) {
    DrawMainMenu();
    // Only an entry worth exactly 8 ends the program (8.0 and 16/2 do too).
    if (!ReadMainMenuNumber(kEndItem)) continue;
    // The jump reads the number the typed text begins with, rounded: 4/2 opens topic 4,
    // 8/4 and 7.6 only redraw, as do item 7 (it has no text) and anything beyond it.
    const std::int64_t item = Whole(S_PfVAL(AINP_S));
    if (item >= 1 && item <= 6) kTopicEntries[item - 1]();
  }
}

}  // namespace corrimel

// Tessaro's main menu: the panel with its six items, the number read, and the jump to a
// topic or the end of the program.
#include "engine/engine.h"
#include "lessons/second-half/frame.h"
#include "lessons/second-half/tessaro.h"

namespace tessaro {

using namespace eng;
using namespace eng::literals;

namespace {

constexpr MenuItem kItems[] = {
    {"1　因数分解による解法", 120, 13}, {"2　解き方の選択", 180, 15}, {"3　P84(基本の問題)", 240, 13},
    {"4　解からa,b求め", 300, 15},      {"5　", 360, 13},             {"6　終了", 420, 15},
};

constexpr Num kEndItem = 6;

constexpr Step kTopics[] = {FactoringTopic, MethodChoiceTopic, BasicProblemsTopic, CoefficientsFromRootsTopic};

void DrawMenu() {
  ClearWorkArea();
  ErasePage();
  S_PsLINE(22, 10, 0, 1342, 610, 15, 2, 10);
  DrawMenuItems(kItems);
}

}  // namespace

void MainMenu() {
  for (;;) {
    DrawMenu();
    // The end and the range are tested on the value (12/2 ends, 6.4 does not), the
    // jump on the number that the typed text spells before any "/" (3/2 opens topic 3).
    if (!ReadMainMenuNumber(kEndItem)) continue;
    const std::int64_t n = Whole(S_PfVAL(AINP_S));
    if (n >= 1 && n <= 4) kTopics[n - 1]();
    // 5, and every number the text spells beyond the topics, draws the menu again.
  }
}

}  // namespace tessaro

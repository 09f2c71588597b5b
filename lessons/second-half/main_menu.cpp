// Tessaro's main menu: the panel with its six items, the number read, and the jump to a
// topic or the end of the program.
#include "engine/engine.h"
#include "lessons/second-half/frame.h"
#include "lessons/second-half/tessaro.h"

namespace tessaro {

using namespace eng;
using namespace eng::literals;

namespace {

struct MenuItem {
  const char* text;  // UTF-8
  Num colour;        // 15 stands out against the panel's colour 10
  Num y;
};

constexpr MenuItem kItems[] = {
    {"1　因数分解による解法", 13, 120}, {"2　解き方の選択", 15, 180}, {"3　P84(基本の問題)", 13, 240},
    {"4　解からa,b求め", 15, 300},      {"5　", 13, 360},             {"6　終了", 15, 420},
};

constexpr Num kEndItem = 6;

constexpr Step kTopics[] = {FactoringTopic, MethodChoiceTopic, BasicProblemsTopic, CoefficientsFromRootsTopic};

void DrawMenu() {
  ClearWorkArea();
  ErasePage();
  S_PsLINE(22, 10, 0, 1342, 610, 15, 2, 10);
  Put(15, 264, 30, "＜"_sj + TitleInDisplayGlyphs() + "　メニュー＞"_sj);
  for (const MenuItem& item : kItems) Put(item.colour, 44, item.y, ToCp932(item.text));
}

}  // namespace

void MainMenu() {
  for (;;) {
    DrawMenu();
    PromptForMenuNumber();
    ClearMenuPrompt();
    // The end and the range are tested on the value (12/2 ends, 6.4 does not), the
    // jump on the number that the typed text spells before any "/" (3/2 opens topic 3).
    if (AINP == kEndItem) S_PsEND();
    if (!(AINP >= 1 && AINP <= kEndItem)) continue;
    ErasePage();
    const std::int64_t n = Whole(S_PfVAL(AINP_S));
    if (n >= 1 && n <= 4) kTopics[n - 1]();
    // 5, and every number the text spells beyond the topics, draws the menu again.
  }
}

}  // namespace tessaro

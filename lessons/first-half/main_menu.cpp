// Halvane's main menu: the panel with the seven items and the topics they open.
#include "engine/engine.h"
#include "lessons/first-half/halvane.h"

namespace halvane {

using namespace eng;

namespace {

constexpr MenuItem kMenuItems[] = {
    {"1　2次方程式と解", 120, 13},   {"2　平方根を用いた解法", 180, 15}, {"3　(x+m)^2=nの解法", 240, 13},
    {"4　x^2+px+q=0", 300, 15},      {"5　解の公式", 360, 13},           {"6　", 420, 15},
    {"7　終了", 480, 13},
};

// Items 1 to 5 open their topics.
constexpr Step kTopicEntries[] = {QuadraticAndSolutionsTopic, SquareRootMethodTopic, SquaredBinomialTopic,
                                  CompletingSquareTopic, QuadraticFormulaTopic};

// Only an entry worth exactly 7 ends the program: 6.8 rounds to 7 but only redraws, as
// does item 6, which has no text.
constexpr eng::MainMenu kMainMenu = {
    .panel = {.clears_work_area = true, .corner_is_size = 1, .x2 = 1320, .y2 = 600},
    .items = kMenuItems, .end_item = 7, .topics = kTopicEntries, .jumps_by_text = false,
};

}  // namespace

void Program() { StartProgram("Halvane", kMainMenu); }

}  // namespace halvane

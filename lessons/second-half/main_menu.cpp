// Tessaro's main menu: the panel with its six items and the topics they open.
#include "engine/engine.h"
#include "lessons/second-half/tessaro.h"

namespace tessaro {

using namespace eng;

namespace {

constexpr MenuItem kItems[] = {
    {"1　因数分解による解法", 120, 13}, {"2　解き方の選択", 180, 15}, {"3　P84(基本の問題)", 240, 13},
    {"4　解からa,b求め", 300, 15},      {"5　", 360, 13},             {"6　終了", 420, 15},
};

constexpr Step kTopics[] = {FactoringTopic, MethodChoiceTopic, BasicProblemsTopic, CoefficientsFromRootsTopic};

// The end and the range are tested on the value (12/2 ends, 6.4 does not), the jump on
// the number that the typed text spells before any "/" (3/2 opens topic 3). 5, and every
// number the text spells beyond the topics, draws the menu again.
constexpr eng::MainMenu kMainMenu = {
    .panel = {.clears_work_area = true, .corner_is_size = 0, .x2 = 1342, .y2 = 610},
    .items = kItems, .end_item = 6, .topics = kTopics, .jumps_by_text = true,
};

}  // namespace

void Program() { StartProgram("Tessaro", kMainMenu); }

}  // namespace tessaro

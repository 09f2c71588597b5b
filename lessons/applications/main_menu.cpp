// Corrimel's main menu: the panel with its eight items and the topics they open.
#include "engine/engine.h"
#include "lessons/applications/corrimel.h"

namespace corrimel {

using namespace eng;

namespace {

constexpr MenuItem kMenuItems[] = {
    {"1　通路の問題", 120, 13},     {"2　数に関する問題", 180, 15}, {"3　直方体の容積の問題", 240, 13},
    {"4　動点に関する問題", 300, 15}, {"5　P90(章の問題A)", 360, 13}, {"6　P91(章の問題B)", 420, 15},
    {"7　", 480, 13},               {"8　終了", 540, 15},
};

constexpr Step kTopicEntries[] = {PathWidthTopic,   NumberProblemTopic,    BoxVolumeTopic,
                                  MovingPointTopic, ChapterProblemsATopic, ChapterProblemsBTopic};

// Only an entry worth exactly 8 ends the program (8.0 and 16/2 do too). The jump reads
// the number the typed text begins with, rounded: 4/2 opens topic 4, 8/4 and 7.6 only
// redraw, as do item 7 (it has no text) and anything beyond it.
constexpr eng::MainMenu kMainMenu = {
    .panel = {.clears_work_area = false, .corner_is_size = 1, .x2 = 1320, .y2 = 600},
    .items = kMenuItems, .end_item = 8, .topics = kTopicEntries, .jumps_by_text = true,
};

}  // namespace

void Program() { StartProgram("Corrimel", kMainMenu); }

}  // namespace corrimel

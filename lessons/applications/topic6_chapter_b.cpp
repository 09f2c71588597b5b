// Topic 6, chapter problems B (textbook page 91): no goal screen, a problem menu
// whose items open the three pages.
#include "lessons/applications/corrimel.h"
#include "lessons/applications/frame.h"
#include "lessons/applications/topic6_chapter_b.h"

namespace corrimel {

namespace {

constexpr Step kPages[] = {ChapterBProblem1, ChapterBProblem2, ChapterBProblem3};

constexpr Topic kChapterProblemsB = {
    .goal = {},
    .menu_line = "P91章の問題B　①～③　④終了",
    .steps = kPages,
};

}  // namespace

void ChapterProblemsBStepMenu() { RunStepMenu(kChapterProblemsB); }

void ChapterProblemsBTopic() { ChapterProblemsBStepMenu(); }

}  // namespace corrimel

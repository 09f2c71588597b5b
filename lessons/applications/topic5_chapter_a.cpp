// Topic 5, chapter problems A (textbook page 90): no goal screen, a problem menu
// whose items open the six pages.
#include "lessons/applications/corrimel.h"
#include "lessons/applications/frame.h"
#include "lessons/applications/topic5_chapter_a.h"

namespace corrimel {

namespace {

constexpr Step kPages[] = {ChapterAProblem1, ChapterAProblem2, ChapterAProblem3,
                           ChapterAProblem4, ChapterAProblem5, ChapterAProblem6};

constexpr Topic kChapterProblemsA = {
    .goal = {},
    .menu_line = "P90 章の問題A　①～⑥　 ⑦終了",
    .steps = kPages,
};

}  // namespace

void ChapterProblemsAStepMenu() { RunStepMenu(kChapterProblemsA); }

void ChapterProblemsATopic() { ChapterProblemsAStepMenu(); }

}  // namespace corrimel

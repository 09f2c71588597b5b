#pragma once
// Chapter problems B (textbook page 91): the problem menu and its three pages.
namespace corrimel {

void ChapterProblemsBStepMenu();
void ChapterBProblem1();
void ChapterBProblem2();
void ChapterBProblem3();  // the coordinate plane

}  // namespace corrimel

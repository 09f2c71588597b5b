#pragma once
// Chapter problems A (textbook page 90): the problem menu and its six pages.
namespace corrimel {

void ChapterProblemsAStepMenu();
void ChapterAProblem1();
void ChapterAProblem2();
void ChapterAProblem3();
void ChapterAProblem4();
void ChapterAProblem5();  // the polygon diagonals
void ChapterAProblem6();  // the trapezoid

}  // namespace corrimel

#pragma once
// Topic 4, completing the square: its goal, step menu and steps, the area figure with
// its animations, and the table of pieces through which its steps draw their lines.
#include <span>

#include "engine/engine.h"

namespace halvane {

using namespace eng;

// The step menu alone, without the goal screen.
void CompletingSquareStepMenu();

// The steps, items 1 to 8 of the step menu.
void CompleteSquareDrill();                 // ① completing the square, with the area figure
void CompletingSquareExercise3Answers();    // ② 問3
void CompleteSquareEquationDrill();         // ③ irrational roots
void CompleteSquareIntegerRootsDrill();     // ④ whole-number roots
void CompletingSquareExercise4Answers();    // ⑤ 問4
void CompletingSquareExercise5Answers();    // ⑥ 問5
void OddCoefficientStep();                  // ⑦ an odd x coefficient
void CompletingSquareExercise6Answers();    // ⑧ 問6

// Step ①'s problem: q into T(6), then a into T(1), the slots and texts derived from them.
void MakeCompleteSquareProblem();

// The area figure of x^2+2ax at X(31): reads ATAI (1: with the a^2 piece), T$(8) and,
// for the equation, T$. Each routine that acts on ATAI sets it back to 0.
void DrawSquareAreaFigure();
void DrawFigureEquation();
void AnimateSquareCompletion();           // 4 key waits
void AnimateSquareCompletionBothSides();  // 8 key waits

// The answer box of this topic, 88 by 60, on the text line at (x, y); the line goes on
// at its right edge (XI2).
void DrawAnswerBox(Num x, Num y, const Str& text);

}  // namespace halvane

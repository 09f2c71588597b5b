#pragma once
// Topic 4, completing the square: its goal, step menu and steps, the area figure with
// its animations, and the table of pieces through which its steps draw their lines.
#include <span>

#include "lessons/first-half/frame.h"

namespace halvane {

// The frame.
void ShowCompletingSquareGoal();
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

// ---- how the steps of this topic draw their lines ----

// Where a piece stands.
enum class Spot {
  kLine,   // a new line: (XI1 + dx, YI1 + dy)
  kAfter,  // on the line, after the previous piece: (XI2 + dx, YI1 + dy)
  kXJ1,    // a place kept earlier in XJ1/YJ1
  kXJ2,
  kXJ3,
};

// A piece whose colour is kBox is an answer box (88 by 60, border 3, fill 13, text
// colour 5) on its line, holding the text.
inline constexpr Num kBox = -1;

struct RevealPiece {
  bool key;          // a key wait before the piece
  Spot at;
  Num dx, dy;
  Num colour;        // 15 hides the piece: it only takes its room on the line
  const char* text;  // UTF-8 markup; "{n}" stands for T$(n)
  int keep = 0;      // 1 to 3: the place a later piece comes back to, kept in XJn/YJn
                     // (a box's own place; a text's end)
  bool tall = false;  // drawn with KAKKO = 1: its brackets tall
};

// Draws one piece with the text idiom and leaves XI2, YI1 where it ended.
void DrawPiece(const RevealPiece& piece);
void DrawPieces(std::span<const RevealPiece> pieces);
// A template's text: its literal parts in code page 932 and T$(n) in place of "{n}".
Str ExpandText(const char* utf8);
// The answer box of this topic, 88 by 60, on the text line at (x, y); the line goes on
// at its right edge (XI2).
void DrawAnswerBox(Num x, Num y, const Str& text);

}  // namespace halvane

#pragma once
// The moving-point topic's routines: its two animations, their figures, its two
// steps and the text blocks of the steps.
#include "lessons/applications/chapter_pages.h"

namespace corrimel {

// Step ①: the square-points animation and the triangle-area task.
void AnimateSquarePoints();
void TriangleAreaTask();
void ExplainTriangleSides();
void RearrangeTriangleEquation();
void SimplifyTriangleRoots();

// Step ②: the two-squares figure, the segment-point animation and the answer.
void DrawTwoSquaresFigure();
void AnimateSegmentPoint();
void MovingPointExercise3Answers();
void ExplainTwoSquares();
void ExpandTwoSquaresEquation();
void SimplifyTwoSquaresRoots();

// A text placed `gap` after the line's last text, at its own y, that leaves XI2 and
// YI1 as they were: the line goes on after it as if it were not there.
void PutAboveLine(Num colour, Num gap, Num y, const Str& text);

}  // namespace corrimel

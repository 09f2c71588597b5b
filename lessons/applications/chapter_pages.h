#pragma once
// What the moving-point topic and the chapter-problem pages draw with beside the
// topic frame: figure labels, strokes and dots, and the chapter page's frame (heading
// box, number box, further screens).
#include "lessons/applications/frame.h"

namespace corrimel {

// A label of a figure: DrawMathText at (x, y) in `colour`; the text column's XI2 and
// YI1 stay as they were.
void FigureLabel(Num colour, Num x, Num y, const char* text);
// A line in a colour at the pen width in force.
void Segment(Num x1, Num y1, Num x2, Num y2, Num colour);
// A filled dot of radius 6: how figures mark their points.
void PointDot(Num x, Num y, Num colour);
// A filled box in colour 15 between two corners.
void EraseCorners(Num x1, Num y1, Num x2, Num y2);

// A chapter page: the page erased, XI1 = `block_x`, YI1 = 30, the heading box and the
// page's number box. Leaves XI2 at the number box's right edge.
void ChapterPageFrame(const char* heading, const char* number, Num block_x);
// A further screen of a chapter page: a key wait, then the whole visible screen erased,
// heading and number box included.
void NextChapterScreen();

inline constexpr const char* kChapterAHeading = "P90 章の問題A";
inline constexpr const char* kChapterBHeading = "P91 章の問題B";

}  // namespace corrimel

#pragma once
// Topic 3's figures: the sheet with its corners cut and the open box folded from it, for
// the task and for exercise 2. Each leaves its points in X(), Y() in screen units, where
// the steps read the ends of their dimension braces.
namespace corrimel {

// The task's sheet in four stages (three key waits): slots 11 to 14 hold its lines.
void DrawSheetWithCutCorners();
// The task's box in three stages (two key waits): points 1 to 7 and 9.
void DrawOpenBox();
// Exercise 2's square sheet, its box, its area and braces, with ten key waits; its text
// line goes 55 below the caller's line (XI1, YI1).
void DrawExercise2Sheet();
// Exercise 2's box, at once.
void DrawExercise2Box();

}  // namespace corrimel

#pragma once
// Topic 1's figure: a field of 10 m by 11 m crossed by two paths x m wide, which the task
// draws stage by stage and whose paths it slides to the field's edges, one cell per key.
namespace corrimel {

// The field, its dimension braces, the paths and the area label, from the frame's corner
// (GGX, GGY); with TUDUKE = 1 a key wait before each of its four stages. Leaves the
// points in X(), Y() in screen units and pen width 5.
void DrawFieldWithPaths();
// The two double-headed arrows "xm" across the paths.
void DrawPathWidthArrows();
// One cell to the right for the vertical path, one cell down for the horizontal one;
// each redraws the field, the paths and the arrows.
void SlideVerticalPath();
void SlideHorizontalPath();
// A key wait when TUDUKE is 1.
void PauseIfStepping();

}  // namespace corrimel

// The path-width figure: the field, the two paths and their crossing square, the braces
// of the field's sides, the arrows across the paths, and the slides of the paths.
#include "engine/engine.h"
#include "lessons/applications/frame.h"
#include "lessons/applications/topic1.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

namespace {

struct CellPoint {
  int slot;
  Num x, y;
};

// The corners of the field, of both paths and of their crossing square, and the ends of
// the two arrows, in cells from the field's bottom-left corner.
constexpr CellPoint kFieldPoints[] = {
    {1, 0, 11}, {3, 10, 0}, {5, 0, 6},  {7, 10, 5},  {9, 4, 11},  {11, 5, 0},
    {13, 4, 6}, {15, 5, 5}, {17, 1, 6}, {18, 1, 5}, {19, 4, 9}, {20, 5, 9},
};

void FilledBox(int from, int to, Num fill) { S_PsLINE(X_A(from), Y_A(from), 0, X_A(to), Y_A(to), 0, 2, fill); }

// The field box covers whatever stood inside the field; the braces of its sides, outside
// it, come only with a whole drawing, not with a slide. The crossing square is drawn
// last, over the vertical path, with its own outline.
void DrawFieldAndPaths(bool with_braces) {
  FilledBox(1, 3, 13);
  if (with_braces) {
    PauseIfStepping();
    // The labels a little off their braces' dots ("11m" was pushed onto them).
    DrawBrace({X_A(1), Y_A(1), X_A(1), Y_A(3), 1, 2, 4, 0, "11m", 3, -6, 0});
    DrawBrace({X_A(1), Y_A(3), X_A(3), Y_A(3), 1, 2, 5, 0, "10m", 3, 0, 6});
    PauseIfStepping();
  }
  FilledBox(5, 7, 11);
  FilledBox(9, 11, 11);
  FilledBox(13, 15, 11);
}

void DrawPathArrow(int from, int to) {
  ZX0 = X_A(from);
  ZY0 = Y_A(from);
  ZX = X_A(to);
  ZY = Y_A(to);
  CCC2 = 7;
  NAGASA = 8;
  MUKI = -1;
  YA = 2;
  DrawArrow();
}

}  // namespace

void PauseIfStepping() {
  if (TUDUKE == 1) WaitForAnyKey();
}

void DrawFieldWithPaths() {
  YOKO = 10;
  TATE = 11;
  SIZE = 40;
  CCC2 = 15;
  DrawGrid();
  FE_S_SETDRAWWIDTH(5);
  for (const CellPoint& p : kFieldPoints) {
    X_A(p.slot) = p.x;
    Y_A(p.slot) = p.y;
  }
  for (const CellPoint& p : kFieldPoints) CellsToScreen({p.slot});
  PauseIfStepping();
  DrawFieldAndPaths(true);
  PauseIfStepping();
  Label(3, X_A(1), Y_A(1) - 60, "面積　90m^2"_sj);
}

void DrawPathWidthArrows() {
  DrawPathArrow(17, 18);
  Label(7, X_A(17) + 12, Y_A(17) - 50, "xm"_sj);  // above the path, which is lower than the label
  DrawPathArrow(19, 20);
  Label(7, X_A(19) - 58, Y_A(19), "xm"_sj);  // left of the path, not across its edge
}

void SlideVerticalPath() {
  for (int slot : {9, 11, 13, 15}) X_A(slot) = X_A(slot) + SIZE;
  X_A(19) = X_A(9);
  X_A(20) = X_A(19) + SIZE;
  DrawFieldAndPaths(false);
  DrawPathWidthArrows();
}

void SlideHorizontalPath() {
  for (int slot : {5, 7, 13, 15}) Y_A(slot) = Y_A(slot) + SIZE;
  Y_A(17) = Y_A(5);
  Y_A(18) = Y_A(5) + SIZE;
  DrawFieldAndPaths(false);
  DrawPathWidthArrows();
}

}  // namespace corrimel

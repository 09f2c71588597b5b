// The figures of the box-volume topic: sheets with their corners cut away and the open
// boxes folded from them, drawn in stages, their points given in cells of a frame.
#include <vector>

#include "engine/engine.h"
#include "lessons/applications/frame.h"
#include "lessons/applications/topic3.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

namespace {

struct CellPoint {
  int slot;
  Num x, y;
};

// A frame of `columns` by `rows` cells whose top-left corner is (left, top); nothing drawn.
void SetFrame(Num left, Num top, Num columns, Num rows, Num cell) {
  GGX = left;
  GGY = top;
  YOKO = columns;
  TATE = rows;
  SIZE = cell;
  CCC2 = 15;
  DrawGrid();
}

void PlacePoints(std::span<const CellPoint> points) {
  for (const CellPoint& p : points) {
    X_A(p.slot) = p.x;
    Y_A(p.slot) = p.y;
    CellsToScreen({p.slot});
  }
}

Point PointAt(int slot) { return {X_A(slot), Y_A(slot)}; }

// A face through the given points, closed on the first; drawn with an outline in colour
// 0 so that faces of one colour still show as separate faces of the box.
void Face(std::initializer_list<int> slots, Num fill) {
  std::vector<Point> points;
  for (int slot : slots) points.push_back(PointAt(slot));
  points.push_back(PointAt(*slots.begin()));
  S_PsCONNECT(15, points, 0, fill);
}

void Box(Num x1, Num y1, Num x2, Num y2, Num border, Num fill) { S_PsLINE(x1, y1, 0, x2, y2, border, 2, fill); }

// A fold line drawn dashed: dashes of 10 units with gaps of 6.
void DashedLine(Num x1, Num y1, Num x2, Num y2, Num colour) {
  const Num length = Sqr((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  if (length <= 0) return;
  const Num ux = (x2 - x1) / length;
  const Num uy = (y2 - y1) / length;
  for (Num s = 0; s < length; s = s + 16) {
    const Num e = s + 10 < length ? s + 10 : length;
    S_PsLINE(x1 + ux * s, y1 + uy * s, 0, x1 + ux * e, y1 + uy * e, colour, 0);
  }
}

void DashedBox(Num x1, Num y1, Num x2, Num y2, Num colour) {
  DashedLine(x1, y1, x2, y1, colour);
  DashedLine(x2, y1, x2, y2, colour);
  DashedLine(x2, y2, x1, y2, colour);
  DashedLine(x1, y2, x1, y1, colour);
}

// The fold lines over the pink sheet: sky blue, which reads on the light pink (the
// light cobalt of the box's faces would not).
constexpr Num kFold = 9;

// The task's sheet: the vertical lines X(11)..X(14) left to right and the horizontal
// lines Y(11)..Y(14) top to bottom: 13 by 10 cells, corners of 3 by 3, a base of 7 by 4.
constexpr CellPoint kSheetLines[] = {{11, 0, 10}, {12, 3, 7}, {13, 10, 3}, {14, 13, 0}};

// The task's box: a front face 10 by 4 cells, depth 5 to the right and 2 up.
constexpr CellPoint kOpenBox[] = {{1, 0, 4},  {2, 0, 0}, {3, 10, 4}, {4, 10, 0},
                                  {5, 15, 6}, {6, 15, 2}, {7, 5, 6},  {9, 5, 4}};

// Exercise 2's sheet, 10 by 10 cells of 35 (one cell 2 cm), cut corners of 2 cells.
constexpr CellPoint kExercise2Sheet[] = {{11, 0, 10}, {12, 0, 0}, {13, 10, 0}, {14, 10, 10}, {15, 2, 8},
                                         {16, 2, 5},  {17, 2, 3}, {18, 8, 3},  {19, 8, 5},   {20, 8, 8}};

// Exercise 2's box: a front face 7 by 3 cells of 30, depth 3 to the right and 1 up.
constexpr CellPoint kExercise2Box[] = {{1, 0, 3},  {2, 0, 0}, {3, 7, 3}, {4, 7, 0},
                                       {5, 10, 4}, {6, 10, 1}, {7, 3, 4}, {9, 3, 3}};

// The braces of exercise 2's sheet and box, read from the stored points.
Brace SheetBrace(int n) {
  switch (n) {
    // The labels a little off their braces' dots.
    case 1: return {X_A(11), Y_A(11), X_A(14), Y_A(14), -1, 20, 5, 7, "20cm", 0, 0, -6};
    case 2: return {X_A(14), Y_A(14), X_A(13), Y_A(13), -1, 20, 5, 7, "20cm", 0, 6, 0};
    case 3: return {X_A(11), Y_A(15), X_A(15), Y_A(15), -1, 1, 15, 1, "x", 0, 0, -6};
    case 4: return {X_A(15), Y_A(11), X_A(15), Y_A(15), -1, 1, 15, 1, "x", 0, 6, 0};
    case 5: return {X_A(16), Y_A(16), X_A(16), Y_A(17), 1, 1, 15, 1, "x", 0, -6, 0};
    case 6: return {X_A(1), Y_A(1), X_A(1), Y_A(2), 1, 1, 7, 1, "x", 0, -6, 0};
    case 7: return {X_A(16), Y_A(16), X_A(19), Y_A(19), 1, 1, 7, 7};
    case 8: return {X_A(11), Y_A(11), X_A(11), Y_A(16), 1, 1, 6, 5};
    // The base's left side bulges into the base, where its "10-x" has room beside it:
    // over the left flap it lay across the outer "10cm" brace, and left of that brace
    // it read as that brace's. Its dots take its label's teal, so that the two braces
    // on the left and their labels pair up by colour.
    default: return {X_A(15), Y_A(15), X_A(16), Y_A(16), -1, -12, 8, 3};
  }
}

// An unlabelled brace drawn again in the same places, now with its label.
void LabelBrace(int n, const char* label, Num colour, Num dy = 0, Num dx = 0) {
  Brace brace = SheetBrace(n);
  brace.label = label;
  brace.label_colour = colour;
  brace.label_dx = dx;
  brace.label_dy = dy;
  DrawBrace(brace);
}

}  // namespace

void DrawSheetWithCutCorners() {
  SetFrame(792, 20, 13, 10, 30);
  for (const CellPoint& p : kSheetLines) {
    X_A(p.slot) = p.x;
    Y_A(p.slot) = p.y;
  }
  FE_S_SETDRAWWIDTH(4);
  CellsToScreen(11, 14);
  S_PsCONNECT(15,
              {{X_A(11), Y_A(11)}, {X_A(11), Y_A(14)}, {X_A(14), Y_A(14)}, {X_A(14), Y_A(11)}, {X_A(11), Y_A(11)}},
              0, 13);
  WaitForAnyKey();
  Label(0, X_A(12) + 6, Y_A(13) + 20, "4㎝長い"_sj);  // clear of the cut corner's edge at X(12)
  WaitForAnyKey();
  Box(X_A(11), Y_A(11), X_A(12), Y_A(12), 0, 15);
  Box(X_A(11), Y_A(13), X_A(12), Y_A(14), 0, 15);
  Box(X_A(13), Y_A(11), X_A(14), Y_A(12), 0, 15);
  Box(X_A(13), Y_A(13), X_A(14), Y_A(14), 0, 15);
  Label(0, X_A(12) + 6, Y_A(11) + 20, "3㎝"_sj);
  WaitForAnyKey();
  DashedBox(X_A(12), Y_A(12), X_A(13), Y_A(13), kFold);
}

void DrawOpenBox() {
  SetFrame(748, 390, 15, 6, 30);
  PlacePoints(kOpenBox);
  Face({3, 4, 6, 5}, 11);
  Face({1, 2, 4, 3}, 11);
  Face({1, 9, 7}, 13);
  Face({3, 5, 7, 9}, 13);
  WaitForAnyKey();
  // Off the box's front corner, where the brace of "x-2" later ends with a dot.
  Label(3, X_A(3) + 6, Y_A(2) + 3, "96㎝^3"_sj);
  WaitForAnyKey();
  Label(5, X_A(12) + 6, Y_A(12) + 50, "縦の長さは？"_sj);  // inside the base, clear of the sheet's edge and the folds
}

void DrawExercise2Sheet() {
  SetFrame(704, 80, 10, 10, 35);
  FE_S_SETDRAWWIDTH(5);
  PlacePoints(kExercise2Sheet);
  Box(X_A(11), Y_A(11), X_A(13), Y_A(13), 0, 13);
  WaitForAnyKey();
  DrawBrace(SheetBrace(1));
  DrawBrace(SheetBrace(2));
  WaitForAnyKey();
  Box(X_A(11), Y_A(11), X_A(15), Y_A(15), 0, 15);
  Box(X_A(11), Y_A(16), X_A(16), Y_A(12), 0, 15);
  Box(X_A(20), Y_A(20), X_A(14), Y_A(14), 0, 15);
  Box(X_A(19), Y_A(19), X_A(13), Y_A(13), 0, 15);
  S_PsLINE(X_A(15), Y_A(15), 0, X_A(19), Y_A(19), kFold, 1);
  S_PsLINE(X_A(17), Y_A(17), 0, X_A(18), Y_A(18), kFold, 0);
  WaitForAnyKey();
  DrawExercise2Box();
  WaitForAnyKey();
  // Low and right in the base: "10-x" stands over it, beside its own brace. The base
  // holds the two one above the other only; "10-x" under it stood by the bottom brace
  // and read as naming the long side with "20-2x".
  Label(3, X_A(15) + 70, Y_A(15) + 56, "72cm^2"_sj);
  WaitForAnyKey();
  Put(0, XI1, YI1 + 55, "箱の高さをxcmとすると"_sj);
  WaitForAnyKey();
  for (int n = 3; n <= 6; ++n) DrawBrace(SheetBrace(n));
  WaitForAnyKey();
  for (int n = 7; n <= 9; ++n) DrawBrace(SheetBrace(n));
  WaitForAnyKey();
  LabelBrace(8, "10㎝", 0, -30, -12);
  WaitForAnyKey();
  LabelBrace(9, "10-x", 3, -24, 0);  // down to the brace's middle, over "72cm^2"
  WaitForAnyKey();
  LabelBrace(7, "20-2x", 3, 2);
}

void DrawExercise2Box() {
  SetFrame(748, 510, 10, 4, 30);
  FE_S_SETDRAWWIDTH(5);
  PlacePoints(kExercise2Box);
  Face({3, 4, 6, 5}, 13);
  Face({1, 2, 4, 3}, 13);
  S_PsCONNECT(13, {PointAt(1), PointAt(9), PointAt(7), PointAt(1)}, 0, -1);
  Face({3, 5, 7, 1}, 13);
}

}  // namespace corrimel

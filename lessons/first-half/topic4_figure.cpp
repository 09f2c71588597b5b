// Topic 4's area figure of x^2+2ax, the figure's equation, and the two animations that
// complete the square on it key by key. None of them sets the pen width: borders and
// dots are drawn with the width the steps visited before left in force.
#include "lessons/first-half/topic4.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

namespace {

// A framed box of the figure (border 3) with its label centred: black, or white on the
// dark grey 7 fill, where black would not read.
void Cell(Num x, Num y, Num width, Num height, Num fill, const Str& label) {
  X = x;
  Y = y;
  HABA = width;
  TATE = height;
  CCC2 = 3;
  CCC3 = fill;
  CCC1 = fill == 7 ? 15 : 0;
  A_S = label;
  DrawTextBoxAt();
}

// A dotted brace 16 units off the edge from (x0,y0) to (x1,y1); `side` 1 is the
// right-hand side of that way, -1 the left-hand side.
void Brace(Num x0, Num y0, Num x1, Num y1, Num side, Num step_degrees, const Str& label, Num label_colour,
           Num label_dx = 0, Num label_dy = 0) {
  ZX0 = x0;
  ZY0 = y0;
  ZX1 = x1;
  ZY1 = y1;
  TAKASA = 1;
  HOUKOU = side;
  HABA = step_degrees;
  CCC2 = 0;
  AAA_S = label;
  CCC1 = label_colour;
  AAAX = label_dx;
  AAAY = label_dy;
  DrawDimensionArc();
}

// The figure's grid, as offsets from the column or row before.
constexpr Num kColumnSteps[] = {120, 80, 80, 60, 27, 80, 80};  // X(32) .. X(38)
constexpr Num kTopRow = 100;                                   // Y(31)
constexpr Num kRowSteps[] = {120, 80, 40, 120};                // Y(32) .. Y(35)

// The boxes, addressed by their grid indices into X() and Y().
struct FigureBox {
  int column, row;
  Num width, height, fill;
  const char* label;  // "{8}" is 2a
};

// The x^2 square and the 2ax rectangle.
constexpr FigureBox kTopRowBoxes[] = {
    {32, 31, 160, 120, 13, "{8}x"},
    {31, 31, 120, 120, 11, "x^2"},
};
// The plan of the completed square: the x^2 part, the lower and right strips, the corner.
constexpr FigureBox kTargetBoxes[] = {
    {31, 34, 120, 120, 11, ""},
    {31, 35, 120, 80, 15, ""},
    {32, 34, 80, 120, 15, ""},
    {32, 35, 80, 80, 15, ""},
};

struct FigureBrace {
  int column0, row0, column1, row1;
  Num end_dy;  // added to the end's y
  Num side, step_degrees;
  const char* label;
  Num label_dx = 0, label_dy = 0;  // one-shot nudges that keep a label off the dots
};

// Outside the top row, labels in colour 3.
constexpr FigureBrace kTopRowBraces[] = {
    {31, 31, 31, 32, 0, 1, 7, "x", -6},
    {31, 31, 32, 31, 0, -1, 6, "x", 0, -6},
    {32, 31, 34, 31, 0, -1, 6, "{8}"},
};
// Inside the target, labels in colour 0. The left edge's "x" stands in the lower half of
// the square: level with the brace's middle its top right meets the top edge's "x",
// and the two read as x to the power x inside the square that shows x^2.
constexpr FigureBrace kTargetBraces[] = {
    {31, 34, 31, 35, 0, -1, 7, "x", 0, 24},
    {31, 34, 32, 34, 0, 1, 6, "x"},
    {32, 34, 33, 34, 0, 1, 8, "①", 0, 6},
    {31, 35, 31, 35, 80, -1, 8, "①", 6},
};

template <std::size_t N>
void DrawBoxes(const FigureBox (&boxes)[N]) {
  for (const FigureBox& b : boxes)
    Cell(X_A(b.column), Y_A(b.row), b.width, b.height, b.fill, ExpandText(b.label));
}

template <std::size_t N>
void DrawBraces(const FigureBrace (&braces)[N], Num label_colour) {
  for (const FigureBrace& b : braces)
    Brace(X_A(b.column0), Y_A(b.row0), X_A(b.column1), Y_A(b.row1) + b.end_dy, b.side, b.step_degrees,
          ExpandText(b.label), label_colour, b.label_dx, b.label_dy);
}

// A text of the figure; unlike a step's text it leaves the step's layout (XI2, YI1) alone.
void FigureText(Num colour, Num x, Num y, const Str& text) {
  CCC1 = colour;
  X = x;
  Y = y;
  AA_S = text;
  DrawMathText();
}

// A brace "①" along one of the rectangle's halves, after it has been cut.
void HalfBrace(Num x0, Num y0, Num x1, Num y1, Num label_dx, Num label_dy) {
  Brace(x0, y0, x1, y1, 1, 9, "①"_sj, 0, label_dx, label_dy);
}

// The first three frames, the same in both animations: the rectangle cut in half, the
// right half laid under the x^2 square, and both halves marked ①.
void CutAndMoveHalf() {
  Cell(X_A(33), Y_A(31), 80, 120, 15, "");
  Cell(X_A(32), Y_A(31), 80, 120, 13, "");
  WaitForAnyKey();
  Cell(X_A(31), Y_A(32), 120, 80, 13, "");
  WaitForAnyKey();
  HalfBrace(X_A(31), Y_A(32), X_A(31), Y_A(33), -6, 0);  // labels a little off the dots
  HalfBrace(X_A(32), Y_A(31), X_A(33), Y_A(31), 0, 6);
  WaitForAnyKey();
}

}  // namespace

void DrawSquareAreaFigure() {
  EraseBox(X_A(31) - 88, 0, 1320, 1800);
  for (int i = 0; i < 7; ++i) X_A(static_cast<Num>(32 + i)) = X_A(static_cast<Num>(31 + i)) + kColumnSteps[i];
  Y_A(31) = kTopRow;
  for (int i = 0; i < 4; ++i) Y_A(static_cast<Num>(32 + i)) = Y_A(static_cast<Num>(31 + i)) + kRowSteps[i];

  DrawBoxes(kTopRowBoxes);
  DrawBraces(kTopRowBraces, 3);
  DrawBoxes(kTargetBoxes);
  DrawBraces(kTargetBraces, 0);
  if (ATAI == 1) {
    Cell(X_A(34), Y_A(31), 60, 120, 7, "②"_sj);
    ATAI = 0;
  }
}

void DrawFigureEquation() {
  FigureText(5, X_A(35), Y_A(31) + 40, "="_sj);
  Cell(X_A(36), Y_A(31), 80, 120, 15, T_S);
}

void AnimateSquareCompletion() {
  CutAndMoveHalf();
  // The a^2 piece beside the rectangle goes into the corner.
  if (ATAI == 1) {
    Cell(X_A(34), Y_A(31), 60, 120, 15, "");
    ATAI = 0;
  }
  WaitForAnyKey();
  Cell(X_A(32), Y_A(32), 80, 80, 7, "②"_sj);
}

void AnimateSquareCompletionBothSides() {
  CutAndMoveHalf();
  Cell(X_A(32), Y_A(32), 80, 80, 15, "②"_sj);
  WaitForAnyKey();
  Cell(X_A(34), Y_A(31), 60, 120, 7, "②"_sj);
  WaitForAnyKey();
  Cell(X_A(37), Y_A(31), 60, 120, 7, "②"_sj);
  WaitForAnyKey();
  Cell(X_A(34), Y_A(31), 60, 120, 15, "");
  WaitForAnyKey();
  Cell(X_A(32), Y_A(32), 80, 80, 7, "②"_sj);
  WaitForAnyKey();
  FigureText(5, X_A(36) + 40, Y_A(32) + 10, T_S);
}

}  // namespace halvane

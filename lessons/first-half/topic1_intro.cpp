// Topic 1's introduction: rectangles of perimeter 24 m drawn on a grid of 1 m cells,
// from whole sides to the rectangle of 34 m^2 whose sides lead to an equation.
#include <vector>

#include "engine/engine.h"
#include "lessons/first-half/topic1.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

namespace {

// A rectangle of the figure in grid units: height, width and the y of its top.
struct GridRectangle {
  Num height;
  Num width;
};

struct AreaLabel {
  int point;
  const char* text;
  Num colour;
  Num dy = 0;  // down from the point
};

// The labels of rectangles 1 to 3. "34m^2" stands a row under "35m^2" and 14 units
// lower still ("35m^2" 10 higher than its point): compared on one screen, the two areas
// keep 26 units between them and read as two, not as two lines of one text.
constexpr AreaLabel kAreaLabels[] = {{22, "20m^2", 0}, {23, "32m^2", 0}, {24, "34m^2", 7, 14}};

// A dotted dimension arc between two points of the table, 15 units off the side.
struct SideArc {
  int from;
  int to;
  Num side;   // HOUKOU
  Num step;   // HABA, degrees between the dots
  Num colour; // of the label
  const char* label;
  Num label_dx = 0, label_dy = 0;  // AAAX, AAAY: one-shot nudges of the label
  Num height = -15;                // TAKASA: units off the side
};

constexpr SideArc kA1 = {1, 2, 1, 6, 3, "5m"};
constexpr SideArc kA2 = {1, 4, -1, 5, 3, "7m"};
constexpr SideArc kA3 = {5, 6, 1, 10, 3, "2m"};
// The side lengths stand by their sides, apart from the areas. Rectangle 1's top side is measured above it, in the grid row under rectangle 0; that row is
// lower than the label, which would cross its lines, so the label stands past the
// grid's right edge, level with the arc.
constexpr SideArc kA4 = {5, 8, -1, 3, 3, "10m", 246, 24};
constexpr SideArc kA5 = {9, 10, 1, 6, 3, "4m"};
// Rectangle 2's top side is measured inside it: above it, one row under rectangle 1,
// there is no room for the label, and under the grid the step's last line runs. The
// label stands under the arc, and "32m^2" low in the rectangle, 48 units under it.
constexpr SideArc kA6 = {9, 12, 1, 5, 3, "8m", 0, 6};
constexpr SideArc kA7 = {13, 14, 1, 6, 7, "xm", -8};
// Rectangle 3's top side is the grid's top edge, 70 units under the top of the screen:
// its arc stands 10 units off, not 15, so that its label keeps 8 units inside the
// screen and still 5 off the dots.
constexpr SideArc kA8 = {13, 16, -1, 5, 7, "(12-x)m", 0, -5, -10};

void DrawSideArc(const SideArc& arc) {
  ZX0 = X_A(arc.from);
  ZY0 = Y_A(arc.from);
  ZX1 = X_A(arc.to);
  ZY1 = Y_A(arc.to);
  CCC1 = arc.colour;
  CCC2 = 3;
  HOUKOU = arc.side;
  HABA = arc.step;
  TAKASA = arc.height;
  AAA_S = ToCp932(arc.label);
  AAAX = arc.label_dx;
  AAAY = arc.label_dy;
  DrawDimensionArc();
}

// The corners of rectangle r (0 to 3), closed: points 4r+1 to 4r+4 and back to the first.
std::vector<Point> Corners(int r) {
  std::vector<Point> points;
  for (int i : {1, 2, 3, 4, 1}) points.push_back({X_A(4 * r + i), Y_A(4 * r + i)});
  return points;
}

// Filled in the light pink and outlined in black: a pink edge would not stand against
// the page, and the perimeter is what the lesson counts.
void FillRectangle(int r) { S_PsCONNECT(15, Corners(r), 0, 13); }

// Writes corners 4r+1 to 4r+4 of a rectangle whose top left is (0, top), in grid units.
void SetRectanglePoints(int r, Num top, const GridRectangle& size) {
  const int p = 4 * r + 1;
  X_A(p) = 0;
  Y_A(p) = top;
  X_A(p + 1) = X_A(p);
  Y_A(p + 1) = Y_A(p) - size.height;
  X_A(p + 2) = X_A(p + 1) + size.width;
  Y_A(p + 2) = Y_A(p + 1);
  X_A(p + 3) = X_A(p + 2);
  Y_A(p + 3) = Y_A(p);
}

// Text after the latest one of the line (also across arcs and key waits).
void PutAfter(Num colour, const Str& text, Num gap = 0) { Put(colour, XI2 + gap, YI1, text); }

// A new line of the text column, 50 below the current one.
void PutLine(Num colour, Num x, const Str& text) { Put(colour, x, YI1 + 50, text); }

}  // namespace

void SetUpPerimeterGrid() {
  GGX = 760;
  GGY = 70;
  YOKO = 10;
  TATE = 13;
  SIZE = 40;
  CCC2 = 3;
  DrawGrid();
  FE_S_SETDRAWWIDTH(3);

  // 6-√2 and 6+√2 are singles before they become screen units.
  const Num root_two = Sqr(2);
  const Num short_side = 6 - root_two;
  const Num long_side = 6 + root_two;
  SetRectanglePoints(0, 13, {5, 7});
  SetRectanglePoints(1, Y_A(2) - 1, {2, 10});
  SetRectanglePoints(2, Y_A(6) - 1, {4, 8});
  SetRectanglePoints(3, Y_A(1), {short_side, long_side});
  X_A(17) = 9;
  Y_A(17) = 13;
  X_A(18) = 10;
  Y_A(18) = 13;
  X_A(21) = X_A(1) + 3;
  Y_A(21) = 12;
  X_A(22) = X_A(1) + 3;
  Y_A(22) = Y_A(5) - 0.5f;
  X_A(23) = X_A(1) + 3;
  Y_A(23) = Y_A(9) - 2.75f;
  X_A(24) = X_A(1) + 3;
  Y_A(24) = 11;
  for (int k = 1; k <= 24; ++k) {
    if (k == 19 || k == 20) continue;
    X_A(k) = GX0 + SIZE * X_A(k);
    Y_A(k) = GY0 - SIZE * Y_A(k);
  }

  DrawSideArc({17, 18, -1, 10, 3, "1m"});
  DrawPerimeterGridLines();
  FE_S_SETDRAWWIDTH(5);
}

void DrawPerimeterGridLines() {
  for (int i = 0; i <= TATE; ++i) {
    FE_S_SETDRAWWIDTH(2);
    S_PsLINE(GX1, GY2 - i * SIZE, 0, GX2, GY2 - i * SIZE, 0, 0);
  }
  for (int i = 0; i <= YOKO; ++i) {
    FE_S_SETDRAWWIDTH(2);
    S_PsLINE(GX1 + i * SIZE, GY1, 0, GX1 + i * SIZE, GY2, 0, 0);
  }
}

namespace {

void DrawAreaLabel(int k) {
  const AreaLabel& label = kAreaLabels[k - 1];
  CCC1 = label.colour;
  X = X_A(label.point);
  Y = Y_A(label.point) + label.dy;
  AA_S = ToCp932(label.text);
  DrawMathText();
}

}  // namespace

void DrawAreaRectangle(int k) {
  FillRectangle(k);
  DrawAreaLabel(k);
}

void PerimeterRectanglesIntroStep() {
  ErasePage();
  XI0 = 30;
  XI1 = 93;
  YI1 = 15;
  FE_S_SETDRAWWIDTH(5);

  Put(7, XI0, YI1, "P70Q"_sj);
  PutAfter(3, "周の長さが24mの長方形をかこう"_sj, 20);
  WaitForAnyKey();
  SetUpPerimeterGrid();
  WaitForAnyKey();
  FillRectangle(0);
  PutLine(3, XI0, "例 "_sj);
  WaitForAnyKey();
  PutAfter(0, "縦の長さが"_sj);
  PutAfter(3, "5m "_sj);
  DrawSideArc(kA1);
  WaitForAnyKey();
  PutAfter(0, "横の長さは?"_sj);
  WaitForAnyKey();
  PutAfter(3, "7m "_sj);
  DrawSideArc(kA2);
  WaitForAnyKey();
  PutLine(0, XI1, "面積は?"_sj);
  WaitForAnyKey();
  PutAfter(3, "35m^2 "_sj);
  // An area label stands in the figure and leaves the text column where it was.
  CCC1 = 0;
  X = X_A(21);
  Y = Y_A(21) - 10;  // apart from "34m^2" under it (kAreaLabels)
  AA_S = "35m^2"_sj;
  DrawMathText();

  // The rectangles of 20 m^2 and 32 m^2: a question, the rectangle, its two sides.
  struct WholeSides {
    const char* question;
    int rectangle;
    const char* height;
    SideArc height_arc;
    const char* width;
    SideArc width_arc;
  };
  const WholeSides kWholeSides[] = {
      {"面積20m^2 ", 1, "2m ", kA3, "10m ", kA4},
      {"面積32m^2 ", 2, "4m ", kA5, "8m ", kA6},
  };
  for (const WholeSides& r : kWholeSides) {
    WaitForAnyKey();
    PutLine(3, XI0, "Q "_sj);
    Put(7, XI1, YI1, ToCp932(r.question));
    PutAfter(0, "の長方形をかこう。"_sj);
    WaitForAnyKey();
    DrawAreaRectangle(r.rectangle);
    WaitForAnyKey();
    PutLine(0, XI1, "縦の長さは?"_sj);
    WaitForAnyKey();
    PutAfter(3, ToCp932(r.height));
    DrawSideArc(r.height_arc);
    WaitForAnyKey();
    PutAfter(0, "横の長さは?"_sj);
    WaitForAnyKey();
    PutAfter(3, ToCp932(r.width));
    DrawSideArc(r.width_arc);
  }

  WaitForAnyKey();
  PutLine(3, XI0, "Q "_sj);
  Put(7, XI1, YI1, "面積34m^2 "_sj);
  PutAfter(0, "の長方形をかこう。"_sj);
  WaitForAnyKey();
  // Rectangle 3's outline over the filled rectangle 0, so that 34 m^2 and 35 m^2 compare.
  S_PsCONNECT(13, Corners(3), 7, 7);
  DrawAreaLabel(3);

  WaitForAnyKey();
  // The top of the figure goes (the text column ends left of x 690), and rectangle 3
  // takes rectangle 0's place on redrawn grid rows.
  S_PsLINE(GX1 - 70, 0, 0, GX2 + 10, GY1 + 5 * SIZE, 15, 2, 15);
  for (int i = 0; i <= 5; ++i) {
    FE_S_SETDRAWWIDTH(2);
    S_PsLINE(GX1, GY1 + i * SIZE, 0, GX2, GY1 + i * SIZE, 0, 0);
  }
  for (int i = 0; i <= YOKO; ++i) {
    FE_S_SETDRAWWIDTH(2);
    S_PsLINE(GX1 + i * SIZE, GY1, 0, GX1 + i * SIZE, GY1 + 6 * SIZE, 0, 0);
    FE_S_SETDRAWWIDTH(5);
  }
  DrawAreaRectangle(3);
  DrawSideArc(kA4);  // its label was cut by the clearing

  WaitForAnyKey();
  PutLine(0, XI0, "縦の長さを"_sj);
  PutAfter(3, "xm "_sj);
  PutAfter(0, "とすると、"_sj);
  DrawSideArc(kA7);
  WaitForAnyKey();
  PutAfter(0, "横の長さは?"_sj);
  WaitForAnyKey();
  PutLine(3, XI0, "(12-x)m "_sj);
  DrawSideArc(kA8);
  WaitForAnyKey();
  PutAfter(0, "式をつくると?"_sj, 20);
  WaitForAnyKey();
  PutLine(3, XI0, "x(12-x)=34"_sj);
  WaitForAnyKey();
  PutAfter(0, "整理すると?"_sj, 20);
  WaitForAnyKey();
  PutLine(0, XI0, "12x-x^2=34  "_sj);
  WaitForAnyKey();
  PutAfter(5, "x^2-12x+34=0"_sj, 20);
  WaitForAnyKey();
  Put(3, XI1 + 320, YI1 + 50, "方程式ですか?  "_sj);
  WaitForAnyKey();
  PutAfter(5, "方程式である。"_sj, 20);
}

}  // namespace halvane

// Topic 6, chapter problems B, page 3: P(a, a+2) on y = x+2, the isosceles triangle
// POA of area 15 on a coordinate plane, built in six stages beside its solution.
#include "lessons/applications/chapter_pages.h"
#include "lessons/applications/topic6_chapter_b.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

namespace {

// The two equal sides PO and PA: two strokes each, a little towards P.
void MarkEqualSide(int to) {
  N1 = 1;
  N2 = to;
  AX = X_A(N1);
  AY = Y_A(N1);
  BX = X_A(N2);
  BY = Y_A(N2);
  ITI = -10;
  AIDA = 8;
  NAGASA = 8;
  CCC2 = 1;
  HONSU = 2;
  DrawTickMarks();
}

void DrawPlaneAndGraph() {
  GGX = 792;
  GGY = 60;
  AA1 = -3;
  AA2 = 7;
  BB1 = -1;
  BB2 = 8;
  SIZE = 40;
  CCC2 = 0;
  DrawCoordinatePlane();
  IROIRO = 3;
  AA = 1;
  BB = 2;
  CCC3 = 0;
  AAA_S.clear();
  PlotGraph();
}

// P, O, A and the heights of the labels "2" and "y=x+2", from graph units to the screen.
void PlacePlanePoints() {
  const Num units[][2] = {{3, 5}, {0, 0}, {6, 0}, {0, 2}, {0, 8}};
  for (int i = 1; i <= 5; ++i) {
    X_A(i) = units[i - 1][0];
    Y_A(i) = units[i - 1][1];
  }
  CellsToScreen(1, 5);
}

constexpr Piece kPart1[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 22, .y = 130, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 22, .y = 130, .text = "x=aをy=x+2に代入して"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 44, .y = 180, .text = "y=a+2"},
};

constexpr Piece kPart2[] = {
    {.key = true, .colour = 3, .at = At::kPlace, .x = 22, .y = 240, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 22, .y = 240, .text = "△POAは二等辺三角形だから"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 44, .y = 290, .text = "A(2a,0)"},
};

constexpr Piece kPart3[] = {
    {.key = true, .colour = 3, .at = At::kPlace, .x = 22, .y = 350, .text = "(3)"},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 22, .y = 350, .text = "ﾀ1/2ﾀ*2a*(a+2)=15"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 440, .text = "a^2+2a-15=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 495, .text = "(a-3)(a+5)=0"},
    {.key = false, .colour = 5, .at = At::kAfter, .x = 44, .y = 495, .text = "a=3,a=-5"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 550, .text = "a>0だから a=-5は適さない。"},
    {.key = false, .colour = 5, .at = At::kAfter, .x = 44, .y = 550, .text = "答 (3,5)"},
};

}  // namespace

void ChapterBProblem3() {
  ChapterPageFrame(kChapterBHeading, "3", 44);
  FE_S_SETDRAWWIDTH(5);
  DrawPlaneAndGraph();
  PlacePlanePoints();
  FigureLabel(0, X_A(2) - 44, Y_A(4) - 30, "2");
  // Past the top end of its own line, (6,8): by the y axis it ran into the axis letter "y".
  FigureLabel(3, X_A(2) + 6 * SIZE + 10, Y_A(5), "y=x+2");
  WaitForAnyKey();

  FE_S_SETDRAWWIDTH(8);
  PointDot(X_A(1), Y_A(1), 3);
  FigureLabel(3, X_A(1) - 22, Y_A(1) - 50, "P");
  WaitForAnyKey();

  const Point p{X_A(1), Y_A(1)}, o{X_A(2), Y_A(2)}, a{X_A(3), Y_A(3)};
  S_PsCONNECT(15, {p, o, a, p}, 0, 13);  // light pink, its sides in black to stand against the page
  PointDot(o.x, o.y, 3);
  PointDot(a.x, a.y, 3);
  // Right of A, off its dot and the brace that ends there, and low enough to read apart
  // from the axis letter "x" above it.
  FigureLabel(3, X_A(3) + 14, Y_A(3) + 18, "A");
  FE_S_SETDRAWWIDTH(5);
  MarkEqualSide(2);
  MarkEqualSide(3);
  WaitForAnyKey();

  FE_S_SETDRAWWIDTH(6);
  Segment(p.x, p.y, X_A(1), Y_A(2), 1);
  Segment(p.x, p.y, X_A(2), Y_A(1), 1);
  FigureLabel(1, X_A(1) - 22, Y_A(2) - 4, "a");  // over the dots of the brace under OA
  DrawPieces(kPart1);
  FigureLabel(1, X_A(2) - 85, Y_A(1) - 22, "a+2");  // off the y axis

  DrawPieces(kPart2);
  N1 = 2;
  N2 = 3;
  // Off the dots, and low enough to read apart from the "a" above it.
  DrawBrace({X_A(N1), Y_A(N1), X_A(N2), Y_A(N2), 1, 3, 2, 7, "2a", 5, 0, 13});

  DrawPieces(kPart3);
}

}  // namespace corrimel

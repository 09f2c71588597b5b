// Topic 5, chapter problems A: page 5, the heptagon whose diagonals from A come one
// per key before the polygon with 27 diagonals is solved for; page 6, the trapezoid
// in the right isosceles triangle, whose working wipes its own finished lines twice.
#include "lessons/applications/chapter_pages.h"
#include "lessons/applications/topic5_chapter_a.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

namespace {

constexpr Piece kDiagonalsSolution[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 120, .text = "ﾀn(n-3)/2ﾀ=27"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 210, .text = "n(n-3)=27*2"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 270, .text = "n^2-3n-54=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 330, .text = "(n-9)(n+6)=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 44, .y = 390, .text = "n=9,n=-6"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 450, .text = "n>3 だから "},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 500, .text = "n=-6は適さない。n=9は適している。"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 44, .y = 560, .text = "答　九角形"},
};

// The regular heptagon about X(0), Y(0), vertex 1 straight above it, from the stored
// seventh of a turn and PI as DrawGrid leaves it.
void PlaceHeptagon() {
  R1 = 5 * SIZE;
  A = 51.4286f;
  for (int i = 1; i <= 7; ++i) R_A(i) = ((i - 1) * A + 90) * PI / 180;
  for (int i = 1; i <= 7; ++i) {
    X_A(i) = X_A(0) + R1 * Cos(R_A(i));
    Y_A(i) = Y_A(0) - R1 * Sin(R_A(i));
  }
  for (int i = 1; i <= 7; ++i) {
    G_A(i, 1) = X_A(i);
    G_A(i, 2) = Y_A(i);
  }
}

}  // namespace

void ChapterAProblem5() {
  ChapterPageFrame(kChapterAHeading, "5", 44);
  GGX = 750;
  GGY = 100;
  YOKO = 10;
  TATE = 10;
  SIZE = 40;
  CCC2 = 15;
  DrawGrid();
  X_A(0) = 5;
  Y_A(0) = 5;
  CellsToScreen(0, 0);
  FE_S_SETDRAWWIDTH(5);
  PlaceHeptagon();
  KAKU = 7;
  SIZE1 = 5;
  CCC2 = 0;
  CCC1 = 3;
  NAGASA = 20;
  AAAX = -10;
  AAA_S = Str(1, 'A');  // the first letter of the vertex labels
  DrawPolygon();
  WaitForAnyKey();
  // The diagonals from A: its neighbours B and G get none.
  for (int i = 3; i <= 6; ++i) {
    Segment(X_A(1), Y_A(1), X_A(i), Y_A(i), 3);
    WaitForAnyKey();
  }
  DrawPieces(kDiagonalsSolution);
}

namespace {

// The "8cm" braces outside the triangle and the x, 8-x braces inside it.
struct TrapezoidBrace {
  int from, to;
  Num side, height, step;
  const char* label;
  Num label_dx = 0, label_dy = 0;  // one-shot nudges that keep a label off its dots
};

// BC's brace bulges 90 units, not 30, so that its dots pass under the letter Q below
// the point Q, not through it, and under BQ's label. AB's label stands low enough to
// read apart from the letter P above it.
constexpr TrapezoidBrace kOuterBraces[] = {{1, 2, 1, -25, 5, "8cm", -8, 22}, {2, 3, 1, -90, 5, "8cm", 0, 6}};
// Their labels stand a little off the middle of the brace, which is too flat there to
// leave them clear of its dots. The small triangle PBQ has room for one label: PB's
// stands in it, low enough to keep clear of PQ; BQ's brace and label go under BQ,
// between the letters B and Q, where the label reads as the side's.
constexpr TrapezoidBrace kInnerBraces[] = {{1, 4, -1, -15, 10, "x", 5, 10},
                                           {5, 3, -1, -15, 10, "x", -30, -6},
                                           {4, 2, -1, -15, 6, "8-x", 4, 34},
                                           {2, 5, 1, -8, 6, "8-x", 0, 4}};

void DrawTrapezoidBrace(const TrapezoidBrace& b, Num colour) {
  DrawBrace({X_A(b.from), Y_A(b.from), X_A(b.to), Y_A(b.to), b.side, b.height, b.step, colour, b.label, colour,
             b.label_dx, b.label_dy});
}

void DrawTrapezoidFigure() {
  GGX = 880;
  GGY = 80;
  YOKO = 8;
  TATE = 8;
  SIZE = 40;
  CCC2 = 15;
  DrawGrid();
  FE_S_SETDRAWWIDTH(5);
  const Num cells[][2] = {{0, 8}, {0, 0}, {8, 0}, {0, 5}, {5, 0}};
  for (int i = 1; i <= 5; ++i) {
    X_A(i) = cells[i - 1][0];
    Y_A(i) = cells[i - 1][1];
  }
  CellsToScreen(1, 5);
  const Point a{X_A(1), Y_A(1)}, b{X_A(2), Y_A(2)}, c{X_A(3), Y_A(3)}, p{X_A(4), Y_A(4)}, q{X_A(5), Y_A(5)};
  S_PsCONNECT(13, {a, b, c, a}, 0, -1);
  // Outlined in the triangle's colour, so that its sides on AB, AC and BC stay drawn.
  S_PsCONNECT(15, {a, p, q, c, a}, 0, 13);
  ZX0 = b.x;
  ZY0 = b.y;
  ZX1 = a.x;
  ZY1 = a.y;
  ZX2 = c.x;
  ZY2 = c.y;
  NAGASA = 25;
  CCC2 = 5;
  ITI = -1;
  DrawRightAngleMark();
  for (const TrapezoidBrace& brace : kOuterBraces) DrawTrapezoidBrace(brace, 0);
  FigureLabel(3, X_A(1) - 14, Y_A(1) - 50, "A");
  FigureLabel(3, X_A(4) - 60, Y_A(4) - 25, "P");  // beyond the dots of the brace along AB
  // B and C stand out of the way of BC's deep brace, which leaves their corners steeply.
  FigureLabel(3, X_A(2) - 28, Y_A(2) + 10, "B");
  FigureLabel(3, X_A(3) + 8, Y_A(3) + 10, "C");
  FigureLabel(3, X_A(5) - 14, Y_A(5) + 10, "Q");  // clear of BC and of BQ's brace under it
  WaitForAnyKey();
  FigureLabel(3, X_A(1) + 56, Y_A(1), "台形APQC");  // clear of AC
  FigureLabel(3, X_A(1) + 90, Y_A(1) + 50, "=28cm^2");  // clear of AC
  WaitForAnyKey();
}

constexpr Piece kTriangleLengths[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 40, .y = 290, .text = "CQ=xcm, PB=QB=8-x(cm)"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 40, .y = 360, .text = "△PBQ="},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 360, .text = "ﾀ1/2ﾀ(8-x)(8-x)="},
    {.key = false, .colour = 3, .at = At::kAfter, .x = 0, .y = 360, .text = "ﾀ1/2ﾀ(8-x)^2"},
};

constexpr Piece kAreaEquation[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 430, .text = "32-ﾀ1/2ﾀ(8-x)^2=28"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 40, .y = 490, .text = "64-(8-x)^2=56"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 40, .y = 540, .text = "64-(64-16x+x^2)=56"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 40, .y = 590, .text = "64-64+16x-x^2=56"},
};

constexpr Piece kCompletedSquare[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 40, .y = 90, .text = "-x^2+16x=56"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 40, .y = 140, .text = "x^2-16x=-56"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 40, .y = 190, .text = "(x-8)^2=-56+64"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 40, .y = 240, .text = "(x-8)^2=8"},
};

constexpr Piece kTrapezoidAnswer[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 40, .y = 290, .text = "x-8=@!8ﾝ=@2!2ﾝ"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 40, .y = 340, .text = "x=8@2!2ﾝ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 40, .y = 400, .text = "0<x<8 だから x=8+2!2ﾝは適さない。"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 40, .y = 460, .text = "x=8-2!2ﾝは適している。"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 40, .y = 520, .text = "答　(8-2!2ﾝ)cm"},
};

}  // namespace

void ChapterAProblem6() {
  ChapterPageFrame(kChapterAHeading, "6", 44);
  DrawTrapezoidFigure();
  XI1 = 40;
  YI1 = 90;
  U_A(1) = 0;
  V_A(1) = 90;
  Put(3, 40, 90, "台形APQC=△ABC-△PBQ　"_sj);
  WaitForAnyKey();
  Put(3, 40, 170, "△ABC="_sj);
  Put(0, XI2, YI1, "ﾀ1/2ﾀ*8*8="_sj);
  Put(3, XI2, YI1, "32"_sj);
  WaitForAnyKey();
  Put(7, 40, 230, "AP=xcmとすると"_sj);
  for (const TrapezoidBrace& brace : kInnerBraces) {
    DrawTrapezoidBrace(brace, 7);
    WaitForAnyKey();
  }
  DrawPieces(kTriangleLengths);
  // Both wipes meet at the top of the next line's glyph cells, 10 above its y: the
  // numerator of its ½ starts there, and a wipe down to the line's y would cut it off
  // the line that stays, then leave that stub behind when the line is wiped itself.
  // The first stops 3 units short: its border, at the pen width in force, reaches 2.5
  // past its edge.
  U_A(2) = X;
  V_A(2) = 360 + 70 - 13;
  WaitForAnyKey();
  U_A(3) = 0;
  V_A(3) = 430 - 10;
  DrawPieces(kAreaEquation);
  V_A(4) = 590 + 100;
  WaitForAnyKey();
  // The wipes end at the right end of the longest worked line, left of the figure.
  EraseCorners(U_A(1), V_A(1), U_A(2), V_A(2));
  XI1 = 40;
  YI1 = V_A(1);
  DrawPieces(kCompletedSquare);
  WaitForAnyKey();
  EraseCorners(U_A(3), V_A(3), U_A(2), V_A(4));
  DrawPieces(kTrapezoidAnswer);
}

}  // namespace corrimel

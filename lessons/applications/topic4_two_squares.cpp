// Topic 4, step ②: the segment AB with the squares on AP and PB, the animation that
// moves P along AB, and the worked answer of exercise 3.
#include "lessons/applications/chapter_pages.h"
#include "lessons/applications/topic4_moving_points.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

namespace {

// P, and the top-left corners of both squares, from AP = DDX screen units.
// The braces under AP and PB are half-ellipses that leave P straight downward: 10 units
// deep (not 20) they keep clear of P's label in the notch between them, and leave their
// labels room between their lowest dots and the arrow of 8㎝, 4 units and more from both.
constexpr Num kBraceDepth = -10;
constexpr Num kBraceLabelDrop = 3;

void PlacePointP() {
  X_A(3) = X_A(1) + DDX;
  Y_A(3) = Y_A(1);
  X_A(4) = X_A(1);
  Y_A(4) = Y_A(1) - DDX;
  X_A(5) = X_A(3);
  Y_A(5) = Y_A(1) - 8 * SIZE + DDX;
}

void DrawPointP() {
  PointDot(X_A(3), Y_A(3), 3);
  FigureLabel(3, X_A(3) - 14, Y_A(3) + 10, "P");
}

void DrawBothSquares() {
  S_PsLINE(X_A(4), Y_A(4), 0, X_A(3), Y_A(3), 0, 2, 11);
  S_PsLINE(X_A(5), Y_A(5), 0, X_A(2), Y_A(2), 0, 2, 13);
}

void DrawSegmentAB() {
  Segment(X_A(1), Y_A(1), X_A(2), Y_A(2), 0);
  FigureLabel(0, X_A(1) - 30, Y_A(1) - 25, "A");
  FigureLabel(0, X_A(2) + 8, Y_A(2) - 25, "B");
}

void DrawSegmentPicture() {
  DrawSegmentAB();
  DrawBothSquares();
  DrawPointP();
}

// The figure widened by 50 on every side; the arrow and the texts below it stay.
void EraseSegmentFigure() { EraseCorners(GX1 - 50, GY1 - 50, GX2 + 50, GY2 + 50); }

}  // namespace

void DrawTwoSquaresFigure() {
  GGX = 792;
  GGY = 50;
  YOKO = 8;
  TATE = 8;
  SIZE = 50;
  CCC2 = 15;
  DrawGrid();
  DX = 3;
  const Num cells[][2] = {{0, 0}, {8, 0}, {DX, 0}, {0, DX}, {DX, 8 - DX}, {0, 0}, {0, 0}, {8, 0}, {3, 0}};
  for (int i = 1; i <= 9; ++i) {
    X_A(i) = cells[i - 1][0];
    Y_A(i) = cells[i - 1][1];
  }
  CellsToScreen(1, 5);
  CellsToScreen(7, 9);
  Y_A(7) = Y_A(1) + 65;
  Y_A(8) = Y_A(1) + 65;
  Y_A(9) = Y_A(7) + 10;

  DrawSegmentAB();
  WaitForAnyKey();
  ZX0 = X_A(7);
  ZY0 = Y_A(7);
  ZX = X_A(8);
  ZY = Y_A(8);
  MUKI = -1;
  YA = 2;
  NAGASA = 16;
  CCC2 = 7;
  DrawArrow();
  FigureLabel(7, X_A(9), Y_A(9), "8㎝");
  WaitForAnyKey();
  DrawPointP();
  WaitForAnyKey();
  DrawBothSquares();
  // The squares cover the upper half of P's dot.
  DrawPointP();
  WaitForAnyKey();
  FigureLabel(3, GX1, Y_A(9) + 50, "正方形の面積の和が36cm^2");
}

void AnimateSegmentPoint() {
  EraseSegmentFigure();
  DDX = 0;
  PlacePointP();
  RunKeySteppedAnimation(DrawSegmentPicture, [] {
    EraseSegmentFigure();
    // P at B goes back to A: it never passes B.
    DDX = X_A(3) > X_A(2) - 30 ? 0 : DDX + SIZE;
    PlacePointP();
  });
  EraseSegmentFigure();
  DDX = 3 * SIZE;
  PlacePointP();
  DrawSegmentPicture();
}

void ExplainTwoSquares() {
  Put(3, 40, 75, "PB=(8-x)cm　だから"_sj);
  DrawBrace({X_A(3), Y_A(3), X_A(2), Y_A(2), 1, kBraceDepth, 7, 3, "8-x", 5, 0, kBraceLabelDrop});
  static constexpr Piece kLines[] = {
      {.key = true, .colour = 3, .at = At::kPlace, .x = 40, .y = 130, .text = "2つの正方形の和は、"},
      {.key = true, .colour = 3, .at = At::kPlace, .x = 40, .y = 200, .text = "x^2+(8-x)^2=36"},
  };
  DrawPieces(kLines);
  CloseTextBlock();
}

void ExpandTwoSquaresEquation() {
  static constexpr Piece kLines[] = {
      {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 185, .text = "x^2+(8-x)^2=36"},
      {.key = true, .colour = 3, .at = At::kPlace, .x = 40, .y = 240, .text = "x^2+64-16x+x^2-36=0"},
      {.key = true, .colour = 3, .at = At::kPlace, .x = 40, .y = 295, .text = "2x^2-16x+28=0"},
      {.key = true, .colour = 3, .at = At::kPlace, .x = 40, .y = 350, .text = "x^2-8x+14=0"},
  };
  DrawPieces(kLines);
  CloseTextBlock();
}

void SimplifyTwoSquaresRoots() {
  static constexpr Piece kLine[] = {
      {.key = false, .colour = 0, .at = At::kPlace, .x = 40, .y = 340, .text = " =ﾀ8@!64-56ﾝ/2ﾀ"},
      {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 340, .text = "=ﾀ8@!8ﾝ/2ﾀ"},
      {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 340, .text = " =ﾀ8@2!2ﾝ/2ﾀ"},
  };
  DrawPieces(kLine);
}

void MovingPointExercise3Answers() {
  EraseStepArea();
  XI1 = 40;
  YI1 = 20;
  FE_S_SETDRAWWIDTH(5);
  Put(3, 40, 20, "<問3 解答>"_sj);
  DrawTwoSquaresFigure();
  WaitForAnyKey();
  AnimateSegmentPoint();
  WaitForAnyKey();
  Put(0, XI2 + 44, 20, "AP=xcmとすると"_sj);
  YJ1 = 20;
  DrawBrace({X_A(1), Y_A(1), X_A(3), Y_A(3), 1, kBraceDepth, 7, 3, "x", 3, 0, kBraceLabelDrop});
  WaitForAnyKey();
  ExplainTwoSquares();
  Put(0, 40, 90, "x^2+(8-x)^2=36"_sj);
  YI1 = 130;
  YJ1 = 130;
  WaitForAnyKey();
  ExpandTwoSquaresEquation();
  Put(0, 40, 160, "x^2-8x+14=0"_sj);
  WaitForAnyKey();
  PutAboveLine(3, 70, 105, "解の公式に"_sj);
  Put(3, XI2 + 44, 160, "a=1,b=-8,c=14を代入"_sj);
  WaitForAnyKey();
  Put(0, 40, 240, "x=ﾀ-(-8)@!(-8)^2-4*1*14ﾝ/2*1ﾀ"_sj);
  YI1 = 280;
  YJ1 = 280;
  WaitForAnyKey();
  SimplifyTwoSquaresRoots();
  static constexpr Piece kAnswer[] = {
      {.key = true, .colour = 3, .at = At::kPlace, .x = 70, .y = 420, .text = "=4@!2ﾝ"},
      {.key = true, .colour = 0, .at = At::kPlace, .x = 40, .y = 480, .text = "0≦x≦8だから、これは問題に適する"},
      {.key = true, .colour = 5, .at = At::kPlace, .x = 40, .y = 540, .text = "答 (4+!2ﾝ)cm,(4-!2ﾝ)cm"},
  };
  DrawPieces(kAnswer);
}

}  // namespace corrimel

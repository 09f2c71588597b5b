// Topic 4, step ①: the square-points animation (P down AB, Q along DA, AP = QD, the
// triangle APQ filled) and the triangle-area task worked on the frame the learner
// stopped it at.
#include "lessons/applications/chapter_pages.h"
#include "lessons/applications/topic4_moving_points.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

namespace {

// P's letter stands left of AB just under its dot, far enough from AB that the worked
// lines reaching towards the figure (the substitution, the root's fraction) end a
// blank's width before it, and under AP's "x". On A and B, whose letters stand outside
// there, it goes inside the square: under the dot on A, over it on B.
void LabelP() {
  if (Y_A(5) == Y_A(1)) {
    FigureLabel(3, X_A(1) + 10, Y_A(5) + 6, "P");
  } else if (Y_A(5) == Y_A(2)) {
    FigureLabel(3, X_A(1) + 10, Y_A(5) - 50, "P");
  } else {
    FigureLabel(3, X_A(1) - 42, Y_A(5) - 8, "P");
  }
}

// Q's letter stands inside the square under its dot, on the side away from the
// triangle: above DA it stood in the braces' row, beside QD's "x". On D the right of
// the dot is outside the square, and the triangle has collapsed onto DA: it goes left.
void LabelQ() {
  const Num x = X_A(5) == X_A(2) ? X_A(5) - 32 : X_A(5) + 10;
  FigureLabel(3, x, Y_A(1) + 8, "Q");
}

void DrawSquareFrame() {
  // The square ABCD, its letters 20 units out from the corners: P and Q stand on the
  // corners A, B and D at the ends of their run, and their dots would cover a letter
  // set against its corner. A goes further up and left, out of the way of P's letter
  // when P stands on A and of Q's when Q does.
  CCC1 = 0;
  CCC2 = 0;
  KAKU = 4;
  SIZE1 = 5;
  NAGASA = 20;
  AAAX = -24;
  AAAY = -13;
  AAA_S = Str(1, 'A');  // the first letter of the vertex labels
  DrawPolygon();
  FE_S_SETDRAWWIDTH(7);
  // A, P, Q: collapses to a segment at the first and the last positions. Light pink,
  // outlined in black: AP and AQ stay the square's sides, and PQ stands against the page.
  S_PsCONNECT(15, {{X_A(1), Y_A(1)}, {X_A(1), Y_A(5)}, {X_A(5), Y_A(1)}, {X_A(1), Y_A(1)}}, 0, 13);
  PointDot(X_A(1), Y_A(5), 3);
  LabelP();
  PointDot(X_A(5), Y_A(1), 3);
  LabelQ();
}

// A brace over a side of the triangle as the learner left it. Left at the first or the
// last frame, a side has length 0: its brace is left out, since a label standing on the
// point alone would cover the letters of the vertices there.
void MarkSide(const Brace& brace) {
  if (brace.x0 == brace.x1 && brace.y0 == brace.y1) return;
  DrawBrace(brace);
}

}  // namespace

void AnimateSquarePoints() {
  GGX = 836;
  GGY = 120;
  YOKO = 6;
  TATE = 6;
  SIZE = 60;
  CCC2 = 15;
  DrawGrid();
  X_A(1) = 0;
  Y_A(1) = 6;
  X_A(2) = 6;
  Y_A(2) = 0;
  CellsToScreen(1, 2);
  const Point corners[] = {{X_A(1), Y_A(1)}, {X_A(1), Y_A(2)}, {X_A(2), Y_A(2)}, {X_A(2), Y_A(1)}};
  for (int i = 0; i < 4; ++i) {
    G_A(i + 1, 1) = corners[i].x;
    G_A(i + 1, 2) = corners[i].y;
  }
  X_A(5) = X_A(2);
  Y_A(5) = Y_A(1);
  PP = 0;
  RunKeySteppedAnimation(DrawSquareFrame, [] {
    // 80 units out to the left and top, where the letters of A, P and Q stand.
    EraseCorners(GX1 - 80, GY1 - 80, GX2 + 100, GY2 + 50);
    // Seven positions, 0 to 6, in a cycle.
    PP = PP + 1;
    if (PP == 7) PP = 0;
    Y_A(5) = Y_A(1) + SIZE * PP;
    X_A(5) = X_A(2) - SIZE * PP;
  });
  DrawBrace({X_A(1), Y_A(2), X_A(2), Y_A(2), 1, -30, 3, 9, "6cm", 0, 0, 6});  // off its dots
  WaitForAnyKey();
  FigureLabel(0, X_A(1) + 30, Y_A(1) + 3 * SIZE, "△APQ=3cm^2");
}

void ExplainTriangleSides() {
  Put(3, 44, 85, "QD=xcm　だから"_sj);
  MarkSide({X_A(5), Y_A(1), X_A(2), Y_A(1), -1, 1, 5, 5, "x", 5, 0, -6});  // off its dots
  WaitForAnyKey();
  Put(3, 44, 140, "AQ=6-x(cm)"_sj);
  MarkSide({X_A(1), Y_A(1), X_A(5), Y_A(1), -1, 1, 7, 5, "6-x", 5, 0, -6});
  WaitForAnyKey();
  Put(3, 44, 195, "△APQの面積は、"_sj);
  WaitForAnyKey();
  Put(3, 44, 265, "ﾀ1/2ﾀx(6-x)=3"_sj);
  CloseTextBlock();
}

void RearrangeTriangleEquation() {
  static constexpr Piece kLines[] = {
      {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 195, .text = "x(6-x)=6"},
      {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 250, .text = "6x-x^2-6=0"},
      {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 305, .text = "-x^2+6x-6=0"},
      {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 360, .text = "x^2-6x+6=0"},
  };
  DrawPieces(kLines);
  CloseTextBlock();
}

void SimplifyTriangleRoots() {
  static constexpr Piece kLine[] = {
      {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 350, .text = " =ﾀ6@!36-24ﾝ/2ﾀ"},
      {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 350, .text = "=ﾀ6@!12ﾝ/2ﾀ"},
      {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 350, .text = " =ﾀ6@2!3ﾝ/2ﾀ"},
  };
  DrawPieces(kLine);
}

void TriangleAreaTask() {
  EraseStepArea();
  AnimateSquarePoints();
  XI1 = 44;
  YI1 = 30;
  WaitForAnyKey();
  Put(3, 44, 30, "<解答>"_sj);
  WaitForAnyKey();
  FE_S_SETDRAWWIDTH(5);
  Put(0, XI2 + 44, 30, "AP=xcmとすると"_sj);
  YJ1 = 30;
  // The braces span the sides of the learner's last frame.
  MarkSide({X_A(1), Y_A(1), X_A(1), Y_A(5), 1, 1, 7, 5, "x", 5, -10});  // off its dots
  WaitForAnyKey();
  ExplainTriangleSides();
  FE_S_SETDRAWWIDTH(2);
  WaitForAnyKey();
  Put(0, 44, 100, "ﾀ1/2ﾀx(6-x)=3"_sj);
  YI1 = 140;
  YJ1 = 140;
  WaitForAnyKey();
  RearrangeTriangleEquation();
  Put(0, 44, 170, "x^2-6x+6=0"_sj);
  WaitForAnyKey();
  PutAboveLine(3, 40, 115, "解の公式に"_sj);
  // 12 units short of its place: it ends a blank's width before AP's "x", which stands
  // on its line when P stops two or three cells below A.
  Put(3, XI2 + 32, 170, "a=1,b=-6,c=6を代入"_sj);
  WaitForAnyKey();
  Put(0, 44, 250, "x=ﾀ-(-6)@!(-6)^2-4*1*6ﾝ/2*1ﾀ"_sj);
  YI1 = 290;
  YJ1 = 290;
  WaitForAnyKey();
  SimplifyTriangleRoots();
  static constexpr Piece kAnswer[] = {
      {.key = true, .colour = 3, .at = At::kPlace, .x = 74, .y = 430, .text = "=3@!3ﾝ"},
      {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 490, .text = "0≦x≦6だから、これは問題に適する"},
      {.key = true, .colour = 5, .at = At::kPlace, .x = 44, .y = 550, .text = "答 (3+!3ﾝ)cm,(3-!3ﾝ)cm"},
  };
  DrawPieces(kAnswer);
}

void PutAboveLine(Num colour, Num gap, Num y, const Str& text) {
  const Num xi2 = XI2;
  const Num yi1 = YI1;
  Put(colour, XI2 + gap, y, text);
  XI2 = xi2;
  YI1 = yi1;
}

}  // namespace corrimel

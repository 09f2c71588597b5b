// The coordinate plane: its frame on the screen, an optional grid with numbered
// thick lines, the axes and the names x, 0 and y.
#include "engine/figures/figure_support.h"
#include "engine/figures/figures.h"
#include "engine/runtime.h"

namespace eng {

using namespace literals;

namespace {

// 0 reads as 1 and a negative scale as its magnitude.
void NormaliseScale(Num& scale) {
  if (scale == 0) {
    scale = 1;
  } else if (scale < 0) {
    scale = Abs(scale);
  }
}

// The number text of a thick line; the origin's "0" is drawn once, apart from them.
void ThickLineNumber() {
  AA_S = figures::NumberText(II);
  if (II == 0 || NASI == -1) AA_S.clear();
  CCC1 = 0;
}

void DrawPlaneText() {
  if (!AA_S.empty()) S_PsSYMBOL40(X, Y, 2, 1, CCC1, AA_S);
}

}  // namespace

void DrawCoordinatePlane() {
  DR = FE_S_GETDRAWWIDTH();
  NormaliseScale(BAIX);
  NormaliseScale(BAIY);
  AA1 = Div(AA1, BAIX);
  AA2 = Div(AA2, BAIX);
  BB1 = Div(BB1, BAIY);
  BB2 = Div(BB2, BAIY);
  if (GGX == 0 && GGY == 0) {
    GGX = 640;
    GGY = 180;
  }
  // The frame follows the range with its signs, so that a range that leaves out the
  // origin still has its grid, edges and curves in line (its axes then lie outside
  // the frame); for a range that holds the origin these are |AA1| and |BB1|.
  GX0 = GGX - SIZE * AA1;
  GY0 = GGY + SIZE * BB2;
  GX1 = GGX;
  GY1 = GGY;
  GX2 = GX0 + SIZE * AA2;
  GY2 = GY0 - SIZE * BB1;
  SIZE1 = SIZE < 40 ? 26 : 30;
  FE_S_SETFONTSIZE(SIZE1);
  if (CCC2 != 0) {
    // Grid lines stand at whole cells from the origin, so that the axes lie on grid
    // lines even when a range is not a whole number of cells.
    Num first_x = figures::FirstWholeCell(AA1);
    Num first_y = figures::FirstWholeCell(BB1);
    // Thin lines half a unit off the cell boundaries; the thick ones lie on them.
    II = first_x;
    do {
      FE_S_SETDRAWWIDTH(1);
      Num x = GX0 + SIZE * II - 0.5f;
      S_PsLINE(x, GY1, 0, x, GY2, 0, 0);
    } while (figures::NextPass(II, 1, AA2));
    II = first_y;
    do {
      Num y = GY0 - SIZE * II - 0.5f;
      S_PsLINE(GX1, y, 0, GX2, y, 0, 0);
    } while (figures::NextPass(II, 1, BB2));
    II = first_x;
    do {
      if (Mod(II, 5) == 0) {
        FE_S_SETDRAWWIDTH(3);
        Num x = GX0 + SIZE * II;
        S_PsLINE(x, GY1, 0, x, GY2, 1, 0);
        ThickLineNumber();
        X = GX0 + SIZE * II - S_PfKLEN(AA_S) / 2 * SIZE1;
        Y = GY0;
        DrawPlaneText();
      }
    } while (figures::NextPass(II, 1, AA2));
    II = first_y;
    do {
      if (Mod(II, 5) == 0) {
        FE_S_SETDRAWWIDTH(3);
        Num y = GY0 - SIZE * II;
        S_PsLINE(GX1, y, 0, GX2, y, 1, 0);
        ThickLineNumber();
        X = GX0 - SIZE1 * S_PfKLEN(AA_S);
        Y = GY0 - SIZE * II - SIZE1 / 2 - 4;
        DrawPlaneText();
      }
    } while (figures::NextPass(II, 1, BB2));
  }
  FE_S_SETDRAWWIDTH(4);
  S_PsLINE(GX0, GY1, 0, GX0, GY2, 0, 0);
  FE_S_SETDRAWWIDTH(4);
  S_PsLINE(GX1, GY0, 0, GX2, GY0, 0, 0);
  FE_S_SETFONTBOLD(-1);
  FE_S_SETFONTNAME("Times New Roman");
  FE_S_SETFONTSIZE(SIZE1 * 0.8f);
  FE_S_SETFONTITALIC(-1);
  CCC1 = 0;
  S_PsSYMBOL40(GX2 - SIZE1 * 0.8f, GY0 - 1.5f * SIZE1, 3, 2, CCC1, "x");
  FE_S_SETFONTNAME("ゴシック"_sj);
  FE_S_SETFONTSIZE(SIZE1);
  FE_S_SETFONTITALIC(0);
  CCC1 = 0;
  X = GX0 - SIZE1;
  Y = GY0;
  AA_S = "0";
  DrawPlaneText();
  CCC1 = 0;
  // 5 units right of the axis: on it, the axis's end cut into the letter.
  X = GX0 + 5;
  Y = GY1 - SIZE1 / 2;
  AA_S = "y";
  DrawPlaneText();
  FE_S_SETFONTBOLD(0);
  FE_S_SETFONTSIZE(16);
  FE_S_SETDRAWWIDTH(DR);
  NASI = 0;
}

}  // namespace eng

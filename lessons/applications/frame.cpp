#include "lessons/applications/frame.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

void Label(Num colour, Num x, Num y, const Str& text) {
  X = x;
  Y = y;
  CCC1 = colour;
  AA_S = text;
  DrawMathText();
}

void DrawBrace(const Brace& brace) {
  ZX0 = brace.x0;
  ZY0 = brace.y0;
  ZX1 = brace.x1;
  ZY1 = brace.y1;
  HOUKOU = brace.houkou;
  TAKASA = brace.takasa;
  HABA = brace.haba;
  CCC2 = brace.dots;
  CCC1 = brace.label_colour;
  AAA_S = ToCp932(brace.label);
  AAAX = brace.label_dx;
  AAAY = brace.label_dy;
  DrawDimensionArc();
}

void EraseStepArea(Num height) { EraseBox(0, 0, 1320, height); }

void CellsToScreen(int first, int last) {
  for (int i = first; i <= last; ++i) CellsToScreen({i});
}

void CellsToScreen(std::initializer_list<int> points) {
  for (int i : points) {
    X_A(i) = GX0 + SIZE * X_A(i);
    Y_A(i) = GY0 - SIZE * Y_A(i);
  }
}

void CloseTextBlock() {
  WaitForAnyKey();
  // At a wide pen the box's border would reach past x 704 into the labels of the
  // figures, which the erase is to leave whole; at width 1 it stops at the box.
  const Num pen = FE_S_GETDRAWWIDTH();
  FE_S_SETDRAWWIDTH(1);
  EraseBox(0, YJ1 + 48, 704, 1800);
  FE_S_SETDRAWWIDTH(pen);
  YI1 = YJ1;
}

void RunKeySteppedAnimation(const std::function<void()>& draw_picture, const std::function<void()>& move_on) {
  AINP = 3;
  while (AINP != 1) {
    draw_picture();
    AA_S = "1で次へ。他のキーで動く"_sj;
    ShowMessageAndWaitKey();
    if (I_S == "1"_sj) {
      AINP = 1;
    } else {
      move_on();
    }
  }
}

}  // namespace corrimel

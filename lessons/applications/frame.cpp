#include "lessons/applications/frame.h"

namespace corrimel {

using namespace eng;
using namespace eng::literals;

void ShowGoal(const char* goal_line) {
  Put(3, 44, 240, "<めあて>"_sj);
  Put(0, 76, 305, ToCp932(goal_line));
}

void RunStepMenu(const Topic& topic) {
  const Str line = ToCp932(topic.menu_line);
  for (;;) {
    AA_S = line;
    PromptStepMenu();
    SENTAKU = AINP;
    ClearBottomBar();
    // The range is checked before rounding, so 2.6 of three items is item 3. Written so
    // that a value that is not a number also shows the line again.
    if (!(SENTAKU >= 1 && SENTAKU <= topic.items)) continue;
    const std::int64_t item = Whole(SENTAKU);
    if (item >= topic.items) return;
    topic.steps[item - 1]();
  }
}

void RunTopic(const Topic& topic) {
  if (topic.goal_line != nullptr) ShowGoal(topic.goal_line);
  RunStepMenu(topic);
}

void Put(Num colour, Num x, Num y, const Str& text) {
  X = x;
  Y = y;
  PutNext(colour, text);
}

void PutNext(Num colour, const Str& text) {
  CCC1 = colour;
  AA_S = text;
  DrawMathText();
  XI2 = X;
  YI1 = Y;
}

void Label(Num colour, Num x, Num y, const Str& text) {
  X = x;
  Y = y;
  CCC1 = colour;
  AA_S = text;
  DrawMathText();
}

void DrawPieces(std::span<const Piece> pieces) {
  for (const Piece& piece : pieces) {
    if (piece.key) WaitForAnyKey();
    const Str text = ToCp932(piece.text);
    switch (piece.at) {
      case At::kPlace: Put(piece.colour, piece.x, piece.y, text); break;
      // From XI2, YI1, not from the pen: a key wait between the two pieces moves the pen.
      case At::kPen: Put(piece.colour, XI2, YI1, text); break;
      case At::kAfter: Put(piece.colour, XI2 + piece.x, piece.y, text); break;
    }
  }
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

void EraseBox(Num x1, Num y1, Num w, Num h) { S_PsLINE(x1, y1, 1, w, h, 15, 2, 15); }

void EraseStepArea(Num height) { EraseBox(0, 0, 1320, height); }

void ErasePage() { EraseBox(0, 0, 1760, 1800); }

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
  EraseBox(0, YJ1 + 48, 704, 1800);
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

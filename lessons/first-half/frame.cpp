#include "lessons/first-half/frame.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

void ShowGoal(const Topic& topic) {
  XI1 = 44;
  YI1 = 240;
  Put(3, XI1, YI1, "<めあて>"_sj);
  for (const char* line : topic.goal_lines) {
    if (line == nullptr) continue;
    Put(0, XI1 + 32, YI1 + 65, ToCp932(line));
  }
}

void RunStepMenu(const Topic& topic) {
  const Str line = ToCp932(topic.menu_line);
  for (;;) {
    AA_S = line;
    PromptStepMenu();
    SENTAKU = AINP;
    ClearBottomBar();
    // The range is checked before rounding: 0.4 redraws, 10.6 of 11 items is item 11.
    // Written so that a value that is not a number also redraws.
    if (!(SENTAKU >= 1 && SENTAKU <= topic.items)) continue;
    std::int64_t item = Whole(SENTAKU);
    if (item >= topic.items) return;
    topic.steps[item - 1]();
  }
}

void RunTopic(const Topic& topic) {
  ShowGoal(topic);
  RunStepMenu(topic);
}

void RunDrill(const std::function<void()>& pass, Num start) {
  AINP = start;
  while (AINP != 1) {
    pass();
    PromptNextStep();
  }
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

void DrawPieces(std::span<const Piece> pieces) {
  for (const Piece& piece : pieces) {
    if (piece.key) WaitForAnyKey();
    const Str text = ToCp932(piece.text);
    switch (piece.at) {
      case At::kPlace: Put(piece.colour, piece.x, piece.y, text); break;
      case At::kPen: PutNext(piece.colour, text); break;
      case At::kAfter: Put(piece.colour, XI2 + piece.x, piece.y, text); break;
    }
  }
}

namespace {

void SetAnswerBox(Num x, Num y, Num width, Num height, const Str& text) {
  X = x;
  Y = y;
  HABA = width;
  TATE = height;
  CCC2 = 3;
  CCC3 = 13;
  CCC1 = 5;
  A_S = text;
}

}  // namespace

void DrawAnswerBox(Num x, Num y, Num width, Num height, const Str& text) {
  SetAnswerBox(x, y, width, height, text);
  DrawTextBoxOnLine();
}

void DrawAnswerBoxAt(Num x, Num y, Num width, Num height, const Str& text) {
  SetAnswerBox(x, y, width, height, text);
  DrawTextBoxAt();
}

void EraseBox(Num x1, Num y1, Num w, Num h) { S_PsLINE(x1, y1, 1, w, h, 15, 2, 15); }

void ErasePage() { EraseBox(0, 0, 1760, 1800); }

Num RandomInt(Num count, Num low) { return S_PnFInt(S_PaRnd() * count + low); }

}  // namespace halvane

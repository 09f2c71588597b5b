#include "lessons/second-half/frame.h"

namespace tessaro {

using namespace eng;
using namespace eng::literals;

void ShowGoal(std::span<const char* const> lines) {
  XI1 = 44;
  YI1 = 240;
  Put(3, XI1, YI1, "<めあて>"_sj);
  for (const char* line : lines) Put(0, XI1 + 32, YI1 + 65, ToCp932(line));
}

void RunStepMenu(const Topic& topic) {
  const Str line = ToCp932(topic.menu_line);
  const Num last = static_cast<Num>(topic.steps.size() + 1);
  for (;;) {
    AA_S = line;
    PromptStepMenu();
    SENTAKU = AINP;
    ClearBottomBar();
    // The number as typed must lie in 1..last (0.6 is refused); only then is it rounded
    // to pick the item (2.6 picks 3). A value that is not a number is refused as well.
    if (!(SENTAKU >= 1 && SENTAKU <= last)) continue;
    const std::int64_t item = Whole(SENTAKU);
    if (item >= static_cast<std::int64_t>(last)) return;
    topic.steps[static_cast<std::size_t>(item - 1)]();
  }
}

void RunTopic(const Topic& topic) {
  if (!topic.goal.empty()) ShowGoal(topic.goal);
  RunStepMenu(topic);
}

void RunDrill(const std::function<void()>& problem, Num start) {
  AINP = start;
  while (AINP != 1) {
    problem();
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
  for (const Piece& p : pieces) {
    if (p.key) WaitForAnyKey();
    const Str text = ToCp932(p.text);
    if (p.at == At::kPen) {
      PutNext(p.colour, text);
    } else {
      Put(p.colour, p.at == At::kAfter ? XI2 + p.x : p.x, p.y, text);
    }
  }
}

void DrawAnswerBox(Num x, Num y, Num width, Num height, const Str& text) {
  X = x;
  Y = y;
  HABA = width;
  TATE = height;
  CCC2 = 3;
  CCC3 = 13;
  CCC1 = 5;
  A_S = text;
  DrawTextBoxOnLine();
}

void EraseBox(Num x, Num y, Num w, Num h) { S_PsLINE(x, y, 1, w, h, 15, 2, 15); }

void ErasePage() { EraseBox(0, 0, 1760, 1800); }

Num RandomInt(Num count, Num low) { return S_PnFInt(S_PaRnd() * count + low); }

}  // namespace tessaro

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
    // Written so that a value that is no number at all is refused too.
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

void EraseBox(Num x1, Num y1, Num w, Num h) { S_PsLINE(x1, y1, 1, w, h, 15, 2, 15); }

void ErasePage() { EraseBox(0, 0, 1760, 1800); }

Num RandomInt(Num count, Num low) { return S_PnFInt(S_PaRnd() * count + low); }

void ShowPage(std::span<const PagePiece> pieces) {
  for (const PagePiece& p : pieces) {
    switch (p.kind) {
      case PagePiece::kKey:
        WaitForAnyKey();
        break;
      case PagePiece::kErase:
        EraseBox(p.x, p.y, p.w, p.h);
        break;
      case PagePiece::kText: {
        if (p.tall) KAKKO = 1;
        const Num x = p.on_line ? XI2 + p.x : p.x;
        const Num y = p.on_line ? YI1 : p.y;
        if (p.aside) {
          CCC1 = p.colour;
          X = x;
          Y = y;
          AA_S = ToCp932(p.text);
          DrawMathText();
        } else {
          Put(p.colour, x, y, ToCp932(p.text));
        }
        if (p.tall) KAKKO = 0;
        break;
      }
    }
  }
}

}  // namespace halvane

#include "engine/lesson.h"

#include "engine/engine.h"

namespace eng {

using namespace eng::literals;

void ShowGoal(std::span<const char* const> lines) {
  XI1 = 44;
  YI1 = 240;
  Put(3, XI1, YI1, "<めあて>"_sj);
  for (const char* line : lines) {
    if (line == nullptr) continue;
    Put(0, XI1 + 32, YI1 + 65, ToCp932(line));
  }
}

void RunStepMenu(const char* menu_line, std::span<const Step> steps) {
  const Str line = ToCp932(menu_line);
  const std::int64_t last = static_cast<std::int64_t>(steps.size()) + 1;
  for (;;) {
    AA_S = line;
    PromptStepMenu();
    SENTAKU = AINP;
    ClearBottomBar();
    // The number as typed must lie in 1..last (0.4 is refused); only then is it rounded
    // to pick the item (2.6 of three items is item 3). Written so that a value that is
    // not a number is refused as well.
    if (!(SENTAKU >= 1 && SENTAKU <= static_cast<Num>(last))) continue;
    const std::int64_t item = Whole(SENTAKU);
    if (item >= last) return;
    steps[static_cast<std::size_t>(item - 1)]();
  }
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
  for (const Piece& p : pieces) DrawPiece(p.key, p.colour, p.at, p.x, p.y, ToCp932(p.text));
}

void DrawPiece(bool key, Num colour, At at, Num x, Num y, const Str& text) {
  if (key) WaitForAnyKey();
  switch (at) {
    case At::kPlace: Put(colour, x, y, text); break;
    // From XI2, YI1, not from the pen: a key wait between the two pieces moves the pen.
    case At::kPen: Put(colour, XI2, YI1, text); break;
    case At::kAfter: Put(colour, XI2 + x, y, text); break;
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

// The heading goes through the formula drawer, which would turn the title's "a" into an
// italic letter and its "l" into a script l. In full-width letters every glyph stays
// upright; their spacing is the fixed advance of every formula glyph, and the plain-text
// drawer spaces letters no closer and draws them smaller than the menu items.
Str TitleInDisplayGlyphs() {
  Str out;
  for (Num i = 1; i <= S_PfKLEN(TITLE_S); i = i + 1) {
    B_S = S_PfKMID24(TITLE_S, i, 1);
    ToFullWidthChar();
    out += B_S;
  }
  return out;
}

void DrawMenuItems(std::span<const MenuItem> items) {
  Put(15, 264, 30, "＜"_sj + TitleInDisplayGlyphs() + "　メニュー＞"_sj);
  for (const MenuItem& item : items) Put(item.colour, 44, item.y, ToCp932(item.text));
}

bool ReadMainMenuNumber(Num end_item) {
  PromptForMenuNumber();
  ClearMenuPrompt();
  if (AINP == end_item) S_PsEND();
  // Written so that a value that is not a number also redraws.
  if (!(AINP >= 1 && AINP <= end_item)) return false;
  ErasePage();
  return true;
}

}  // namespace eng

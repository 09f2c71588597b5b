#include "engine/lesson.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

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

void ShowGoal(const Topic& topic) { ShowGoal(std::span<const char* const>(topic.goal)); }

void RunStepMenu(const Topic& topic) { RunStepMenu(topic.menu_line, topic.steps); }

void RunTopic(const Topic& topic) {
  if (topic.goal[0] != nullptr) ShowGoal(topic);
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

Str ExpandText(const char* utf8) {
  Str out;
  const char* literal = utf8;
  for (const char* p = utf8; *p != '\0'; ++p) {
    if (*p != '{') continue;
    const char* close = std::strchr(p, '}');
    if (close == nullptr) break;
    out += ToCp932(std::string_view(literal, static_cast<std::size_t>(p - literal)));
    out += T_S_A(static_cast<Num>(std::atoi(p + 1)));
    literal = close + 1;
    p = close;
  }
  out += ToCp932(literal);
  return out;
}

namespace {

void KeepPlace(int slot, Num x, Num y) {
  switch (slot) {
    case 1: XJ1 = x; YJ1 = y; break;
    case 2: XJ2 = x; YJ2 = y; break;
    case 3: XJ3 = x; YJ3 = y; break;
    default: break;
  }
}

}  // namespace

void DrawPiece(const Piece& piece) {
  if (piece.key) WaitForAnyKey();
  if (piece.text == nullptr && piece.kind != PieceKind::kErase) return;
  Num x = piece.x;
  Num y = piece.y;
  switch (piece.at) {
    case At::kPlace: break;
    case At::kLine: x = XI1 + piece.x; y = YI1 + piece.y; break;
    case At::kPen: x = XI2 + piece.x; y = YI1 + piece.y; break;
    case At::kAfter: x = XI2 + piece.x; break;
    case At::kKept1: x = XJ1; y = YJ1; break;
    case At::kKept2: x = XJ2; y = YJ2; break;
    case At::kKept3: x = XJ3; y = YJ3; break;
  }
  switch (piece.kind) {
    case PieceKind::kErase:
      EraseBox(x, y, piece.w, piece.h);
      return;
    case PieceKind::kBox:
      DrawAnswerBox(x, y, piece.w, piece.h, ExpandText(piece.text));
      XI2 = X;
      YI1 = Y;
      // A box is filled later by drawing it again where it stands.
      KeepPlace(piece.keep, x, y);
      return;
    case PieceKind::kText: {
      const Num line_x = XI2, line_y = YI1;
      if (piece.tall) KAKKO = 1;
      Put(piece.colour, x, y, ExpandText(piece.text));
      if (piece.tall) KAKKO = 0;
      if (piece.aside) {
        XI2 = line_x;
        YI1 = line_y;
      }
      // A text is followed later by what is drawn at its end.
      KeepPlace(piece.keep, XI2, YI1);
      return;
    }
  }
}

void DrawPieces(std::span<const Piece> pieces) {
  for (const Piece& piece : pieces) DrawPiece(piece);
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

namespace {

void DrawMainMenu(const MainMenu& menu) {
  if (menu.panel.clears_work_area) ClearWorkArea();
  ErasePage();
  S_PsLINE(22, 10, menu.panel.corner_is_size, menu.panel.x2, menu.panel.y2, 15, 2, 10);
  DrawMenuItems(menu.items);
}

}  // namespace

void RunMainMenu(const MainMenu& menu) {
  for (;;) {
    DrawMainMenu(menu);
    if (!ReadMainMenuNumber(menu.end_item)) continue;
    const std::int64_t item = Whole(menu.jumps_by_text ? S_PfVAL(AINP_S) : AINP);
    if (item >= 1 && item <= static_cast<std::int64_t>(menu.topics.size()))
      menu.topics[static_cast<std::size_t>(item - 1)]();
  }
}

void StartProgram(const char* title_utf8, const MainMenu& menu) {
  StartProgram(title_utf8, [&menu] { RunMainMenu(menu); });
}

}  // namespace eng

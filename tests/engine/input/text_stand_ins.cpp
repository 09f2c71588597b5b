// Stand-ins for the text routines until the text drawers land; removed then.
// They draw what the real ones draw for the texts these tests use: one cell of 16
// per character, the entry keys as their full-width glyphs, "．" taking no width.
#include <map>

#include "engine/engine.h"

namespace eng {

namespace {
Str Glyph(const Str& ch) {
  static const std::map<Str, const char*> kGlyphs = {
      {"-", "－"}, {".", "．"}, {"/", "÷"}, {"0", "０"}, {"1", "１"}, {"2", "２"}, {"3", "３"},
      {"4", "４"}, {"5", "５"}, {"6", "６"}, {"7", "７"}, {"8", "８"}, {"9", "９"}};
  auto it = kGlyphs.find(ch);
  return it == kGlyphs.end() ? ch : ToCp932(it->second);
}
}  // namespace

void DrawGlyphs() {
  RemoveSpaces();
  XT = X;
  FE_S_SETFONTBOLD(-1);
  for (std::size_t i = 0; i < A_S.size(); i += CharLength(A_S, i)) {
    Str g = Glyph(A_S.substr(i, CharLength(A_S, i)));
    bool point = g == ToCp932("．");
    if (point) XT -= 4;
    S_PsSYMBOL40(XT, Y, 1, 1, CCC1, g);
    if (point) XT -= 12;
    XT += 16;
  }
}

void DrawPlainText() {
  while (!AA_S.empty()) {
    std::size_t n = CharLength(AA_S, 0);
    A_S = AA_S.substr(0, n);
    AA_S.erase(0, n);
    DrawGlyphs();
    X = XT;
  }
}

void DrawMathText() {
  S_PsSYMBOL40(X, Y, 1, 1, CCC1, AA_S);
  X += 16 * S_PfKLEN(AA_S);
  AA_S.clear();
}

void StripMathMarkup() {
  Str out;
  for (char c : A_S)
    if (c != '^' && c != markup::kRootEnd && c != markup::kFraction && c != '=') out += c;
  A_S = out;
}

}  // namespace eng

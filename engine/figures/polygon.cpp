// Closed polygons through the vertex table G(), with their corners lettered or
// named from the list X$().
#include "engine/figures/figure_support.h"
#include "engine/figures/figures.h"
#include "engine/runtime.h"

namespace eng {

namespace {

// Sets O, A and B for the label of vertex i: the vertex, the next one and the one
// after it, counted cyclically; the label goes on the far side of the corner.
void PointsForVertexLabel(Num i) {
  Num a = i + 1;
  if (a > KAKU) a = a - KAKU;
  Num b = i + 2;
  if (b > KAKU) b = b - KAKU;
  ZX0 = G_A(i, 1);
  ZY0 = G_A(i, 2);
  ZX1 = G_A(a, 1);
  ZY1 = G_A(a, 2);
  ZX2 = G_A(b, 1);
  ZY2 = G_A(b, 2);
  ITI = -1;
  NAGASA = NAGASA1;
}

// The character code of the first character of s: a double-byte character counts as
// its two bytes read as one number, so letters count up within its row of the
// character set ("Ａ", "Ｂ", ... or "①", "②", ...).
Num FirstCharCode(const Str& s) {
  Num c = S_PfASC(s);
  if (CharLength(s, 0) == 2) c = c * 256 + static_cast<unsigned char>(s[1]);
  return c;
}

Str CharOfCode(Num code) {
  if (code > 255) return S_PfCHR24(S_PnFInt(code / 256)) + S_PfCHR24(code - 256 * S_PnFInt(code / 256));
  return S_PfCHR24(code);
}

}  // namespace

void DrawPolygon() {
  Num w0 = FE_S_GETDRAWWIDTH();
  // G() has rows 1 to 10: a KAKU above 10 ends in the table's bad-index error at the
  // first side that names a row past it, never in a read beyond the table.
  II = 1;
  do {
    Num j = II == KAKU ? 1 : II + 1;
    FE_S_SETDRAWWIDTH(SIZE1);
    S_PsLINE(G_A(II, 1), G_A(II, 2), 0, G_A(j, 1), G_A(j, 2), CCC2, 0);
  } while (figures::NextPass(II, 1, KAKU));
  NAGASA1 = NAGASA;
  if (AAA_S == "1") {
    LabelVerticesFromList();
  } else if (!AAA_S.empty()) {
    LabelVerticesWithLetters();
  }
  AAA_S.clear();
  FE_S_SETDRAWWIDTH(w0);
}

void LabelVerticesWithLetters() {
  Num c = FirstCharCode(AAA_S);
  II = 1;
  do {
    PointsForVertexLabel(II);
    AAA_S = CharOfCode(c + II - 1);
    PlaceVertexLabel();
  } while (figures::NextPass(II, 1, KAKU));
}

void LabelVerticesFromList() {
  Num i = 1;
  do {
    PointsForVertexLabel(i);
    AAA_S = X_S_A(i);
    PlaceVertexLabel();
  } while (figures::NextPass(i, 1, KAKU));
}

}  // namespace eng

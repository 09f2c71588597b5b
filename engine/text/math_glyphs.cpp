// The formula glyph renderer: every character of the markup except fractions and
// the tall root, each with its face, size, magnification, offset and advance in the
// normal size and in the small size of fraction parts, with the open root's bar.
//
// Every glyph is placed by the top-left corner of its cell, as $PsSYMBOL40 takes
// it; where a face puts the glyph inside that cell is the platform's rule (the
// glyph's em box fills the cell, its baseline at the cell's ascent). The layout
// never asks a font how wide a glyph is: the advances below are the layout.
#include "engine/text/text.h"
#include "engine/text/text_call.h"
#include "engine/runtime.h"

namespace eng {

using namespace literals;
using text_detail::CharAt;
using text_detail::GothicFace;

namespace {

struct Glyphs {
  const Str& degree = "°"_sj;
  const Str& times = "×"_sj;
  const Str& divide = "÷"_sj;
  const Str& plus_minus = "±"_sj;
  const Str& root = "√"_sj;
};

const Glyphs& G() {
  static const Glyphs glyphs;
  return glyphs;
}

void Symbol(Num x, Num y, Num h, Num v) { S_PsSYMBOL40(x, y, h, v, CCC1, B_S); }

void Stroke(Num x1, Num y1, Num x2, Num y2) { S_PsLINE(x1, y1, 0, x2, y2, CCC1, 0); }

void BackToGothic16() {
  FE_S_SETFONTNAME(GothicFace());
  FE_S_SETFONTSIZE(16);
}

// Root signs and the parallelogram: polylines that take no bar over themselves.
// Returns false when B$ is none of them.
bool DrawSign() {
  const Num x = TX;
  const Num y = TY;
  if (B_S == G().root && BUN == 1) {
    FE_S_SETDRAWWIDTH(3);
    S_PsCONNECT(13, {{x + 4, y + 24}, {x + 8, y + 13}, {x + 16, y + 29}, {x + 24, y - 6}, {x + 26, y - 6}},
                CCC1, CCC1);
    TX = TX + 26;
    HROOT = 11;
  } else if (B_S == G().root) {
    FE_S_SETDRAWWIDTH(3);
    S_PsCONNECT(13, {{x + 4, y + 36}, {x + 8, y + 24}, {x + 16, y + 40}, {x + 24, y - 4}, {x + 32, y - 4}},
                CCC1, CCC1);
    TX = TX + 28;
    HROOT = 1;
  } else if (B_S == "&") {
    FE_S_SETDRAWWIDTH(5);
    S_PsCONNECT(13, {{x + 4, y + 40}, {x + 25, y + 40}, {x + 32, y + 8}, {x + 11, y + 8}, {x + 4, y + 40}},
                CCC1, CCC1);
    FE_S_SETDRAWWIDTH(3);
    TX = TX + 36;
  } else {
    return false;
  }
  TXM = TX;
  return true;
}

// Where a sign's arms reach in a glyph of the normal size: from x + 4 to x + 23 on
// the minus's axis (20 down), or, beside a stacked fraction, on the axis of its bar
// (25 down), the arms ending 3.5 units clear of the bar's round ends (2 past the bar)
// and so a little narrower.
struct Arms {
  Num left, right, axis;
  bool by_bar;
};

Arms ArmsOfNormalSize(Num x, Num y) {
  const text_detail::FractionBeside beside = text_detail::SignBesideFraction();
  if (!beside.before && !beside.after) return {x + 4, x + 23, y + 20, false};
  return {beside.after ? x + 8 : x + 4, beside.before ? x + 19 : x + 23, y + 25, true};
}

// "×", "÷" and "±" are drawn with the pen of "+" and "-", so that they are as heavy as
// the digits' stems beside them, in both sizes. The font's cross stood as tall as a
// digit and read as the letter X ("4×5" as "4X5"): this one is a little over half a
// digit's height (the digits' ink is about 36 units tall). Where each size puts them:
struct SignCell {
  Num left, right;  // the ends of the bars of "÷" and "±"
  Num axis;         // "×" and "÷" centre on it
  Num plus_minus;   // the "±"'s top bar 3 above it, its bottom bar 11 below
  Num stem;         // the "±"'s upright from this far above plus_minus to 4 below
  Num arm;          // half the "×"'s height and width
  Num dot;          // the "÷"'s dots this far above and below the axis
};

// The normal size: centred in the 27 units of the advance, on the minus's axis; beside
// a stacked fraction the "±" moves to the bar's axis and narrows, as the "+" does.
SignCell NormalSizeCell(Num x, Num y) {
  const Arms arms = ArmsOfNormalSize(x, y);
  const Num axis = y + 20;
  if (B_S == G().plus_minus) return {arms.left, arms.right, axis, arms.axis, 11, 8, 9.5f};
  return {x + 4, x + 23, axis, axis, 11, 8, 9.5f};
}

// The small size of fraction parts: in the cell of a double-byte glyph's row (advance
// 38), a little smaller.
SignCell SmallSizeCell(Num x, Num y) { return {x + 7, x + 26, y + 13.5f, y + 12, 10, 7.5f, 9}; }

void DrawStrokedSign(const SignCell& c) {
  FE_S_SETDRAWWIDTH(5);
  const Num middle = (c.left + c.right) / 2;
  if (B_S == G().times) {
    Stroke(middle - c.arm, c.axis - c.arm, middle + c.arm, c.axis + c.arm);
    Stroke(middle - c.arm, c.axis + c.arm, middle + c.arm, c.axis - c.arm);
  } else if (B_S == G().divide) {
    Stroke(c.left, c.axis, c.right, c.axis);
    // Each dot a stroke one unit long: round ends make it a dot as wide as the pen.
    Stroke(middle - 0.5f, c.axis - c.dot, middle + 0.5f, c.axis - c.dot);
    Stroke(middle - 0.5f, c.axis + c.dot, middle + 0.5f, c.axis + c.dot);
  } else {
    Stroke(c.left, c.plus_minus - 3, c.right, c.plus_minus - 3);
    Stroke(middle, c.plus_minus - c.stem, middle, c.plus_minus + 4);
    Stroke(c.left, c.plus_minus + 11, c.right, c.plus_minus + 11);
  }
  FE_S_SETDRAWWIDTH(3);
}

bool IsStrokedSign() { return B_S == G().times || B_S == G().divide || B_S == G().plus_minus; }

// Draws B$ by the first row whose test holds and returns the row's advance. The order
// of the tests is the layout: a pending raise waits through the rows above it.
Num DrawGlyphRow() {
  const Num x = TX;
  const Num y = TY;
  const bool small = BUN == 1;
  TA2 = static_cast<Num>(B_S.size());
  if (B_S == ".") {
    Symbol(x - 3, y + 14, 3, 2);
    return 8;
  }
  if (B_S == "'" || B_S == G().degree) {
    Symbol(x, y, 3, 3);
    return 12;
  }
  if (B_S == "(" && KAKKO == 1) {
    Symbol(x - 4, y - 6, 3, 4);
    return 27;
  }
  if (B_S == ")" && KAKKO == 1) {
    Symbol(x + 6, y - 6, 3, 4);
    KAKKO = 0;
    return 27;
  }
  if (B_S == "=") {
    FE_S_SETFONTSIZE(14);
    FE_S_SETFONTBOLD(-1);
    Symbol(x + 4, y, 3, 3);
    FE_S_SETFONTSIZE(16);
    return 32;
  }
  if (JYOUK == 1) {
    FE_S_SETFONTSIZE(8);
    Symbol(x, y - 10, 6, 3);
    FE_S_SETFONTSIZE(16);
    JYOUK = 0;
    return 24;
  }
  if (JYOU == 1 && small) {
    FE_S_SETFONTSIZE(8);
    Symbol(x, y - 4, 6, 3);
    FE_S_SETFONTSIZE(16);
    JYOU = 0;
    return 24;
  }
  if (JYOU == 1) {
    Symbol(x, y, 3, 2);
    JYOU = 0;
    return 24;
  }
  if (B_S == "a" || B_S == "x" || B_S == "c") {
    FE_S_SETFONTNAME("Times New Roman");
    FE_S_SETFONTSIZE(8);
    FE_S_SETFONTITALIC(-1);
    if (small) {
      Symbol(x + 4, y - 16, 12, 5);
    } else {
      Symbol(x + 4, y - 22, 10, 7);
    }
    BackToGothic16();
    FE_S_SETFONTITALIC(0);
    return small ? 32 : 27;
  }
  if (B_S == "l") {
    FE_S_SETFONTNAME("MT Extra");
    FE_S_SETFONTSIZE(16);
    FE_S_SETFONTBOLD(-1);
    Symbol(x, y, 6, 3);
    BackToGothic16();
    FE_S_SETFONTBOLD(0);  // the rest of the run is drawn without bold
    return 32;
  }
  if (B_S == "-" || B_S == "+") {
    FE_S_SETDRAWWIDTH(5);
    const bool plus = B_S == "+";
    if (small) {
      Stroke(x + 6, y + 14, x + 26, y + 14);
      if (plus) Stroke(x + 16, y + 4, x + 16, y + 24);
    } else if (const Arms arms = ArmsOfNormalSize(x, y); arms.by_bar) {
      Stroke(arms.left, arms.axis, arms.right, arms.axis);
      const Num middle = (arms.left + arms.right) / 2;
      if (plus) Stroke(middle, arms.axis - 9, middle, arms.axis + 9);
    } else {
      const Num bar_y = plus ? y + 22 : y + 20;  // the plus sits 2 units lower than the minus
      Stroke(x + 4, bar_y, x + 23, bar_y);
      if (plus) Stroke(x + 13, y + 10, x + 13, y + 34);
    }
    FE_S_SETDRAWWIDTH(3);
    return small ? 32 : 27;
  }
  if (IsStrokedSign() && !small) {
    DrawStrokedSign(NormalSizeCell(x, y));
    return 27;
  }
  if (B_S == " ") return 27;
  if (IsStrokedSign() && small) {
    DrawStrokedSign(SmallSizeCell(x, y));
    return 38;
  }
  if (TA2 == 2 && small) {
    FE_S_SETFONTSIZE(11);
    Symbol(x, y, 3, 3);
    FE_S_SETFONTSIZE(16);
    return 38;
  }
  if (TA2 == 2) {
    Symbol(x, y, 2, 3);
    return 34;
  }
  if (small) {
    Symbol(x, y, 4, 2);
    return 32;
  }
  Symbol(x, y, 3, 3);
  return 27;
}

// The open root's bar, redrawn from its start over the glyph just drawn; with no bar
// to draw, the bar's start follows the pen.
void ExtendRootBar() {
  Num lift = 0;
  if (HROOT == 1) {
    lift = 4;
  } else if (HROOT == 11) {
    lift = 6;
  } else if (HROOT == 22 && BUN != 1) {
    lift = 14;
  }
  if (lift == 0) {
    TXM = TX;
    return;
  }
  FE_S_SETDRAWWIDTH(3);
  Stroke(TXM, TY - lift, TX, TY - lift);
}

void DrawOneCharacter() {
  if (B_S == "%") B_S = G().degree;
  if (B_S == "*") B_S = G().times;
  if (B_S == "/") B_S = G().divide;
  if (B_S == "@") B_S = G().plus_minus;
  if (B_S == "!") B_S = G().root;
  if (B_S == "^") {
    JYOU = 1;
    return;
  }
  if (B_S == "\\") {
    JYOUK = 1;
    return;
  }
  if (B_S.size() == 1 && B_S[0] == markup::kRootEnd) {
    HROOT = 0;
    return;
  }
  if (DrawSign()) return;
  TX = TX + DrawGlyphRow();
  ExtendRootBar();
}

}  // namespace

void DrawMathGlyphs() {
  TX = X;
  TY = Y;
  DR = FE_S_GETDRAWWIDTH();
  const Num pen = DR;
  const Str run = A_S;
  R_S = run;
  FE_S_SETFONTNAME(GothicFace());
  FE_S_SETFONTSIZE(16);
  FE_S_SETFONTBOLD(-1);
  // An empty run still makes one pass, with the empty character.
  std::size_t pos = 0;
  do {
    B_S = CharAt(run, pos);
    pos += B_S.size();
    DrawOneCharacter();
  } while (pos < run.size());
  X = TX;
  Y = TY;
  FE_S_SETFONTBOLD(0);
  FE_S_SETDRAWWIDTH(pen);
}

}  // namespace eng

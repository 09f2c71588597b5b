// The small-text drawer: bold size-15 glyphs with fixed advances and italic letters,
// no formula markup; its measuring and its one- and two-line boxes.
#include "engine/text/text.h"
#include "engine/text/text_call.h"
#include "engine/runtime.h"

namespace eng {

using text_detail::CharAt;
using text_detail::GothicFace;
using text_detail::BoxMargin;
using text_detail::TextCall;

namespace {

// Draws B$ at the pen (TX, TY) as its class says and returns its advance.
Num DrawSmallGlyph() {
  const Num x = TX;
  const Num y = TY;
  TA2 = static_cast<Num>(B_S.size());
  if (B_S == "." || B_S == ",") {
    S_PsSYMBOL40(x, y, 3, 2, CCC1, B_S);
    return 8;
  }
  if (B_S == "(") {
    S_PsSYMBOL40(x - 8, y, 3, 2, CCC1, B_S);
    return 12;
  }
  if (B_S == ")") {
    S_PsSYMBOL40(x, y, 3, 2, CCC1, B_S);
    return 8;
  }
  if (B_S == " ") return 20;
  if (TA2 == 2) {
    S_PsSYMBOL40(x, y, 2, 2, CCC1, B_S);
    return 30;
  }
  if (B_S == "a" || B_S == "x" || B_S == "c") {
    FE_S_SETFONTNAME("Times New Roman");
    FE_S_SETFONTSIZE(8);
    FE_S_SETFONTITALIC(-1);
    S_PsSYMBOL40(x + 4, y - 12, 7, 4, CCC1, B_S);
    FE_S_SETFONTNAME(GothicFace());
    FE_S_SETFONTITALIC(0);
    return 20;
  }
  if (B_S == "y") {
    S_PsSYMBOL40(x, y - 6, 3, 2, CCC1, B_S);
    return 20;
  }
  S_PsSYMBOL40(x, y, 3, 2, CCC1, B_S);
  return 20;
}

Num MeasureSmall(const Str& text) {
  A_S = text;
  MeasureSmallText();
  return LLT;
}

void DrawSmallAt(Num x, Num y, const Str& text) {
  X = x;
  Y = y;
  AA_S = text;
  DrawSmallText();
}

}  // namespace

void DrawSmallText() {
  TextCall call;
  call.Trace("DrawSmallText", X, Y, CCC1, AA_S);
  const Str text = AA_S;
  TX = X;
  TY = Y;
  std::size_t pos = 0;
  for (;;) {
    DR = FE_S_GETDRAWWIDTH();
    if (pos >= text.size()) {
      FE_S_SETFONTBOLD(0);
      FE_S_SETDRAWWIDTH(DR);
      FE_S_SETFONTSIZE(16);
      break;
    }
    A_S = CharAt(text, pos);
    pos += A_S.size();
    B_S = A_S;
    FE_S_SETFONTBOLD(-1);
    FE_S_SETFONTSIZE(15);
    TX = TX + DrawSmallGlyph();
  }
  AA_S.clear();
  X = TX;
  Y = TY;
}

void MeasureSmallText() {
  const Str text = A_S;
  LLT = text_detail::Measure(text, DrawSmallText);
  AA_S = text;
}

void DrawSmallTextBox() {
  TextCall call;
  call.Trace("DrawSmallTextBox", X, Y, CCC1, A_S);
  const Num left = X;
  const Num top = Y;
  X1 = left;
  Y1 = top;
  const Str text = A_S;
  MOTOA_S = text;
  LT1 = BoxMargin(MeasureSmall(text));
  Y2 = top + S_PnFInt((TATE - 26) / 2);  // 26: the height the box gives a line of small text
  const Num text_top = Y2;
  S_PsLINE(left, top, 0, left + HABA, top + TATE, CCC2, 2, CCC3);
  DrawSmallAt(left + LT1, text_top, text);
  X = left + HABA;
  Y = top;
}

void DrawTwoLineTextBox() {
  TextCall call;
  // One trace line for the two texts, the lower after a line feed.
  call.Trace("DrawTwoLineTextBox", X, Y, CCC1, A1_S + "\n" + A2_S);
  const Num left = X;
  const Num top = Y;
  X1 = left;
  Y1 = top;
  const Str upper = A1_S;
  const Str lower = A2_S;
  const Num upper_pad = BoxMargin(MeasureSmall(upper));
  const Num upper_top = top + S_PnFInt((TATE / 2 - 26) / 2);
  Y2 = upper_top;
  S_PsLINE(left, top, 0, left + HABA, top + TATE, CCC2, 2, CCC3);
  // A single line sits 15 units lower, near the middle of the box.
  Y22 = lower.empty() ? upper_top + 15 : upper_top;
  DrawSmallAt(left + upper_pad, Y22, upper);
  const Num lower_pad = BoxMargin(MeasureSmall(lower));
  Y4 = upper_top + 30;
  DrawSmallAt(left + lower_pad, Y4, lower);
  X = left + HABA;
  Y = top;
}

}  // namespace eng

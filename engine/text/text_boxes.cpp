// Texts of the formula markup centred in framed, filled boxes (answer blanks), and
// the stripping of markup from a text.
#include "engine/text/text.h"
#include "engine/text/text_call.h"
#include "engine/runtime.h"

#include <algorithm>

namespace eng {

using text_detail::BoxMargin;
using text_detail::TextCall;

namespace {

// Units between a box's frame and the cell of the text it holds: at 8 the ink of a
// kanji, which fills its cell, keeps four units from a frame drawn with a wide pen.
constexpr Num kFrameClear = 8;

// Character position of the fraction mark in `text`, 0 when it holds none.
Num FractionMarkAt(const Str& text) { return S_PfKINSTR(text, Str(1, markup::kFraction)); }

// Measures `text` as the formula drawer would draw it with the switches in force;
// the measuring may meet a tall ")", so KAKKO is put back to what the box routine
// found when it began (`kakko`), and the text is drawn with that.
Num MeasureKeepingBrackets(const Str& text, Num kakko) {
  A_S = text;
  MeasureMathText();
  KAKKO = kakko;
  KAKKO1 = kakko;
  return LLT;
}

void FilledBox(Num x1, Num y1, Num x2, Num y2) { S_PsLINE(x1, y1, 0, x2, y2, CCC2, 2, CCC3); }

void DrawTextAt(Num x, Num y, const Str& text) {
  X = x;
  Y = y;
  AA_S = text;
  DrawMathText();
}

}  // namespace

void DrawTextBoxAt() {
  TextCall call;
  call.Trace("DrawTextBoxAt", X, Y, CCC1, A_S);
  const Num x1 = X;
  const Num y1 = Y;
  X1 = x1;
  Y1 = y1;
  const Num kakko = KAKKO;
  const Str text = A_S;
  MOTOA_S = text;
  N1 = FractionMarkAt(text);
  const Num width = MeasureKeepingBrackets(text, kakko);
  LT1 = BoxMargin(width);
  const Num text_height = N1 != 0 ? 50 : 44;
  const Num text_top = y1 + S_PnFInt((TATE - text_height) / 2);
  Y2 = text_top;
  Y3 = y1 + TATE;
  // Kanji and digits fill their cells to the bottom row, so a box no taller than its
  // text would run its frame through the ink: the frame stands kFrameClear outside the
  // text's cell, grown evenly about the text's place.
  const Num frame_top = std::min(y1, text_top - kFrameClear);
  const Num frame_bottom = std::max(Y3, text_top + text_height + kFrameClear);
  FilledBox(x1, frame_top, x1 + HABA, frame_bottom);
  DrawTextAt(x1 + LT1 + AAAX, text_top + AAAY, text);
  AAAX = 0;
  AAAY = 0;
  X = x1 + HABA;
  Y = y1;
}

void DrawTextBoxOnLine() {
  TextCall call;
  call.Trace("DrawTextBoxOnLine", X, Y, CCC1, A_S);
  const Num x1 = X;
  const Num y1 = Y;
  X1 = x1;
  Y1 = y1;
  const Num kakko = KAKKO;
  const Str text = A_S;
  MOTOA_S = text;
  const Num width = MeasureKeepingBrackets(text, kakko);
  LT1 = BoxMargin(width);
  // The box is centred on a text 44 high standing at the line, whatever the text holds.
  const Num rise = S_PnFInt((TATE - 44) / 2);
  Y2 = y1 - rise;
  Y3 = y1 + TATE - rise;
  FilledBox(x1, Y2, x1 + HABA, Y3);
  DrawTextAt(x1 + LT1, y1, text);
  X = x1 + HABA;
  Y = y1;
}

void DrawStackedTextBox() {
  TextCall call;
  // One trace line for the two texts, the lower after a line feed (no markup uses it).
  call.Trace("DrawStackedTextBox", X, Y, CCC1, A1_S + "\n" + A2_S);
  const Num x1 = X;
  const Num y1 = Y;
  X1 = x1;
  Y1 = y1;
  const Num kakko = KAKKO;
  const Str upper = A1_S;
  const Str lower = A2_S;

  MOTOA_S = upper;
  N1 = FractionMarkAt(upper);
  LT1 = BoxMargin(MeasureKeepingBrackets(upper, kakko));
  Y2 = y1 + S_PnFInt((TATE / 2 - (N1 != 0 ? 50 : 44)) / 2);
  FilledBox(x1, y1, x1 + HABA, y1 + TATE);
  Y22 = lower.empty() ? Y2 + 25 : Y2;
  DrawTextAt(x1 + LT1, Y22, upper);

  MOTOA_S = lower;
  N1 = FractionMarkAt(lower);
  LT1 = BoxMargin(MeasureKeepingBrackets(lower, kakko));
  const Num line = N1 != 0 ? 50 : 44;
  Y4 = y1 + line + S_PnFInt((TATE / 2 - line) / 2);
  DrawTextAt(x1 + LT1, Y4, lower);
  X = x1 + HABA;
  Y = y1;
}

void StripMathMarkup() {
  // Character by character, so that a trail byte equal to a mark (5E, C0, DD) is
  // never cut out of a double-byte character.
  Str result;
  result.reserve(A_S.size());
  for (std::size_t pos = 0; pos < A_S.size();) {
    std::size_t len = CharLength(A_S, pos);
    const char c = A_S[pos];
    const bool mark = len == 1 && (c == markup::kRaise || c == markup::kRootEnd ||
                                   c == markup::kFraction || c == '=');
    if (!mark) result.append(A_S, pos, len);
    pos += len;
  }
  A_S = result;
}

}  // namespace eng

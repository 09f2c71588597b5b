// The formula drawer: walks a text of the formula markup character by character,
// hands fractions to DrawFraction and every other character to the glyph renderer,
// draws the tall root itself; and the measuring that runs it without drawing.
#include "engine/text/text.h"
#include "engine/text/text_call.h"
#include "engine/runtime.h"

namespace eng {

using text_detail::CharAt;
using text_detail::TextCall;

namespace {

// Byte offset of the first "ﾀ" at or after `from`, searched character by
// character so that the trail byte C0 of a double-byte character is never taken
// for one; npos when there is none.
std::size_t FindFractionMark(const Str& text, std::size_t from) {
  for (std::size_t pos = from; pos < text.size();) {
    std::size_t len = CharLength(text, pos);
    if (len == 1 && text[pos] == markup::kFraction) return pos;
    pos += len;
  }
  return Str::npos;
}

void DrawTallRoot(Num pen) {
  FE_S_SETDRAWWIDTH(3);
  S_PsCONNECT(13, {{X + 4, Y + 36}, {X + 8, Y + 24}, {X + 16, Y + 60}, {X + 30, Y - 14}, {X + 38, Y - 14}},
              CCC1, CCC1);
  HROOT = 22;
  FE_S_SETDRAWWIDTH(pen);
  X = X + 32;  // the bar's first piece reaches 6 units past the new pen
  TXM = X;
}

}  // namespace

void DrawMathText() {
  TextCall call;
  call.Trace("DrawMathText", X, Y, CCC1, AA_S);
  // Each call walks its own copy: a fraction measures its parts by running this
  // drawer again, which overwrites AA$, A$ and the pen registers.
  const Str text = AA_S;
  AA_S.clear();
  std::size_t pos = 0;
  bool after_fraction = false;
  for (;;) {
    DR = FE_S_GETDRAWWIDTH();
    const Num pen = DR;
    if (pos >= text.size()) {
      FE_S_SETDRAWWIDTH(pen);
      break;
    }
    const Str ch = CharAt(text, pos);
    pos += ch.size();
    if (ch.size() == 1 && ch[0] == markup::kFraction) {
      std::size_t close = FindFractionMark(text, pos);
      if (close == Str::npos) continue;  // an unclosed fraction: the mark is dropped
      A_S = text.substr(pos, close - pos);
      pos = close + 1;
      DrawFraction();
      after_fraction = true;
      continue;
    }
    // Inside a fraction part "#" is an ordinary glyph, as the part is drawn.
    if (ch.size() == 1 && ch[0] == markup::kTallRoot && !text_detail::MeasuringFractionPart()) {
      DrawTallRoot(pen);
      continue;
    }
    if (ch.size() == 1 && ch[0] == markup::kRaise) {
      JYOU = 1;
      continue;
    }
    A_S = ch;
    const bool sign = ch == "-" || ch == "+" || ch == "@";
    const bool before_fraction = pos < text.size() && text[pos] == markup::kFraction;
    text_detail::SignBesideFractionScope beside(
        {.before = sign && before_fraction, .after = sign && after_fraction});
    DrawMathGlyphs();
    after_fraction = false;
  }
  AA_S.clear();
}

void MeasureMathText() {
  const Str text = A_S;
  LLT = text_detail::Measure(text, DrawMathText);
  A_S = text;
}

}  // namespace eng

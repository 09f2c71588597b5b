// The character tables and the plain-text drawer: one 16-unit cell per character,
// half-width letters, digits and signs shown as their full-width display glyphs.
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/text/text_call.h"
#include "engine/runtime.h"

namespace eng {

using namespace literals;
using text_detail::CharAt;
using text_detail::TextCall;

void ToFullWidthChar() {
  // The key strings hold single-byte characters only, so a byte position in them is
  // also the character position in the glyph strings. The empty character (what a
  // blank leaves behind) matches nowhere and stays empty: its cell carries no ink.
  HENK1_S = " XYABCDEFGHIJKLMNOPQRSTUVWZ";
  HENK2_S = "　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ"_sj;
  if (!B_S.empty()) {
    N = S_PfINSTR(HENK1_S, B_S);
    if (N != 0) B_S = S_PfKMID24(HENK2_S, N, 1);
  }
  HENK_S = " 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:"_sj;
  HENK3_S =
      "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△："_sj;
  if (!B_S.empty()) {
    N = S_PfINSTR(HENK_S, B_S);
    if (N != 0) B_S = S_PfKMID24(HENK3_S, N, 1);
  }
}

namespace {

// Draws A$ from (X, Y) without tracing; DrawPlainText and a direct call share it.
void DrawGlyphRun() {
  static const Str& full_stop = "．"_sj;
  RemoveSpaces();
  LE = S_PfKLEN(A_S);
  XT = X;
  FE_S_SETFONTBOLD(-1);
  // The loop body runs once even for an empty text: one empty cell of 16 units.
  std::size_t pos = 0;
  I = 1;
  do {
    B_S = CharAt(A_S, pos);
    pos += B_S.size();
    if (B_S == "^") {
      JYOU = 1;
    } else {
      if (JYOU != 1) {
        ToFullWidthChar();
      } else {
        JYOU = 0;
      }
      L = B_S.size() == 1 ? 4 : 0;
      if (B_S == full_stop) XT = XT - 4;
      S_PsSYMBOL40(XT, Y - L, 1, 1, CCC1, B_S);
      if (B_S == full_stop) XT = XT - 12;
      XT = XT + 16;
    }
    I = I + 1;
  } while (I <= LE);
}

}  // namespace

void DrawGlyphs() {
  TextCall call;
  call.Trace("DrawGlyphs", X, Y, CCC1, A_S);
  DrawGlyphRun();
}

void DrawPlainText() {
  TextCall call;
  call.Trace("DrawPlainText", X, Y, CCC1, AA_S);
  // A local copy walks the text, so nothing the glyph drawer changes can disturb it.
  const Str text = AA_S;
  std::size_t pos = 0;
  while (pos < text.size()) {
    A_S = CharAt(text, pos);
    pos += A_S.size();
    if (A_S == "^") {
      JYOU = 1;
    } else {
      DrawGlyphRun();
      X = XT;
    }
  }
  AA_S.clear();
}

}  // namespace eng

// Stacked fractions: the numerator centred over a bar and the denominator under it,
// in the small size, each part measured by running the formula drawer as a measuring;
// the geometry of the fraction stays in shared variables for the lessons.
#include <algorithm>

#include "engine/text/text.h"
#include "engine/text/text_call.h"
#include "engine/runtime.h"

namespace eng {

using namespace literals;

namespace {

// Byte offset of the first character `ch` in `text`, compared character by
// character (the trail byte 5E of a double-byte character is no "^"); npos when absent.
std::size_t FindChar(const Str& text, const Str& ch) {
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t len = CharLength(text, pos);
    if (text.compare(pos, len, ch) == 0) return pos;
    pos += len;
  }
  return Str::npos;
}

bool Holds(const Str& text, const Str& ch) { return FindChar(text, ch) != Str::npos; }

// A root opened inside a part and left open there ends with the part. Left open, it
// would carry the bar's start from where the part was measured, far off at x 0, into
// the drawing of the other part, and draw a bar from there across the line.
Str CloseRootOfPart(const Str& part) {
  const Str& root = "√"_sj;
  bool open = false;
  for (std::size_t pos = 0; pos < part.size();) {
    std::size_t len = CharLength(part, pos);
    if ((len == 1 && part[pos] == markup::kRoot) || part.compare(pos, len, root) == 0) open = true;
    if (len == 1 && part[pos] == markup::kRootEnd) open = false;
    pos += len;
  }
  return open ? part + markup::kRootEnd : part;
}

Num MeasurePart(Num xt, Num yt, const Str& part) {
  text_detail::FractionPartScope in_part;
  // The measuring walks from x 0, and a sign in the part ("&" under an open root)
  // would leave the bar's start there; the parts are then drawn in place with that
  // root still open, so the bar would run from x 0 across the line.
  const Num bar_start = TXM;
  X = xt;
  Y = yt;
  A_S = part;
  BUN = 1;
  MeasureMathText();
  TXM = bar_start;
  return LLT;
}

}  // namespace

void DrawFractionBar(Num x, Num y, Num length, Num colour) {
  // The glyphs beside the fraction start right at its ends, so the bar's ink, round
  // caps included, stays a unit inside them.
  constexpr Num kWidth = 4;
  const Num inset = std::min<Num>(kWidth / 2 + 1, length / 2);
  const Num pen = FE_S_GETDRAWWIDTH();
  FE_S_SETDRAWWIDTH(kWidth);
  S_PsLINE(x + inset, y, 0, x + length - inset, y, colour, 0);
  FE_S_SETDRAWWIDTH(pen);
}

void DrawFraction() {
  const Str& root = "√"_sj;
  // Everything the fraction needs across its measurings is kept here: the measuring
  // runs the drawer again, which overwrites the pen and the text registers.
  const Num xt = X;
  const Num yt = Y;
  const Num pen = FE_S_GETDRAWWIDTH();
  const Str body = A_S;
  XT = xt;
  YT = yt;
  const bool body_has_root = Holds(body, "!") || Holds(body, root);
  TA5 = Holds(body, "!") ? 1 : 0;
  TA6 = Holds(body, root) ? 1 : 0;
  // The first "/" splits the body. A body without one is all denominator, over an
  // empty numerator.
  Str numerator;
  Str denominator = body;
  std::size_t slash = FindChar(body, "/");
  if (slash != Str::npos) {
    numerator = body.substr(0, slash);
    denominator = body.substr(slash + 1);
  }
  numerator = CloseRootOfPart(numerator);
  denominator = CloseRootOfPart(denominator);
  RTASKAI1_S = numerator;
  RTASKAI2_S = denominator;

  const Num numerator_width = MeasurePart(xt, yt, numerator);
  TBSI = numerator_width;
  const Num denominator_width = MeasurePart(xt, yt, denominator);
  TBBO = denominator_width;
  BUN = 0;

  const Num length = numerator_width >= denominator_width ? numerator_width : denominator_width;
  NAGA = length;
  TBSI1 = (length - numerator_width) / 2;
  TBBO1 = (length - denominator_width) / 2;

  BSEN = yt + 25;
  // An empty fraction ("ﾀﾀ") has a bar of no length: drawing it could leave a dot.
  if (length > 0) DrawFractionBar(xt, BSEN, length, CCC1);
  if (HROOT == 22 && length > 0) {
    // The tall root's bar across the whole fraction; the parts draw none of it.
    FE_S_SETDRAWWIDTH(3);
    S_PsLINE(xt, yt - 14, 0, xt + length, yt - 14, CCC1, 0);
    FE_S_SETDRAWWIDTH(pen);
  }

  TA1 = Holds(denominator, root) ? 1 : 0;
  TA2 = Holds(denominator, "^") ? 1 : 0;
  Num denominator_y = (TA1 == 0 && TA2 == 0) ? yt + 28 : yt + 36;
  if (body_has_root) denominator_y = denominator_y + 8;

  TBSIYAKX = xt + TBSI1;
  TBSIYAKY = yt - 10;
  TBBOYAKX = xt + TBBO1;
  TBBOYAKY = denominator_y;
  const Num numerator_x = TBSIYAKX;
  const Num numerator_y = TBSIYAKY;

  // The denominator first, then the numerator: under a tall root the bar's start
  // then follows the numerator, inside the span of the bar across the fraction.
  X = TBBOYAKX;
  Y = denominator_y;
  BUN = 1;
  A_S = denominator;
  DrawMathGlyphs();
  X = numerator_x;
  Y = numerator_y;
  BUN = 1;
  A_S = numerator;
  DrawMathGlyphs();

  BUN = 0;
  X = xt + length;
  Y = yt;
}

}  // namespace eng

// Bookkeeping shared by the text routines: the outermost call, the fraction-part
// measuring flag, and the small helpers on characters and faces.
#include "engine/text/text_call.h"

#include "engine/runtime.h"

namespace eng::text_detail {

using namespace literals;

namespace {
// Counts live TextCall objects, so a text routine run from inside another is not outermost and
// writes no trace.
int g_depth = 0;
bool g_fraction_part = false;
FractionBeside g_beside;
}  // namespace

FractionBeside SignBesideFraction() { return g_beside; }

// Saves the previous flags and puts them back on destruction, so nested scopes restore the outer
// caller's setting.
SignBesideFractionScope::SignBesideFractionScope(FractionBeside beside) : was_(g_beside) { g_beside = beside; }

SignBesideFractionScope::~SignBesideFractionScope() { g_beside = was_; }

TextCall::TextCall() : outermost_(g_depth == 0) { ++g_depth; }

TextCall::~TextCall() { --g_depth; }

void TextCall::Trace(const char* routine, Num x, Num y, Num colour, const Str& text) const {
  if (outermost_) TraceText(routine, x, y, colour, text);
}

bool TextRoutineRunning() { return g_depth > 0; }

bool MeasuringFractionPart() { return g_fraction_part; }

FractionPartScope::FractionPartScope() : was_(g_fraction_part) { g_fraction_part = true; }

FractionPartScope::~FractionPartScope() { g_fraction_part = was_; }

Str CharAt(const Str& s, std::size_t pos) { return s.substr(pos, CharLength(s, pos)); }

// The text is drawn from X = 0, so the pen's X afterwards is the width: a run ending at X = 54
// measures 54. The caller's pen and the saved X/Y copies are then put back.
Num Measure(const Str& text, void (*draw)()) {
  Measuring measuring;
  const Num x = X;
  const Num y = Y;
  XX1 = x;
  YY1 = y;
  AA1_S = text;
  X = 0;
  AA_S = text;
  draw();
  const Num width = X;
  XX1 = x;
  YY1 = y;
  AA1_S = text;
  X = x;
  Y = y;
  return width;
}

// Half the unused box width, clamped at zero: HABA 100 and width 60 give 20; width 120 gives 0.
Num BoxMargin(Num width) {
  Num margin = (HABA - width) / 2;
  return margin < 0 ? 0 : margin;
}

const Str& GothicFace() {
  static const Str& face = "ゴシック"_sj;
  return face;
}

}  // namespace eng::text_detail

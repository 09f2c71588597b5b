// Stand-ins for the formula drawer and measurer while engine/text is being built:
// they measure a single-byte character 8 units and a double-byte one 16 units, and
// report the text to the host's trace instead of drawing glyphs. Removed when the
// formula drawer lands.
#include "engine/text/text.h"
#include "platform/runtime.h"

namespace eng {

namespace {
Num PendingWidth(const Str& s) {
  Num w = 0;
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) w += CharLength(s, i) == 2 ? 16 : 8;
  return w;
}
}  // namespace

void DrawMathText() {
  if (!AA_S.empty()) TraceText("DrawMathText", X, Y, CCC1, AA_S);
  X = X + PendingWidth(AA_S);
  A_S = AA_S;
  AA_S.clear();
}

void MeasureMathText() {
  LLT = PendingWidth(A_S);
  AA_S.clear();
}

}  // namespace eng

#pragma once
// The full page the platform benchmarks draw: a framed box, 20 lines and 60 glyphs.
// Page 1 is another page on the same panel (other lines' colours, another title), as
// a lesson turns from one step to the next.
#include "engine/engine.h"

namespace bench {

inline void DrawFullPage(int page = 0) {
  using namespace eng;
  using namespace eng::literals;
  S_PsCLS();
  S_PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  for (int k = 0; k < 20; ++k) S_PsLINE(100 + 50 * k, 100, 0, 150 + 50 * k, 560, (k + page) % 15, 0);
  S_PsSYMBOL40(44, 620, 1, 1, 0, "何かキーを押して下さい。ｶﾀｶﾅ 0123456789 abcdef"_sj);
  S_PsSYMBOL40(44, 40, 2, 3, 3, page == 0 ? "二次方程式 x^2-5x+6=0 の解"_sj : "因数分解 x^2+5x+6=0 の解"_sj);
  S_PsSYMBOL40(44, 660, 1, 1, 5, "答 x=2, 3 です。１２３"_sj);
}

}  // namespace bench

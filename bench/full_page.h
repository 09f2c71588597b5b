#pragma once
// The pages the platform benchmarks draw, and the page turns a lesson makes between
// them. DrawFullPage is a framed panel with 20 lines and 60 glyphs; its page 1 is
// another page on the same panel (other lines' colours, another title), as a lesson
// turns from one step to the next. The others are drawn as the lesson programs draw
// theirs: a main menu on its green panel, a lesson page of texts and a figure on the
// white page, and a page of formulas.
#include <vector>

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

// A main menu: a panel over most of the page, its title and seven items in large type,
// the prompt below it.
inline void DrawMenuPage() {
  using namespace eng;
  using namespace eng::literals;
  S_PsCLS();
  S_PsLINE(24, 12, 0, 1340, 608, 2, 2, 2);
  S_PsSYMBOL40(264, 30, 3, 3, 15, "＜メニュー＞"_sj);
  const Str items[] = {"2次方程式と解"_sj, "平方根を用いた解法"_sj, "(x+m)^2=nの解法"_sj, "x^2+px+q=0"_sj,
                       "解の公式"_sj,     ""_sj,                    "終了"_sj};
  for (int k = 0; k < 7; ++k) {
    S_PsSYMBOL40(44, 124 + 60.0f * k, 2, 3, k % 2 == 0 ? 13 : 15, Str(1, static_cast<char>('1' + k)));
    S_PsSYMBOL40(104, 124 + 60.0f * k, 2, 3, k % 2 == 0 ? 13 : 15, items[k]);
  }
  S_PsSYMBOL40(816, 650, 1, 1, 0, "番号を入力して下さい。　入力"_sj);
}

// A lesson page on the white page: a heading, a sentence in large type, the step row
// at the bottom and (page 1) a figure: axes, a parabola and its two roots.
inline void DrawLessonPage(int page) {
  using namespace eng;
  using namespace eng::literals;
  S_PsCLS();
  S_PsSYMBOL40(44, 240, 2, 3, 4, page == 0 ? "＜めあて＞"_sj : "＜課題１＞"_sj);
  S_PsSYMBOL40(76, 310, 2, 3, 0,
               page == 0 ? "2次方程式とその解の意味を理解しよう。"_sj : "次の2次方程式を解きなさい。"_sj);
  S_PsSYMBOL40(32, 664, 1, 1, 0, "①導入　②意説　③課１　④問１　⑤説　⑥問２　⑦復習　⑧課２　⑨問３　⑩まとめ　⑪終了"_sj);
  S_PsSYMBOL40(1008, 648, 1, 1, 0, "入力"_sj);
  if (page == 0) return;
  S_PsLINE(800, 380, 0, 1300, 380, 0, 0);
  S_PsLINE(1050, 100, 0, 1050, 600, 0, 0);
  std::vector<Point> parabola;
  for (int i = 0; i <= 40; ++i) {
    const float x = -2.5f + 0.125f * static_cast<float>(i);
    parabola.push_back({1050 + 80 * x, 380 - 40 * (x * x - 2)});
  }
  S_PsCONNECT(13, parabola, 1, 0);
  S_PsCIRCLE(1050 - 113, 380, 6, 5, 0, 0, 1, 5);
  S_PsCIRCLE(1050 + 113, 380, 6, 5, 0, 0, 1, 5);
}

// A page of formulas: eight lines of the kinds the formula lessons show on the white
// page (fractions, roots, a root over a fraction, ±).
inline void DrawFormulaLines() {
  using namespace eng;
  using namespace eng::literals;
  S_PsCLS();
  const char* const lines[] = {"x^2=ﾀ3/4ﾀ", "x=@!ﾀ3/4ﾀﾝ=@ﾀ!3ﾝ/2ﾀ", "x+ﾀ5/6ﾀ=@#ﾀ13/36ﾀﾝ", "x=ﾀ-b@!b^2-4acﾝ/2aﾀ",
                               "(x+ﾀ5/6ﾀ)\\2=ﾀ13/36ﾀ", "x^2+5x+ﾀ25/4ﾀ=-3+ﾀ25/4ﾀ", "x=ﾀ-5@!13ﾝ/2ﾀ", "2x^2-3x-1=0"};
  for (int i = 0; i < 8; ++i) {
    CCC1 = static_cast<Num>(i % 2 == 0 ? 0 : 3);
    KAKKO = 0;
    X = 60;
    Y = static_cast<Num>(40 + i * 76);
    AA_S = ToCp932(lines[i]);
    DrawMathText();
  }
}

// The page turns measured, each from the page before it to the page after.
enum class Turn { kNearlyIdentical, kMenuToLesson, kLessonToLesson, kPanelToFormulas };
inline const char* TurnName(Turn turn) {
  switch (turn) {
    case Turn::kNearlyIdentical: return "nearly_identical";
    case Turn::kMenuToLesson: return "menu_to_lesson";
    case Turn::kLessonToLesson: return "lesson_to_lesson";
    case Turn::kPanelToFormulas: return "panel_to_formulas";
  }
  return "";
}
inline void DrawBefore(Turn turn) {
  switch (turn) {
    case Turn::kNearlyIdentical: return DrawFullPage(0);
    case Turn::kMenuToLesson: return DrawMenuPage();
    case Turn::kLessonToLesson: return DrawLessonPage(0);
    case Turn::kPanelToFormulas: return DrawFullPage(0);
  }
}
inline void DrawAfter(Turn turn) {
  switch (turn) {
    case Turn::kNearlyIdentical: return DrawFullPage(1);
    case Turn::kMenuToLesson: return DrawLessonPage(0);
    case Turn::kLessonToLesson: return DrawLessonPage(1);
    case Turn::kPanelToFormulas: return DrawFormulaLines();
  }
}

// The engine ready to draw these pages (fonts and pen as the lessons set them).
inline void SetUpPages() {
  using namespace eng;
  using namespace eng::literals;
  ResetRuntime();
  ResetSharedState();
  FE_S_SETFONTNAME("ｺﾞｼｯｸ"_sj);
  FE_S_SETFONTSIZE(16);
  FE_S_SETDRAWWIDTH(3);
}

}  // namespace bench

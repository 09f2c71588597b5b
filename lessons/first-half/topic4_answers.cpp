// Topic 4's fixed pages: the worked answers of problems 3 to 6 and the worked example
// with an odd x coefficient. Each is a table of pieces drawn in order.
#include "lessons/first-half/topic4.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

// ---- step ②: 問3, eight numbered boxes filled one per key ----

namespace {

// Both solutions at once; the boxes are numbered ① to ⑧ in the order they are drawn.
constexpr Piece kExercise3Left[] = {
    {.key = false, .colour = 3, .at = At::kLine, .x = 0, .y = 0, .text = "問3 解答"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 60, .text = "(1) x^2+10x=6"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "x^2+10x+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "①"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "=6+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "②"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "(x+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "③"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 10, .y = 0, .text = ")^2="},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "④"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "x+5=@!31ﾝ"},
    {.key = false, .colour = 5, .at = At::kLine, .x = 0, .y = 70, .text = "x=-5@!31ﾝ"},
};
// Problem (2) in the right column. Its boxes are numbered ⑤ to ⑧ because the box counter is not
// reset between the two columns.
constexpr Piece kExercise3Right[] = {
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 30, .text = "(2) x^2-2x=2"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "x^2-2x+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "⑤"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "=2+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "⑥"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "(x-"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "⑦"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 10, .y = 0, .text = ")^2="},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "⑧"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "x-1=@!3ﾝ"},
    {.key = false, .colour = 5, .at = At::kLine, .x = 0, .y = 70, .text = "x=1@!3ﾝ"},
};
// The fillings are in box order across both columns. Entry n - 1 goes into box n, so ① and ② both
// get "25" and ⑤ gets "1".
constexpr const char* kExercise3Fillings[] = {"25", "25", "5", "31", "1", "1", "1", "3"};

// Draws a column and keeps the place of each box in X(n), Y(n), counting on from `boxes`.
void DrawNumberedColumn(std::span<const Piece> pieces, int& boxes) {
  // Each piece is drawn in table order; the only extra work is for box pieces, whose places are
  // recorded so that the key loop can fill them later.
  for (const Piece& piece : pieces) {
    // The place is taken before DrawPiece draws the box. It is XI2, where the line goes on, plus
    // the box's own gap of 10, so the filling lands on the empty box.
    if (piece.kind == PieceKind::kBox) {
      // The count is raised first, so the first box becomes 1. This matches the key loop, which
      // runs from 1, and the fillings index n - 1.
      ++boxes;
      X_A(static_cast<Num>(boxes)) = XI2 + piece.x;
      Y_A(static_cast<Num>(boxes)) = YI1;
    }
    // Box pieces are drawn too. They show their circled number until the key loop draws the answer
    // box over them.
    DrawPiece(piece);
  }
}

}  // namespace

// Draws both columns with empty boxes first, then fills one box per key press in numbering order,
// so the key waits come from the loop rather than from the pieces.
void CompletingSquareExercise3Answers() {
  // Both columns lie inside this 1320 by 1800 area from the origin.
  EraseBox(0, 0, 1320, 1800);
  // One counter runs through both columns, so the right column's boxes carry on from the left
  // one's. After both calls it is 8, one for each box piece.
  int boxes = 0;
  // The left column starts at x 44. The right one starts at 616, and YI1 is set back to 30 so that
  // both columns begin on the same top line.
  XI1 = 44;
  YI1 = 30;
  DrawNumberedColumn(kExercise3Left, boxes);
  XI1 = 616;
  YI1 = 30;
  DrawNumberedColumn(kExercise3Right, boxes);
  // kExercise3Fillings must hold exactly one entry per box piece. The loop reads
  // kExercise3Fillings[boxes - 1] at most, so every box piece needs a filling.
  for (int n = 1; n <= boxes; ++n) {
    WaitForAnyKey();
    // Uses this topic's 88 by 60 answer box at the recorded place, so box ④ (n = 4) gets "31".
    DrawAnswerBox(X_A(static_cast<Num>(n)), Y_A(static_cast<Num>(n)), ToCp932(kExercise3Fillings[n - 1]));
  }
}

// ---- steps ⑤, ⑥ and ⑧: 問4, 問5 and 問6, one line per key ----

namespace {

// Two columns; "(1)" and "(2)" stand at XI0, 54 left of the working lines.
constexpr Num kNumberIndent = 54;
// The title and the "(1)" line come up without a key. Each later working line waits for one key.
constexpr Piece kExercise4First[] = {
    {.key = false, .colour = 3, .at = At::kLine, .x = 0, .y = 0, .text = "問4 解答"},
    {.key = false, .colour = 3, .at = At::kLine, .x = -kNumberIndent, .y = 60, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "x^2+4x=5"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "x^2+4x+2^2=5+4"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "(x+2)^2=9"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "x+2=@3"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "x+2=3,x+2=-3"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "x=3-2,x=-3-2"},
    {.key = true, .colour = 5, .at = At::kLine, .x = 0, .y = 70, .text = "x=1,x=-5"},
};
// Comes with the first column's answer, on the same key.
constexpr Piece kExercise4Second[] = {
    {.key = false, .colour = 3, .at = At::kLine, .x = -kNumberIndent, .y = 60, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "x^2-10x+25=0"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "(x-5)^2=0"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "x-5=0"},
    {.key = true, .colour = 5, .at = At::kLine, .x = 0, .y = 70, .text = "x=5"},
    {.key = true, .colour = 3, .at = At::kLine, .x = 0, .y = 90, .text = "解が1つしかない場合もある。"},
    {.key = false, .colour = 5, .at = At::kLine, .x = 0, .y = 60, .text = "(重解)"},
};

// A single column at x 132. Every line waits for a key except the title and the equation.
constexpr Piece kExercise5[] = {
    {.key = false, .colour = 3, .at = At::kLine, .x = 0, .y = 0, .text = "問5 解答"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 60, .text = "x^2-12x+34=0"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 60, .text = "x^2-12x=-34"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 60, .text = "x^2-12x+36=-34+36"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 60, .text = "(x-6)^2=2"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 60, .text = "x-6=@!2ﾝ"},
    {.key = true, .colour = 5, .at = At::kLine, .x = 0, .y = 70, .text = "x=6@!2ﾝ"},
};

// Row 4's tall ")" puts KAKKO back by itself, so row 5's brackets are of normal height.
constexpr Piece kExercise6[] = {
    {.key = false, .colour = 3, .at = At::kLine, .x = 0, .y = 0, .text = "問6 解答"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 60, .text = "x^2-5x+2=0"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "x^2-5x=-2"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 80, .text = "x^2-5x+(ﾀ5/2ﾀ)\\2=-2+ﾀ25/4ﾀ", .tall = true},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 80, .text = "(x-ﾀ5/2ﾀ)\\2=ﾀ-8+25/4ﾀ=ﾀ17/4ﾀ"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 90, .text = "x-ﾀ5/2ﾀ=@ﾀ!17ﾝ/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 90, .text = "x=ﾀ5/2ﾀ@ﾀ!17ﾝ/2ﾀ"},
    {.key = true, .colour = 5, .at = At::kLine, .x = 0, .y = 90, .text = "x=ﾀ5@!17ﾝ/2ﾀ"},
};

}  // namespace

// Each column sets XI0 for its "(1)" or "(2)" label and puts its working lines kNumberIndent to
// the right. For example, 560 + 54 gives 614 for the second column.
void CompletingSquareExercise4Answers() {
  EraseBox(0, 0, 1320, 1800);
  XI0 = 30;
  XI1 = XI0 + kNumberIndent;
  YI1 = 30;
  // The second table is drawn as soon as this one ends. Its unkeyed label and equation therefore
  // appear on the same key as the first column's answer.
  DrawPieces(kExercise4First);
  XI0 = 560;
  XI1 = XI0 + kNumberIndent;
  // YI1 goes back to 30, so the second column starts level with the first instead of below its
  // last line.
  YI1 = 30;
  DrawPieces(kExercise4Second);
}

// Like 問4 it clears only the 1320 by 1800 area, but it draws one column further right.
void CompletingSquareExercise5Answers() {
  EraseBox(0, 0, 1320, 1800);
  XI1 = 132;
  YI1 = 30;
  DrawPieces(kExercise5);
}

// Clears the whole page rather than the 1320 by 1800 area that steps ② and ⑤ clear.
void CompletingSquareExercise6Answers() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kExercise6);
}

// ---- step ⑦: x^2+3x+1=0, half of an odd coefficient ----

namespace {

// The gaps after "x^2+3x" (135) and "(x" (54) are fixed widths that the pieces drawn
// into them later are meant to fill.
constexpr Piece kOddCoefficient[] = {
    {.key = false, .colour = 0, .at = At::kLine, .x = 81, .y = 0, .text = "x^2+3x+1=0"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 135, .y = 70, .text = "x^2+3x="},
    {.key = true, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "-1"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 0, .y = 70, .text = "x^2+3x", .keep = 1},
    {.key = false, .colour = 0, .at = At::kPen, .x = 135, .y = 0, .text = "=-1", .keep = 2},
    {.key = true, .colour = 3, .at = At::kKept1, .x = 0, .y = 0, .text = "+(ﾀ3/2ﾀ)\\2", .tall = true},
    {.key = true, .colour = 3, .at = At::kKept2, .x = 0, .y = 0, .text = "+ﾀ9/4ﾀ"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 108, .y = 80, .text = "(x", .keep = 1, .tall = true},
    {.key = false, .colour = 0, .at = At::kPen, .x = 54, .y = 0, .text = ")\\2=", .keep = 2, .tall = true},
    {.key = true, .colour = 3, .at = At::kKept1, .x = 0, .y = 0, .text = "+ﾀ3/2ﾀ"},
    {.key = true, .colour = 3, .at = At::kKept2, .x = 0, .y = 0, .text = "ﾀ-4+9/4ﾀ=ﾀ5/4ﾀ"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 189, .y = 80, .text = "x+ﾀ3/2ﾀ="},
    {.key = true, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "@ﾀ!5ﾝ/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 243, .y = 80, .text = "x="},
    {.key = true, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "-ﾀ3/2ﾀ@ﾀ!5ﾝ/2ﾀ"},
    {.key = true, .colour = 5, .at = At::kLine, .x = 243, .y = 90, .text = "x=ﾀ-3@!5ﾝ/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kPen, .x = 40, .y = 10, .text = "教科書P77 問6　をしなさい。"},
};

}  // namespace

// The heading goes at y 30 with colour 3. The worked example then starts 60 lower, at y 90.
void OddCoefficientStep() {
  ErasePage();
  YI1 = 30;
  Put(3, 44, YI1, "課4 次の方程式を解きなさい。"_sj);
  // The table's x values are offsets from XI1 = 44. For example, the opening equation at x 81
  // starts at 125 and the final answer at x 243 starts at 287.
  XI1 = 44;
  YI1 = 90;
  // The kept places that the filling pieces draw into are set by the earlier keep pieces of this
  // same table. Those pieces must stay before the kKept1 and kKept2 pieces that use them.
  DrawPieces(kOddCoefficient);
}

}  // namespace halvane

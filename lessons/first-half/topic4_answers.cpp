// Topic 4's fixed pages: the worked answers of problems 3 to 6 and the worked example
// with an odd x coefficient. Each is a table of pieces drawn in order.
#include "lessons/first-half/topic4.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

// ---- step ②: 問3, eight numbered boxes filled one per key ----

namespace {

// Both solutions at once; the boxes are numbered ① to ⑧ in the order they are drawn.
constexpr RevealPiece kExercise3Left[] = {
    {false, Spot::kLine, 0, 0, 3, "問3 解答"},
    {false, Spot::kLine, 0, 60, 0, "(1) x^2+10x=6"},
    {false, Spot::kLine, 0, 70, 0, "x^2+10x+"},
    {false, Spot::kAfter, 10, 0, kBox, "①"},
    {false, Spot::kAfter, 0, 0, 0, "=6+"},
    {false, Spot::kAfter, 10, 0, kBox, "②"},
    {false, Spot::kLine, 0, 70, 0, "(x+"},
    {false, Spot::kAfter, 10, 0, kBox, "③"},
    {false, Spot::kAfter, 10, 0, 0, ")^2="},
    {false, Spot::kAfter, 10, 0, kBox, "④"},
    {false, Spot::kLine, 0, 70, 0, "x+5=@!31ﾝ"},
    {false, Spot::kLine, 0, 70, 5, "x=-5@!31ﾝ"},
};
constexpr RevealPiece kExercise3Right[] = {
    {false, Spot::kLine, 0, 30, 0, "(2) x^2-2x=2"},
    {false, Spot::kLine, 0, 70, 0, "x^2-2x+"},
    {false, Spot::kAfter, 10, 0, kBox, "⑤"},
    {false, Spot::kAfter, 0, 0, 0, "=2+"},
    {false, Spot::kAfter, 10, 0, kBox, "⑥"},
    {false, Spot::kLine, 0, 70, 0, "(x-"},
    {false, Spot::kAfter, 10, 0, kBox, "⑦"},
    {false, Spot::kAfter, 10, 0, 0, ")^2="},
    {false, Spot::kAfter, 10, 0, kBox, "⑧"},
    {false, Spot::kLine, 0, 70, 0, "x-1=@!3ﾝ"},
    {false, Spot::kLine, 0, 70, 5, "x=1@!3ﾝ"},
};
constexpr const char* kExercise3Fillings[] = {"25", "25", "5", "31", "1", "1", "1", "3"};

// Draws a column and keeps the place of each box in X(n), Y(n), counting on from `boxes`.
void DrawNumberedColumn(std::span<const RevealPiece> pieces, int& boxes) {
  for (const RevealPiece& piece : pieces) {
    if (piece.colour == kBox) {
      ++boxes;
      X_A(static_cast<Num>(boxes)) = XI2 + piece.dx;
      Y_A(static_cast<Num>(boxes)) = YI1;
    }
    DrawPiece(piece);
  }
}

}  // namespace

void CompletingSquareExercise3Answers() {
  EraseBox(0, 0, 1320, 1800);
  int boxes = 0;
  XI1 = 44;
  YI1 = 30;
  DrawNumberedColumn(kExercise3Left, boxes);
  XI1 = 616;
  YI1 = 30;
  DrawNumberedColumn(kExercise3Right, boxes);
  for (int n = 1; n <= boxes; ++n) {
    WaitForAnyKey();
    DrawAnswerBox(X_A(static_cast<Num>(n)), Y_A(static_cast<Num>(n)), ToCp932(kExercise3Fillings[n - 1]));
  }
}

// ---- steps ⑤, ⑥ and ⑧: 問4, 問5 and 問6, one line per key ----

namespace {

// Two columns; "(1)" and "(2)" stand at XI0, 54 left of the working lines.
constexpr Num kNumberIndent = 54;
constexpr RevealPiece kExercise4First[] = {
    {false, Spot::kLine, 0, 0, 3, "問4 解答"},
    {false, Spot::kLine, -kNumberIndent, 60, 3, "(1)"},
    {false, Spot::kAfter, 0, 0, 0, "x^2+4x=5"},
    {true, Spot::kLine, 0, 70, 0, "x^2+4x+2^2=5+4"},
    {true, Spot::kLine, 0, 70, 0, "(x+2)^2=9"},
    {true, Spot::kLine, 0, 70, 0, "x+2=@3"},
    {true, Spot::kLine, 0, 70, 0, "x+2=3,x+2=-3"},
    {true, Spot::kLine, 0, 70, 0, "x=3-2,x=-3-2"},
    {true, Spot::kLine, 0, 70, 5, "x=1,x=-5"},
};
// Comes with the first column's answer, on the same key.
constexpr RevealPiece kExercise4Second[] = {
    {false, Spot::kLine, -kNumberIndent, 60, 3, "(2)"},
    {false, Spot::kAfter, 0, 0, 0, "x^2-10x+25=0"},
    {true, Spot::kLine, 0, 70, 0, "(x-5)^2=0"},
    {true, Spot::kLine, 0, 70, 0, "x-5=0"},
    {true, Spot::kLine, 0, 70, 5, "x=5"},
    {true, Spot::kLine, 0, 90, 3, "解が1つしかない場合もある。"},
    {false, Spot::kLine, 0, 60, 5, "(重解)"},
};

constexpr RevealPiece kExercise5[] = {
    {false, Spot::kLine, 0, 0, 3, "問5 解答"},
    {false, Spot::kLine, 0, 60, 0, "x^2-12x+34=0"},
    {true, Spot::kLine, 0, 60, 0, "x^2-12x=-34"},
    {true, Spot::kLine, 0, 60, 0, "x^2-12x+36=-34+36"},
    {true, Spot::kLine, 0, 60, 0, "(x-6)^2=2"},
    {true, Spot::kLine, 0, 60, 0, "x-6=@!2ﾝ"},
    {true, Spot::kLine, 0, 70, 5, "x=6@!2ﾝ"},
};

// Row 4's tall ")" puts KAKKO back by itself, so row 5's brackets are of normal height.
constexpr RevealPiece kExercise6[] = {
    {false, Spot::kLine, 0, 0, 3, "問6 解答"},
    {false, Spot::kLine, 0, 60, 0, "x^2-5x+2=0"},
    {true, Spot::kLine, 0, 70, 0, "x^2-5x=-2"},
    {true, Spot::kLine, 0, 80, 0, "x^2-5x+(ﾀ5/2ﾀ)\\2=-2+ﾀ25/4ﾀ", 0, true},
    {true, Spot::kLine, 0, 80, 0, "(x-ﾀ5/2ﾀ)\\2=ﾀ-8+25/4ﾀ=ﾀ17/4ﾀ"},
    {true, Spot::kLine, 0, 90, 0, "x-ﾀ5/2ﾀ=@ﾀ!17ﾝ/2ﾀ"},
    {true, Spot::kLine, 0, 90, 0, "x=ﾀ5/2ﾀ@ﾀ!17ﾝ/2ﾀ"},
    {true, Spot::kLine, 0, 90, 5, "x=ﾀ5@!17ﾝ/2ﾀ"},
};

}  // namespace

void CompletingSquareExercise4Answers() {
  EraseBox(0, 0, 1320, 1800);
  XI0 = 30;
  XI1 = XI0 + kNumberIndent;
  YI1 = 30;
  DrawPieces(kExercise4First);
  XI0 = 560;
  XI1 = XI0 + kNumberIndent;
  YI1 = 30;
  DrawPieces(kExercise4Second);
}

void CompletingSquareExercise5Answers() {
  EraseBox(0, 0, 1320, 1800);
  XI1 = 132;
  YI1 = 30;
  DrawPieces(kExercise5);
}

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
constexpr RevealPiece kOddCoefficient[] = {
    {false, Spot::kLine, 81, 0, 0, "x^2+3x+1=0"},
    {true, Spot::kLine, 135, 70, 0, "x^2+3x="},
    {true, Spot::kAfter, 0, 0, 3, "-1"},
    {true, Spot::kLine, 0, 70, 0, "x^2+3x", 1},
    {false, Spot::kAfter, 135, 0, 0, "=-1", 2},
    {true, Spot::kXJ1, 0, 0, 3, "+(ﾀ3/2ﾀ)\\2", 0, true},
    {true, Spot::kXJ2, 0, 0, 3, "+ﾀ9/4ﾀ"},
    {true, Spot::kLine, 108, 80, 0, "(x", 1, true},
    {false, Spot::kAfter, 54, 0, 0, ")\\2=", 2, true},
    {true, Spot::kXJ1, 0, 0, 3, "+ﾀ3/2ﾀ"},
    {true, Spot::kXJ2, 0, 0, 3, "ﾀ-4+9/4ﾀ=ﾀ5/4ﾀ"},
    {true, Spot::kLine, 189, 80, 0, "x+ﾀ3/2ﾀ="},
    {true, Spot::kAfter, 0, 0, 3, "@ﾀ!5ﾝ/2ﾀ"},
    {true, Spot::kLine, 243, 80, 0, "x="},
    {true, Spot::kAfter, 0, 0, 3, "-ﾀ3/2ﾀ@ﾀ!5ﾝ/2ﾀ"},
    {true, Spot::kLine, 243, 90, 5, "x=ﾀ-3@!5ﾝ/2ﾀ"},
    {true, Spot::kAfter, 40, 10, 0, "教科書P77 問6　をしなさい。"},
};

}  // namespace

void OddCoefficientStep() {
  ErasePage();
  YI1 = 30;
  Put(3, 44, YI1, "課4 次の方程式を解きなさい。"_sj);
  XI1 = 44;
  YI1 = 90;
  DrawPieces(kOddCoefficient);
}

}  // namespace halvane

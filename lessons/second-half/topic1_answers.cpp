// Topic 1, solving by factoring: the fixed pages. The worked answers of the textbook's
// exercises 1 to 5 and the example of a wrong solution found by dividing by x.
#include "engine/engine.h"
#include "lessons/second-half/frame.h"
#include "lessons/second-half/topic1.h"

namespace tessaro {

using namespace eng;

namespace {

constexpr bool kKey = true;
constexpr bool kNow = false;

// Two columns: labels at 40 and 560, equations 81 further right (past a label such as
// "(1)"), and the splits 27 right of the labels.
constexpr Piece kExercise1[] = {
    {kNow, 7, At::kPlace, 121, 20, "問１ 解答"},
    {kNow, 3, At::kPlace, 40, 90, "(1)"},
    {kNow, 0, At::kPlace, 121, 90, "(x-2)(x+4)=0"},
    {kKey, 0, At::kPlace, 67, 140, "x-2=0 または x+4=0"},
    {kKey, 5, At::kPlace, 121, 190, "x=2,x=-4"},
    {kNow, 3, At::kPlace, 40, 260, "(2)"},
    {kNow, 0, At::kPlace, 121, 310, "(x+5)(x+3)=0"},
    {kKey, 0, At::kPlace, 67, 360, "x+5=0 または x+3=0"},
    {kKey, 5, At::kPlace, 121, 410, "x=-5,x=-3"},
    {kNow, 3, At::kPlace, 560, 60, "(3)"},
    {kNow, 0, At::kPen, 0, 0, "x(x-5)=0"},
    {kKey, 0, At::kPlace, 587, 110, "x=0 または x-5=0"},
    {kKey, 5, At::kPlace, 641, 160, "x=0,x=5"},
    {kNow, 3, At::kPlace, 560, 230, "(4)"},
    {kNow, 0, At::kPen, 0, 0, "(x+1)(2x-1)=0"},
    {kKey, 0, At::kPlace, 587, 280, "x+1=0 または 2x-1=0"},
    // The blanks bring 2x=1 under 2x-1=0 of the line above.
    {kKey, 0, At::kPlace, 587, 330, "      　　　 2x=1"},
    {kKey, 5, At::kPlace, 641, 410, "x=-1,x=ﾀ1/2ﾀ"},
};

constexpr Piece kExercises2And3[] = {
    {kNow, 7, At::kPlace, 121, 20, "問2 解答"},
    {kNow, 3, At::kPlace, 40, 80, "(1)"},
    {kNow, 0, At::kPlace, 121, 80, "x^2-6x+8=0"},
    {kKey, 0, At::kPlace, 121, 130, "(x-2)(x-4)=0"},
    {kKey, 5, At::kPlace, 121, 180, "x=2,x=4"},
    {kNow, 3, At::kPlace, 40, 240, "(2)"},
    {kNow, 0, At::kPlace, 121, 240, "x^2+5x+6=0"},
    {kKey, 0, At::kPlace, 121, 290, "(x+2)(x+3)=0"},
    {kKey, 5, At::kPlace, 121, 340, "x=-2,x=-3"},
    {kNow, 7, At::kPlace, 681, 20, "問3 解答"},
    {kNow, 3, At::kPlace, 600, 80, "(1)"},
    {kNow, 0, At::kPlace, 681, 80, "x^2+14x+49=0"},
    {kKey, 0, At::kPlace, 681, 130, "(x+7)^2=0"},
    {kKey, 0, At::kPlace, 681, 180, "x+7=0"},
    {kKey, 5, At::kPlace, 681, 230, "x=-7"},
    {kNow, 3, At::kPlace, 600, 290, "(2)"},
    {kNow, 0, At::kPlace, 681, 290, "x^2-4x+4=0"},
    {kKey, 0, At::kPlace, 681, 340, "(x-2)^2=0"},
    {kKey, 0, At::kPlace, 681, 390, "x-2=0"},
    {kKey, 5, At::kPlace, 681, 440, "x=2"},
};

constexpr Piece kExercise4[] = {
    {kNow, 7, At::kPlace, 121, 20, "問4 解答"},
    {kNow, 3, At::kPlace, 40, 80, "(1)"},
    {kNow, 0, At::kPlace, 121, 80, "x^2+7x-18=0"},
    {kKey, 0, At::kPlace, 121, 130, "(x-2)(x+9)=0"},
    {kKey, 5, At::kPlace, 121, 180, "x=2,x=-9"},
    {kNow, 3, At::kPlace, 40, 240, "(2)"},
    {kNow, 0, At::kPlace, 121, 240, "x^2+2x+1=0"},
    {kKey, 0, At::kPlace, 121, 290, "(x+1)^2=0"},
    {kKey, 5, At::kPlace, 121, 340, "x=-1"},
    {kNow, 3, At::kPlace, 40, 400, "(3)"},
    {kNow, 0, At::kPlace, 121, 400, "x^2-13x+36=0"},
    {kKey, 0, At::kPlace, 121, 450, "(x-9)(x-4)=0"},
    {kKey, 5, At::kPlace, 121, 500, "x=9,x=4"},
    {kNow, 3, At::kPlace, 600, 20, "(4)"},
    {kNow, 0, At::kPlace, 681, 20, "x^2-x-56=0"},
    {kKey, 0, At::kPlace, 681, 70, "(x-8)(x+7)=0"},
    {kKey, 5, At::kPlace, 681, 120, "x=8,x=-7"},
    {kNow, 3, At::kPlace, 600, 180, "(5)"},
    {kNow, 0, At::kPlace, 681, 180, "x^2-24x+144=0"},
    {kKey, 0, At::kPlace, 681, 230, "(x-12)^2=0"},
    {kKey, 5, At::kPlace, 681, 280, "x=12"},
    {kNow, 3, At::kPlace, 600, 340, "(6)"},
    {kNow, 0, At::kPlace, 681, 340, "x^2-25=0"},
    {kKey, 0, At::kPlace, 681, 390, "(x+5)(x-5)=0"},
    {kKey, 5, At::kPlace, 681, 440, "x=-5,x=5"},
};

constexpr Piece kDivideByXMistake[] = {
    {kNow, 3, At::kPlace, 40, 20, "まちがい例"},
    {kNow, 0, At::kPlace, 40, 90, "x^2=4x"},
    {kNow, 0, At::kPlace, 40, 150, "両辺をxでわって"},
    {kNow, 0, At::kPlace, 40, 210, "x=4"},
    {kNow, 3, At::kPlace, 40, 330, "Q 上の計算はどこがまちがっていますか?"},
    {kKey, 5, At::kPlace, 40, 380, "両辺をxでわっている。"},
    {kNow, 3, At::kPlace, 748, 90, "Q 正しい解は?"},
    {kKey, 0, At::kPlace, 792, 160, "x^2=4x"},
    {kKey, 0, At::kPlace, 792, 230, "x^2-4x=0"},
    {kKey, 0, At::kPlace, 792, 300, "x(x-4)=0"},
    {kKey, 5, At::kPlace, 792, 370, "x=0,x=4"},
    {kKey, 0, At::kPlace, 132, 510, "教科書P82 問5　をしなさい。"},
};

constexpr Piece kExercise5[] = {
    {kNow, 3, At::kPlace, 44, 30, "問5 解答"},
    {kNow, 3, At::kPlace, 44, 100, "(1)"},
    {kNow, 0, At::kPen, 0, 0, "x^2=18x"},
    {kKey, 0, At::kPlace, 88, 170, "x^2-18x=0"},
    {kKey, 0, At::kPlace, 88, 240, "x(x-18)=0"},
    {kKey, 5, At::kPlace, 88, 310, "x=0,x=18"},
    {kNow, 3, At::kPlace, 44, 380, "(2)"},
    {kNow, 0, At::kPen, 0, 0, "x^2-x=0"},
    {kKey, 0, At::kPlace, 88, 440, "x(x-1)=0"},
    {kKey, 5, At::kPlace, 88, 500, "x=0,x=1"},
};

}  // namespace

void FactoringExercise1Answers() {
  EraseBox(0, 0, 1760, 1500);
  DrawPieces(kExercise1);
}

void FactoringExercises2to4Answers() {
  // These pages erase over the prompt bar too: only the answers stay on the screen.
  EraseBox(0, 0, 1320, 1300);
  DrawPieces(kExercises2And3);
  WaitForAnyKey();
  EraseBox(0, 0, 1320, 1300);
  DrawPieces(kExercise4);
}

void DivideByXMistakeStep() {
  EraseBox(0, 0, 1320, 1300);
  DrawPieces(kDivideByXMistake);
}

void FactoringExercise5Answers() {
  EraseBox(0, 0, 1760, 1500);
  DrawPieces(kExercise5);
}

}  // namespace tessaro

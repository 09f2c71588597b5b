// Topic 1, solving by factoring: the fixed pages. The worked answers of the textbook's
// exercises 1 to 5 and the example of a wrong solution found by dividing by x.
#include "engine/engine.h"
#include "lessons/second-half/topic1.h"

namespace tessaro {

using namespace eng;

namespace {

// Two columns: labels at 40 and 560, equations 81 further right (past a label such as
// "(1)"), and the splits 27 right of the labels.
constexpr Piece kExercise1[] = {
    {.key = false, .colour = 7, .at = At::kPlace, .x = 121, .y = 20, .text = "問１ 解答"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 90, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 121, .y = 90, .text = "(x-2)(x+4)=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 67, .y = 140, .text = "x-2=0 または x+4=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 121, .y = 190, .text = "x=2,x=-4"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 260, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 121, .y = 310, .text = "(x+5)(x+3)=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 67, .y = 360, .text = "x+5=0 または x+3=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 121, .y = 410, .text = "x=-5,x=-3"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 560, .y = 60, .text = "(3)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "x(x-5)=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 587, .y = 110, .text = "x=0 または x-5=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 641, .y = 160, .text = "x=0,x=5"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 560, .y = 230, .text = "(4)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "(x+1)(2x-1)=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 587, .y = 280, .text = "x+1=0 または 2x-1=0"},
    // The blanks bring 2x=1 under 2x-1=0 of the line above.
    {.key = true, .colour = 0, .at = At::kPlace, .x = 587, .y = 330, .text = "      　　　 2x=1"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 641, .y = 410, .text = "x=-1,x=ﾀ1/2ﾀ"},
};

// Exercises 2 and 3 share one page in two columns, with labels at 40 and 600 and each equation 81
// to the right, at 121 and 681. Each problem shows its equation, its factored form 50 below, and
// its roots 50 below that. Exercise 3's equations are perfect squares, such as x^2+14x+49 =
// (x+7)^2, so they take one more line, x+7=0, and give a single root.
constexpr Piece kExercises2And3[] = {
    {.key = false, .colour = 7, .at = At::kPlace, .x = 121, .y = 20, .text = "問2 解答"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 80, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 121, .y = 80, .text = "x^2-6x+8=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 121, .y = 130, .text = "(x-2)(x-4)=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 121, .y = 180, .text = "x=2,x=4"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 240, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 121, .y = 240, .text = "x^2+5x+6=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 121, .y = 290, .text = "(x+2)(x+3)=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 121, .y = 340, .text = "x=-2,x=-3"},
    {.key = false, .colour = 7, .at = At::kPlace, .x = 681, .y = 20, .text = "問3 解答"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 600, .y = 80, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 681, .y = 80, .text = "x^2+14x+49=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 130, .text = "(x+7)^2=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 180, .text = "x+7=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 681, .y = 230, .text = "x=-7"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 600, .y = 290, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 681, .y = 290, .text = "x^2-4x+4=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 340, .text = "(x-2)^2=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 390, .text = "x-2=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 681, .y = 440, .text = "x=2"},
};

// Exercise 4 has six problems: (1) to (3) run down the left column from y 80, and (4) to (6) down
// the right from y 20, each 160 apart. The squares (2) and (5) give one root each. (6) has no x
// term, and x^2-25 factors as (x+5)(x-5).
constexpr Piece kExercise4[] = {
    {.key = false, .colour = 7, .at = At::kPlace, .x = 121, .y = 20, .text = "問4 解答"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 80, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 121, .y = 80, .text = "x^2+7x-18=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 121, .y = 130, .text = "(x-2)(x+9)=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 121, .y = 180, .text = "x=2,x=-9"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 240, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 121, .y = 240, .text = "x^2+2x+1=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 121, .y = 290, .text = "(x+1)^2=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 121, .y = 340, .text = "x=-1"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 400, .text = "(3)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 121, .y = 400, .text = "x^2-13x+36=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 121, .y = 450, .text = "(x-9)(x-4)=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 121, .y = 500, .text = "x=9,x=4"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 600, .y = 20, .text = "(4)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 681, .y = 20, .text = "x^2-x-56=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 70, .text = "(x-8)(x+7)=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 681, .y = 120, .text = "x=8,x=-7"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 600, .y = 180, .text = "(5)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 681, .y = 180, .text = "x^2-24x+144=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 230, .text = "(x-12)^2=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 681, .y = 280, .text = "x=12"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 600, .y = 340, .text = "(6)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 681, .y = 340, .text = "x^2-25=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 390, .text = "(x+5)(x-5)=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 681, .y = 440, .text = "x=-5,x=5"},
};

// The wrong working on the left divides x^2 = 4x by x, which assumes x is not 0 and so drops the
// root x = 0. The right column gives the correct working: it moves 4x across and factors, reaching
// x = 0 and x = 4. The last piece, under both columns, sets textbook exercise 5, whose answers
// kExercise5 holds.
constexpr Piece kDivideByXMistake[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 20, .text = "まちがい例"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 40, .y = 90, .text = "x^2=4x"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 40, .y = 150, .text = "両辺をxでわって"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 40, .y = 210, .text = "x=4"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 40, .y = 330, .text = "Q 上の計算はどこがまちがっていますか?"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 40, .y = 380, .text = "両辺をxでわっている。"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 748, .y = 90, .text = "Q 正しい解は?"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 792, .y = 160, .text = "x^2=4x"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 792, .y = 230, .text = "x^2-4x=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 792, .y = 300, .text = "x(x-4)=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 792, .y = 370, .text = "x=0,x=4"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 132, .y = 510, .text = "教科書P82 問5　をしなさい。"},
};

// Exercise 5 has two problems of the same kind as the mistake example. Each equation follows its
// label at the pen, and the working is indented to 88. Problem (2) is already in the form x^2-x=0,
// so it starts at the factoring.
constexpr Piece kExercise5[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 30, .text = "問5 解答"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 100, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "x^2=18x"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 170, .text = "x^2-18x=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 240, .text = "x(x-18)=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 88, .y = 310, .text = "x=0,x=18"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 380, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "x^2-x=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 440, .text = "x(x-1)=0"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 88, .y = 500, .text = "x=0,x=1"},
};

}  // namespace

// Step ③: one screen, erased over the full 1760 by 1500 box.
void FactoringExercise1Answers() {
  EraseBox(0, 0, 1760, 1500);
  // The order of the table matters: a kPen or kAfter piece is placed from where the piece before
  // it ended.
  DrawPieces(kExercise1);
}

// Step ⑤: exercises 2 and 3 on one screen, then exercise 4 on another after a key.
void FactoringExercises2to4Answers() {
  // These pages erase over the prompt bar too: only the answers stay on the screen.
  EraseBox(0, 0, 1320, 1300);
  DrawPieces(kExercises2And3);
  // The key wait comes before the second erase, so exercises 2 and 3 stay on screen until a key is
  // pressed; without it, exercise 4 would replace them at once.
  WaitForAnyKey();
  EraseBox(0, 0, 1320, 1300);
  DrawPieces(kExercise4);
}

// Step ⑥ erases the same box as step ⑤ but draws a single screen. Its last piece sets the exercise
// that step ⑦ answers.
void DivideByXMistakeStep() {
  EraseBox(0, 0, 1320, 1300);
  DrawPieces(kDivideByXMistake);
}

// Step ⑦: one screen, erased over the full 1760 by 1500 box, as in step ③.
void FactoringExercise5Answers() {
  EraseBox(0, 0, 1760, 1500);
  DrawPieces(kExercise5);
}

}  // namespace tessaro

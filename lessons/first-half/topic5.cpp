// Topic 5 of Halvane, the quadratic formula: its entry, goal screen and step menu, the
// derivation of the formula (step ①) and the framed formula with its example (step ②).
#include "lessons/first-half/halvane.h"
#include "lessons/first-half/topic5.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

namespace {

const Step kQuadraticFormulaSteps[] = {
    FormulaDerivationStep,
    FormulaExampleStep,
    FillInCoefficientsDrill,
    FillInFormulaBlanksDrill,
    SolveByFormulaDrill,
    QuadraticFormulaExercise1Answers,
    QuadraticFormulaExercise2Answers,
    ReduceRootsDrill,
    QuadraticFormulaExercise3Answers,
    RationalRootsDrill,
    QuadraticFormulaExercise4Answers,
};

constexpr Topic kQuadraticFormulaTopic = {
    .goal = {"解の公式を使って、2次方程式を解こう。"},
    .menu_line = " ①公式作　②例　③④穴埋　⑤全部　⑥問1　⑦問2　⑧約分　⑨問3　⑩分数　⑪問4　⑫終了",
    .steps = kQuadraticFormulaSteps,
};

}  // namespace

void QuadraticFormulaTopic() { RunTopic(kQuadraticFormulaTopic); }

void QuadraticFormulaStepMenu() { RunStepMenu(kQuadraticFormulaTopic); }

namespace {

// The derivation after its first line: the right-hand column works one stage from
// x 616 and is erased before the next; the left-hand column keeps each stage's result.
// The erases start at x 612: a fraction bar's round cap and the ink of some glyphs
// reach a little left of the pen at 616, and an erase from 616 left specks of them.
// Every stage ends alike: the result copied to the left, a key, the column erased, a key.
constexpr Piece kDerivationTask[] = {
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "　を解きなさい。"},
    {.key = true},
};
// From the second line of stage 1 of the example (divide by a, move the constant).
constexpr Piece kDerivation[] = {
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 240, .text = "x^2+ﾀ5/3ﾀx+ﾀ1/3ﾀ=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 360, .text = "ﾀ1/3ﾀを移項して"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 480, .text = "x^2+ﾀ5/3ﾀx=-ﾀ1/3ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 110, .text = "x^2+ﾀ5/3ﾀx=-ﾀ1/3ﾀ", .aside = true},
    {.key = true, .kind = PieceKind::kErase, .x = 612, .y = 100, .w = 1320, .h = 1800},
    // stage 2: add the square of half the x coefficient
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 100, .text = "ﾀ5/3ﾀの半分は、ﾀ1/2ﾀ*ﾀ5/3ﾀ=ﾀ5/6ﾀだから、"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 616, .y = 200, .text = "この２乗を両辺にたして"},
    // One tall mode for two bracket pairs: only the first pair is drawn tall.
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 320, .text = "x^2+ﾀ5/3ﾀx+(ﾀ5/6ﾀ)\\2=-ﾀ1/3ﾀ+(ﾀ5/6ﾀ)\\2", .tall = true},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 440, .text = "=-ﾀ1/3ﾀ+ﾀ25/36ﾀ=ﾀ-12+25/36ﾀ=ﾀ13/36ﾀ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 560, .text = "(x+ﾀ5/6ﾀ)\\2=ﾀ13/36ﾀ", .tall = true},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 230, .text = "(x+ﾀ5/6ﾀ)^2=ﾀ13/36ﾀ", .aside = true},
    {.key = true, .kind = PieceKind::kErase, .x = 612, .y = 80, .w = 1320, .h = 1800},
    // stage 3: take square roots
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 120, .text = "x+ﾀ5/6ﾀ=@#ﾀ13/36ﾀﾝ=@ﾀ!13ﾝ/6ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 350, .text = "x+ﾀ5/6ﾀ=@ﾀ!13ﾝ/6ﾀ", .aside = true},
    {.key = true, .kind = PieceKind::kErase, .x = 612, .y = 80, .w = 1320, .h = 1800},
    // stage 4: solve for x
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 220, .text = "x=-ﾀ5/6ﾀ@ﾀ!13ﾝ/6ﾀ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 340, .text = "=ﾀ-5@!13ﾝ/6ﾀ"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 88, .y = 470, .text = "x=ﾀ-5@!13ﾝ/6ﾀ", .aside = true},
    {.key = true, .kind = PieceKind::kErase, .x = 612, .y = 80, .w = 1320, .h = 1800},
    // stage 5: the example solved with the formula
    {.key = true, .colour = 0, .at = At::kPlace, .x = 730, .y = 30, .text = "ax^2+bx+c=0 "},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 704, .y = 120, .text = "x=ﾀ-b@!b^2-4acﾝ/2aﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 200, .text = "この式に次の数を代入して"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 704, .y = 260, .text = "a=3,b=5,c=1"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 616, .y = 360, .text = "x=ﾀ-5@!5^2-4*3*1ﾝ/2*3ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 616, .y = 460, .text = " =ﾀ-5@!25-12ﾝ/6ﾀ"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 616, .y = 560, .text = " =ﾀ-5@!13ﾝ/6ﾀ"},
    {.key = true, .kind = PieceKind::kErase, .x = 0, .y = 0, .w = 1320, .h = 1800},
    // the general equation, stage 1
    {.key = false, .colour = 3, .at = At::kPlace, .x = 88, .y = 30, .text = "ax^2+bx+c=0"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "　を解きなさい。"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 120, .text = "両辺をaでわると"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 240, .text = "x^2+ﾀb/aﾀx+ﾀc/aﾀ=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 360, .text = "ﾀc/aﾀを移項して"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 480, .text = "x^2+ﾀb/aﾀx=-ﾀc/aﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 110, .text = "x^2+ﾀb/aﾀx=-ﾀc/aﾀ", .aside = true},
    {.key = true, .kind = PieceKind::kErase, .x = 612, .y = 100, .w = 1320, .h = 1800},
    // stage 2, both bracket pairs tall: each text has its own tall mode
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 100, .text = "ﾀb/aﾀの半分は、ﾀ1/2ﾀ*ﾀb/aﾀ=ﾀb/2aﾀだから、"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 200, .text = "x^2+ﾀb/aﾀx+(ﾀb/2aﾀ)\\2", .tall = true},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "=-ﾀc/aﾀ+(ﾀb/2aﾀ)\\2", .tall = true},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 320, .text = "=-ﾀc/aﾀ+ﾀb^2/4a^2ﾀ"},
    // a side calculation at the left; the line at y 320 goes on after it
    {.key = true, .colour = 3, .at = At::kPlace, .x = 88, .y = 360, .text = "-ﾀc/aﾀ=-ﾀc*4a/a*4aﾀ", .aside = true},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 88, .y = 480, .text = "  =-ﾀ4ac/4a^2ﾀ", .aside = true},
    {.key = true, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "=ﾀb^2-4ac/4a^2ﾀ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 440, .text = "(x+ﾀb/2aﾀ)\\2=ﾀb^2-4ac/4a^2ﾀ", .tall = true},
    {.key = true, .kind = PieceKind::kErase, .x = 88, .y = 340, .w = 440, .h = 240},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 230, .text = "(x+ﾀb/2aﾀ)\\2=ﾀb^2-4ac/4a^2ﾀ", .tall = true, .aside = true},
    {.key = true, .kind = PieceKind::kErase, .x = 612, .y = 80, .w = 1320, .h = 1800},
    // stage 3
    {.key = true, .colour = 3, .at = At::kPlace, .x = 616, .y = 120, .text = "x+ﾀb/2aﾀ=@#ﾀb^2-4ac/4a^2ﾀﾝ"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 792, .y = 240, .text = "=@ﾀ!b^2-4acﾝ/2aﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 350, .text = "x+ﾀb/2aﾀ=@ﾀ!b^2-4acﾝ/2aﾀ", .aside = true},
    {.key = true, .kind = PieceKind::kErase, .x = 612, .y = 80, .w = 1320, .h = 1800},
    // stage 4
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 220, .text = "x=-ﾀb/2aﾀ@ﾀ!b^2-4acﾝ/2aﾀ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 704, .y = 340, .text = "=ﾀ-b@!b^2-4acﾝ/2aﾀ"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 44, .y = 470, .text = "x=ﾀ-b@!b^2-4acﾝ/2aﾀ", .aside = true},
};

}  // namespace

void FormulaDerivationStep() {
  EraseBox(0, 0, 1320, 1800);
  XI1 = 88;
  YI1 = 30;
  T_A(1) = 3;
  T_A(2) = 5;
  T_A(3) = 1;
  NumbersToTexts();
  Put(3, XI1, YI1, T_S_A(1) + "x^2+" + T_S_A(2) + "x+" + T_S_A(3) + "=0");
  DrawPieces(kDerivationTask);
  Put(3, 616, 120, "両辺を"_sj + T_S_A(1) + "でわると"_sj);
  DrawPieces(kDerivation);
}

namespace {

constexpr Piece kFormulaExample[] = {
    {.key = false, .colour = 5, .at = At::kPlace, .x = 748, .y = 60, .text = "＜解の公式＞"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 682, .y = 120, .text = "ax^2+bx+c=0 (a≠0)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 682, .y = 180, .text = " の解は"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 682, .y = 280, .text = "x=ﾀ-b@!b^2-4acﾝ/2aﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 30, .text = "例　次の方程式を解きなさい。"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 132, .y = 90, .text = "3x^2+5x+1=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 150, .text = "解の公式に次の数を代入して"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 132, .y = 210, .text = "a=3,b=5,c=1"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 310, .text = "x=ﾀ-5@!5^2-4*3*1ﾝ/2*3ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 430, .text = " =ﾀ-5@!25-12ﾝ/6ﾀ"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 44, .y = 550, .text = " =ﾀ-5@!13ﾝ/6ﾀ"},
};

}  // namespace

void FormulaExampleStep() {
  EraseBox(0, 0, 1320, 1800);
  XI1 = 660;
  YI1 = 30;
  // The frame is the platform's own filled box, not a text box.
  S_PsLINE(XI1, YI1, 0, XI1 + 506, YI1 + 360, 3, 2, 13);
  DrawPieces(kFormulaExample);
}

}  // namespace halvane

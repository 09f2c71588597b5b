// Topic 1, quadratic equations and their solutions: the topic's entry, goal and step
// menu, and its fixed pages (definitions, tasks, worked answers, general form,
// substitution, summary). The introduction with its figure is in topic1_intro.cpp.
#include "engine/engine.h"
#include "lessons/first-half/halvane.h"
#include "lessons/first-half/topic1.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

namespace {

// These ten steps run in the order of menu items ① to ⑩. The eleventh item, 終了, has no step.
constexpr Step kSteps[] = {
    PerimeterRectanglesIntroStep,
    EquationDefinitionsStep,
    QuadraticRecognitionTask,
    QuadraticAndSolutionsExercise1Answers,
    GeneralFormStep,
    QuadraticAndSolutionsExercise2Answers,
    SubstitutionReviewStep,
    SubstitutionCheckTask,
    QuadraticAndSolutionsExercise3Answers,
    QuadraticSummaryStep,
};

// Only the first goal line is given. The eleven circled items of menu_line pair with the ten
// entries of kSteps, and the last item, 終了, has none.
constexpr Topic kTopic = {
    .goal = {"2次方程式とその解の意味を理解しよう。"},
    .menu_line = " ①導入　②意説　③課1　④問1　⑤説　⑥問2　⑦復習　⑧課2　⑨問3　⑩まとめ　⑪終了",
    .steps = kSteps,
};

// ---- ② the definitions --------------------------------------------------------

constexpr Piece kDefinitionsFirstScreen[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 30, .text = "課1 次の式のうち方程式はどれですか。"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 90, .text = "①-3(x+2)  ②2x>3x+5  ③7x=2x+15"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 170, .text = "④x+y=9  ⑤x^2+2x+1  ⑥(x+1)(x+3)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 250, .text = "⑦(2!2ﾝ+1)(!2ﾝ-2)  ⑧x^2-6x=-8"},
    {.key = true, .colour = 2, .at = At::kPlace, .x = 44, .y = 330, .text = "答　"},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "③,④,⑧　"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 410, .text = "まだわかっていない数を表す"},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "文字をふくむ等式"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 490, .text = "を"},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "方程式"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "という。"},
};

// These pieces go below the three rows at y 90, 170 and 250, from y 310 down, after both rounds of
// ExtendRow. They name ③ and ④ 1次方程式 and ⑧ 2次方程式, then each again by its count of letters and its
// degree.
constexpr Piece kDefinitionsNames[] = {
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 310, .text = "③,④を"},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "1次方程式"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "という。"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 370, .text = "⑧を"},
    {.key = true, .colour = 5, .at = At::kAfter, .x = 0, .y = 370, .text = "2次方程式"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "という。"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 450, .text = "文字の種類までふくめると、"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 450, .text = "③を"},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "1元1次方程式"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "、"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 510, .text = "④を"},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "2元1次方程式"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "、"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 510, .text = "⑧を"},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "1元2次方程式"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "という。"},
};

// The three rows of the second screen grow to the right: each reveal stands 44 after
// the end of the text before it on its row.
void ExtendRow(Num colour, Num& x, Num& y, const char* text) {
  // x and y are references to one row's XJn and YJn. Moving x past this text lets the next call on
  // the same row start 44 after it. y is left unchanged.
  Put(colour, x, y, ToCp932(text));
  x = XI2 + 44;
}

// ③ the quadratic equations among four.
constexpr Piece kRecognitionTask[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 30, .text = "課2 次の方程式のうち二次方程式はどれですか。"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 90, .text = "①x^2=x  ②x^2+5x+6=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 170, .text = "③x^2+1=3x+x^2  ④(x+1)(x-2)=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 250, .text = "答　"},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "①,②,④"},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 44, .y = 250, .text = "(xの2次式)=0 なら2次方程式"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 310, .text = "①x^2=x"},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 44, .y = 310, .text = "x^2-x=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 380, .text = "③x^2+1=3x+x^2"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 440, .text = "x^2-x^2-3x+1=0 "},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 44, .y = 440, .text = "-3x+1=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 510, .text = "④(x+1)(x-2)=0"},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 44, .y = 510, .text = "x^2-x-2=0"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 44, .y = 570, .text = "教科書P70 問1　をしなさい。"},
};

// ④ the answers of exercise 1: ア to ウ on the left, エ on the right from ア's line.
constexpr Piece kExercise1LeftColumn[] = {
    {.key = false, .colour = 7, .at = At::kPlace, .x = 132, .y = 30, .text = "問1 解答"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 132, .y = 110, .text = "答　"},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "ア,ウ,エ"},
    {.key = false, .colour = 3, .at = At::kAfter, .x = 44, .y = 110, .text = "(xの2次式)=0 なら2次方程式"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 190, .text = "ア "},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "x^2+4x-4=0"},
};
// イ and ウ carry on the left column below ア, from y 270 to 470. Under イ, x^2 cancels and leaves
// -4x-5=0, so イ is not quadratic. エ starts the right column at x 704 on ア's row, y 190. Expanding
// (x-3)^2-5 gives x^2-6x+4=0, with its working at 792.
constexpr Piece kExercise1RestOfColumns[] = {
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 270, .text = "イ x^2-4x=x^2+5"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 132, .y = 330, .text = "x^2-x^2-4x-5=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 132, .y = 390, .text = "-4x-5=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 470, .text = "ウ "},
    {.key = false, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "x^2-6=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 190, .text = "エ (x-3)^2-5=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 792, .y = 250, .text = "x^2-6x+9-5=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 792, .y = 310, .text = "x^2-6x+4=0"},
};

// ⑤ the general form. The coefficients are labels with room after them ("a=  "); a
// reveal draws the label's head again at its start and the value into the room.
struct CoefficientLabel {
  // The trailing spaces are the room that a value is later written into.
  const char* label;  // with the room
  // This must match the start of label, because the reveal draws it again over the first drawing
  // at the same place.
  const char* head;
  const char* value;
};
// The values 1, -3 and 2 are a, b and c of x^2-3x+2=0, the example the head ends on. For example,
// ",b=   " is drawn first; later ",b=" is drawn again and "-3" goes into its three spaces.
constexpr CoefficientLabel kCoefficientLabels[] = {
    {"a=  ", "a=", "1 "},
    {",b=   ", ",b=", "-3"},
    {",c=  ", ",c=", "2"},
};

// The example line at y 210 is the last of these pieces. GeneralFormStep puts the coefficient
// labels below it, at y 320.
constexpr Piece kGeneralFormHead[] = {
    {.key = false, .colour = 7, .at = At::kPlace, .x = 44, .y = 30, .text = " <2次方程式の一般の形> "},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 88, .y = 100, .text = "ax^2+bx+c=0 (a≠0)"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 88, .y = 210, .text = " x^2-3x+2=0 では、"},
};

// ⑥ the answers of exercise 2.
constexpr Piece kExercise2Answers[] = {
    {.key = false, .colour = 7, .at = At::kPlace, .x = 132, .y = 30, .text = "問2 解答"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 110, .text = "(1) 3x^2-8x+5=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 132, .y = 170, .text = "a=3,b=-8,c=5"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 250, .text = "(2) x^2-6x-7=0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 132, .y = 310, .text = "a=1,b=-6,c=-7"},
};

// ⑦ and ⑧ share one layout: 0, 1 and 2 substituted into both sides of an equation,
// step ⑦ into 3x+8=7x, step ⑧ into x^2+2=3x.
constexpr Piece kReviewSubstitution[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 40, .y = 30, .text = "復習 3x+8=7x の解は、0,1,2 のどれですか。"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 84, .y = 90, .text = "方程式の左辺と右辺に、xの値を代入し、左辺=右辺なら解"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 40, .y = 210, .text = "①x=0 を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 40, .y = 270, .text = "左辺=3*0+8="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 270, .text = "8"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 40, .y = 330, .text = "右辺=7*0="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 330, .text = "0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 40, .y = 390, .text = "左辺≠右辺　だから 0は解ではない。"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 40, .y = 510, .text = "②x=1 を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 40, .y = 570, .text = "左辺=3*1+8="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 570, .text = "11"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 210, .text = "右辺=7*1="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 210, .text = "7"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 270, .text = "左辺≠右辺　だから1は解ではない。"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 390, .text = "③x=2 を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 450, .text = "左辺=3*2+8="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 450, .text = "14"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 510, .text = "右辺=7*2="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 510, .text = "14"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 570, .text = "左辺=右辺　だから　2は解である。"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 132, .y = 150, .text = "x=2 (1次方程式の解は1個)"},
};
// This uses the review's layout, shifted 4 right (44, 88 and 704 instead of 40, 84 and 660), and
// adds the textbook prompt at the end. Traced for x^2+2=3x: x=0 gives 2 against 0; x=1 gives 3=3;
// x=2 gives 6=6. So the answer x=1,2 drawn at (132,150) fills the gap left between y 90 and 210.
constexpr Piece kExercise2Substitution[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 30, .text = "課2 x^2+2=3x の解は、0,1,2のどれですか。"},
    {.key = true, .colour = 8, .at = At::kPlace, .x = 88, .y = 90, .text = "方程式の左辺と右辺に、xの値を代入し、左辺=右辺なら解"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 44, .y = 210, .text = "①x=0 を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 270, .text = "左辺=0^2+2="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 270, .text = "2"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 330, .text = "右辺=3*0="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 330, .text = "0"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 390, .text = "左辺≠右辺　だから 0は解ではない。"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 44, .y = 450, .text = "②x=1 を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 510, .text = "左辺=1^2+2="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 510, .text = "3"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 210, .text = "右辺=3*1="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 210, .text = "3"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 704, .y = 270, .text = "左辺=右辺　だから1は解である。"},
    {.key = true, .colour = 7, .at = At::kPlace, .x = 704, .y = 330, .text = "③x=2 を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 390, .text = "左辺=2^2+2="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 390, .text = "6"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 450, .text = "右辺=3*2="},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 450, .text = "6"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 704, .y = 510, .text = "左辺=右辺　だから　2は解である。"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 132, .y = 150, .text = "x=1,2 (2次方程式の解は2個)"},
    {.key = true, .colour = 8, .at = At::kPlace, .x = 44, .y = 570, .text = "教科書P73 問3　をしなさい。"},
};

// XI1 and YI1 are set to the first piece's place, column_x and 30, before drawing. For both
// callers, column_x equals the x of their array's first piece.
void SubstitutionStep(std::span<const Piece> pieces, Num column_x) {
  ErasePage();
  XI1 = column_x;
  YI1 = 30;
  DrawPieces(pieces);
}

// ⑨ the answers of exercise 3: each of -2 to 2 substituted into x^2-x-2.
struct SubstitutionBlock {
  const char* heading;
  const char* left_side;
  const char* evaluation;
};
// The right side is 0, so x^2-x-2 is evaluated at -2 to 2: -2 gives 4, -1 gives 0, 0 gives -2, 1
// gives -2 and 2 gives 0. The two zeros give the roots -1 and 2 shown after the last block.
constexpr SubstitutionBlock kExercise3Blocks[] = {
    {"①x=-2 を代入して", "左辺=(-2)^2-(-2)-2=", "4+2-2=4≠右辺"},
    {"②x=-1 を代入して", "左辺=(-1)^2-(-1)-2=", "1+1-2=0=右辺"},
    {"③x=0 を代入して", "左辺=0^2-0-2=", "-2≠右辺"},
    {"④x=1 を代入して", "左辺=1^2-1-2=", "1-1-2=-2≠右辺"},
    {"⑤x=2 を代入して", "左辺=2^2-2-2=", "4-2-2=0=右辺"},
};

// ⑩ the summary.
constexpr Piece kSummary[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 64, .y = 30, .text = " <2次方程式、解> "},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 36, .y = 110, .text = "1 x^2+2x+5=0 のように、(xの2次式)=0 "},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 108, .y = 170, .text = "の形に整理できる方程式を"},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "2次方程式"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "という。"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 108, .y = 230, .text = "ax^2+bx+c=0 (a≠0)"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 36, .y = 320, .text = "2 2次方程式を成り立たせる文字の値を、その方程式の"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 108, .y = 380, .text = "解"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "といい、解をすべてもとめることを"},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "2次方程式を解く"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "という。"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 36, .y = 470, .text = "3 2次方程式の解は"},
    {.key = false, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "2つ"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "ある。"},
};

}  // namespace

void QuadraticAndSolutionsTopic() { RunTopic(kTopic); }

// Two screens. The first is the task, its answer and the definition. The second erases the page,
// draws ③, ④ and ⑧ alone, and grows each row to the right in two rounds before kDefinitionsNames.
void EquationDefinitionsStep() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kDefinitionsFirstScreen);

  WaitForAnyKey();
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  Put(0, 44, 30, "課1 次の式のうち方程式はどれですか。"_sj);
  Put(0, 44, 90, "③7x=2x+15"_sj);
  // Each row's reveal point is 44 past the end of its equation. YJn takes YI1 as the Put just
  // before it leaves it.
  XJ1 = XI2 + 44;
  YJ1 = YI1;
  Put(0, 44, 170, "④x+y=9"_sj);
  XJ2 = XI2 + 44;
  YJ2 = YI1;
  Put(0, 44, 250, "⑧x^2-6x=-8"_sj);
  XJ3 = XI2 + 44;
  YJ3 = YI1;
  WaitForAnyKey();
  // First round: each equation with everything moved to the left side. 7x=2x+15 becomes 5x-15=0,
  // x+y=9 becomes x+y-9=0, and x^2-6x=-8 becomes x^2-6x+8=0.
  ExtendRow(3, XJ1, YJ1, "5x-15=0");
  ExtendRow(3, XJ2, YJ2, "x+y-9=0");
  ExtendRow(3, XJ3, YJ3, "x^2-6x+8=0");
  WaitForAnyKey();
  // Second round: each row's kind, drawn 44 past the first round's text, because ExtendRow
  // advanced XJn.
  ExtendRow(5, XJ1, YJ1, "(1次式)=0");
  ExtendRow(5, XJ2, YJ2, "(1次式)=0");
  ExtendRow(5, XJ3, YJ3, "(2次式)=0");
  DrawPieces(kDefinitionsNames);
}

void QuadraticRecognitionTask() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kRecognitionTask);
}

// This step erases the box 0..1320 by 0..1300 instead of calling ErasePage. It ends with XI1 at
// 792, the x of エ's working rows.
void QuadraticAndSolutionsExercise1Answers() {
  EraseBox(0, 0, 1320, 1300);
  XI1 = 132;
  YI1 = 30;
  DrawPieces(kExercise1LeftColumn);
  // YJ1 takes YI1 as it stands after the left column's head and ア.
  YJ1 = YI1;
  DrawPieces(kExercise1RestOfColumns);
  XI1 = 792;
}

// The three labels are drawn in one row from (88,320) with PutNext. Before each one, X_A(i+1) and
// Y_A(i+1) save the current X and Y. The second loop needs these saved starts: one key per
// coefficient redraws a label's head at its start, and PutNext then writes the value in colour 3
// into the room after it.
void GeneralFormStep() {
  XI1 = 88;
  YI1 = 30;
  EraseBox(0, 0, 1320, 1500);
  DrawPieces(kGeneralFormHead);
  X = 88;
  Y = 320;
  for (int i = 0; i < 3; ++i) {
    X_A(i + 1) = X;
    Y_A(i + 1) = Y;
    PutNext(0, ToCp932(kCoefficientLabels[i].label));
  }
  for (int i = 0; i < 3; ++i) {
    WaitForAnyKey();
    Put(0, X_A(i + 1), Y_A(i + 1), ToCp932(kCoefficientLabels[i].head));
    PutNext(3, ToCp932(kCoefficientLabels[i].value));
  }
  WaitForAnyKey();
  Put(0, 44, 570, "教科書P70 問2　をしなさい。"_sj);
}

void QuadraticAndSolutionsExercise2Answers() {
  EraseBox(0, 0, 1320, 1300);
  XI1 = 132;
  YI1 = 30;
  // Both parts of exercise 2 are read off ax^2+bx+c=0. The answers are 3, -8, 5 and 1, -6, -7.
  DrawPieces(kExercise2Answers);
}

// Substitutes 0, 1 and 2 into 3x+8=7x. Only 2 balances, 14=14.
void SubstitutionReviewStep() { SubstitutionStep(kReviewSubstitution, 40); }

// Substitutes the same values into x^2+2=3x, where both 1 and 2 balance.
void SubstitutionCheckTask() { SubstitutionStep(kExercise2Substitution, 44); }

// There are five blocks, one per value of x. Each block is a heading, then after a key the left
// side, then after another key its evaluation. Every place is taken from YI1 and XI2 as the
// previous Put leaves them.
void QuadraticAndSolutionsExercise3Answers() {
  ErasePage();
  XI1 = 72;
  YI1 = 30;
  Put(7, XI1, YI1, "問3 解答   x^2-x-2=0"_sj);
  bool first = true;
  for (const SubstitutionBlock& block : kExercise3Blocks) {
    // Headings stand 36 left of the column. The first stands 50 below the title; each later one
    // stands 60 below the previous block's evaluation row.
    Put(3, XI1 - 36, YI1 + (first ? 50 : 60), ToCp932(block.heading));
    first = false;
    WaitForAnyKey();
    Put(0, XI1, YI1 + 55, ToCp932(block.left_side));
    WaitForAnyKey();
    // The evaluation continues on the left side's row, from where that text ended.
    Put(0, XI2, YI1, ToCp932(block.evaluation));
  }
  WaitForAnyKey();
  // This is placed from the fifth block: 132 right of where its evaluation ended and 120 above its
  // row.
  Put(5, XI2 + 132, YI1 - 120, "解は -1と2"_sj);
}

void QuadraticSummaryStep() {
  XI1 = 108;
  YI1 = 30;
  // Clears the same 0..1320 by 0..1500 box as GeneralFormStep, then draws the three numbered
  // points of the summary.
  EraseBox(0, 0, 1320, 1500);
  DrawPieces(kSummary);
}

}  // namespace halvane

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

const Topic kQuadraticFormulaTopic = {
    .goal_lines = {"解の公式を使って、2次方程式を解こう。", nullptr},
    .menu_line = " ①公式作　②例　③④穴埋　⑤全部　⑥問1　⑦問2　⑧約分　⑨問3　⑩分数　⑪問4　⑫終了",
    .items = 12,
    .steps = kQuadraticFormulaSteps,
};

}  // namespace

void QuadraticFormulaTopic() { RunTopic(kQuadraticFormulaTopic); }

void ShowQuadraticFormulaGoal() { ShowGoal(kQuadraticFormulaTopic); }

void QuadraticFormulaStepMenu() { RunStepMenu(kQuadraticFormulaTopic); }

namespace {

// The derivation's pieces. Besides texts and key waits it erases its right-hand column
// between stages, draws some brackets tall and puts side lines at the left that leave
// the line being written alone, which fixed pages drawn by DrawPieces never need.
struct PagePiece {
  enum Kind : unsigned char { kText, kKey, kErase } kind = kText;
  Num x = 0, y = 0;            // text: its place; erase: corner
  Num w = 0, h = 0;            // erase: size
  Num colour = 0;              // text
  const char* text = nullptr;  // text, UTF-8
  bool on_line = false;        // continue the line at (XI2, YI1)
  bool aside = false;          // XI2 and YI1 stay as they were
  bool tall = false;           // KAKKO = 1 for this text
};
constexpr PagePiece PageText(Num x, Num y, Num colour, const char* text) {
  return {.kind = PagePiece::kText, .x = x, .y = y, .colour = colour, .text = text};
}
constexpr PagePiece PageLine(Num colour, const char* text) {
  return {.kind = PagePiece::kText, .colour = colour, .text = text, .on_line = true};
}
constexpr PagePiece PageKey() { return {.kind = PagePiece::kKey}; }
constexpr PagePiece PageErase(Num x, Num y, Num w, Num h) {
  return {.kind = PagePiece::kErase, .x = x, .y = y, .w = w, .h = h};
}
constexpr PagePiece Tall(PagePiece p) {
  p.tall = true;
  return p;
}
constexpr PagePiece Aside(PagePiece p) {
  p.aside = true;
  return p;
}

void ShowPage(std::span<const PagePiece> pieces) {
  for (const PagePiece& p : pieces) {
    switch (p.kind) {
      case PagePiece::kKey:
        WaitForAnyKey();
        break;
      case PagePiece::kErase:
        EraseBox(p.x, p.y, p.w, p.h);
        break;
      case PagePiece::kText: {
        const Num line_x = XI2, line_y = YI1;
        if (p.tall) KAKKO = 1;
        Put(p.colour, p.on_line ? XI2 : p.x, p.on_line ? YI1 : p.y, ToCp932(p.text));
        if (p.tall) KAKKO = 0;
        if (p.aside) {
          XI2 = line_x;
          YI1 = line_y;
        }
        break;
      }
    }
  }
}

// The derivation after its first line: the right-hand column works one stage from
// x 616 and is erased before the next; the left-hand column keeps each stage's result.
// The erases start at x 612: a fraction bar's round cap and the ink of some glyphs
// reach a little left of the pen at 616, and an erase from 616 left specks of them.
// Every stage ends alike: the result copied to the left, a key, the column erased, a key.
constexpr PagePiece kDerivationTask[] = {
    PageLine(0, "　を解きなさい。"),
    PageKey(),
};
// From the second line of stage 1 of the example (divide by a, move the constant).
constexpr PagePiece kDerivation[] = {
    PageKey(),
    PageText(616, 240, 3, "x^2+ﾀ5/3ﾀx+ﾀ1/3ﾀ=0"),
    PageKey(),
    PageText(616, 360, 3, "ﾀ1/3ﾀを移項して"),
    PageKey(),
    PageText(616, 480, 3, "x^2+ﾀ5/3ﾀx=-ﾀ1/3ﾀ"),
    PageKey(),
    Aside(PageText(88, 110, 0, "x^2+ﾀ5/3ﾀx=-ﾀ1/3ﾀ")),
    PageKey(),
    PageErase(612, 100, 1320, 1800),
    PageKey(),
    // stage 2: add the square of half the x coefficient
    PageText(616, 100, 3, "ﾀ5/3ﾀの半分は、ﾀ1/2ﾀ*ﾀ5/3ﾀ=ﾀ5/6ﾀだから、"),
    PageText(616, 200, 3, "この２乗を両辺にたして"),
    PageKey(),
    // One tall mode for two bracket pairs: only the first pair is drawn tall.
    Tall(PageText(616, 320, 3, "x^2+ﾀ5/3ﾀx+(ﾀ5/6ﾀ)\\2=-ﾀ1/3ﾀ+(ﾀ5/6ﾀ)\\2")),
    PageKey(),
    PageText(616, 440, 3, "=-ﾀ1/3ﾀ+ﾀ25/36ﾀ=ﾀ-12+25/36ﾀ=ﾀ13/36ﾀ"),
    PageKey(),
    Tall(PageText(616, 560, 3, "(x+ﾀ5/6ﾀ)\\2=ﾀ13/36ﾀ")),
    PageKey(),
    Aside(PageText(88, 230, 0, "(x+ﾀ5/6ﾀ)^2=ﾀ13/36ﾀ")),
    PageKey(),
    PageErase(612, 80, 1320, 1800),
    PageKey(),
    // stage 3: take square roots
    PageText(616, 120, 3, "x+ﾀ5/6ﾀ=@#ﾀ13/36ﾀﾝ=@ﾀ!13ﾝ/6ﾀ"),
    PageKey(),
    Aside(PageText(88, 350, 0, "x+ﾀ5/6ﾀ=@ﾀ!13ﾝ/6ﾀ")),
    PageKey(),
    PageErase(612, 80, 1320, 1800),
    PageKey(),
    // stage 4: solve for x
    PageText(616, 220, 3, "x=-ﾀ5/6ﾀ@ﾀ!13ﾝ/6ﾀ"),
    PageKey(),
    PageText(660, 340, 3, "=ﾀ-5@!13ﾝ/6ﾀ"),
    PageKey(),
    Aside(PageText(88, 470, 5, "x=ﾀ-5@!13ﾝ/6ﾀ")),
    PageKey(),
    PageErase(612, 80, 1320, 1800),
    PageKey(),
    // stage 5: the example solved with the formula
    PageText(730, 30, 0, "ax^2+bx+c=0 "),
    PageText(704, 120, 3, "x=ﾀ-b@!b^2-4acﾝ/2aﾀ"),
    PageKey(),
    PageText(660, 200, 0, "この式に次の数を代入して"),
    PageText(704, 260, 3, "a=3,b=5,c=1"),
    PageKey(),
    PageText(616, 360, 0, "x=ﾀ-5@!5^2-4*3*1ﾝ/2*3ﾀ"),
    PageKey(),
    PageText(616, 460, 0, " =ﾀ-5@!25-12ﾝ/6ﾀ"),
    PageKey(),
    PageText(616, 560, 5, " =ﾀ-5@!13ﾝ/6ﾀ"),
    PageKey(),
    PageErase(0, 0, 1320, 1800),
    // the general equation, stage 1
    PageText(88, 30, 3, "ax^2+bx+c=0"),
    PageLine(0, "　を解きなさい。"),
    PageKey(),
    PageText(616, 120, 3, "両辺をaでわると"),
    PageKey(),
    PageText(616, 240, 3, "x^2+ﾀb/aﾀx+ﾀc/aﾀ=0"),
    PageKey(),
    PageText(616, 360, 3, "ﾀc/aﾀを移項して"),
    PageKey(),
    PageText(616, 480, 3, "x^2+ﾀb/aﾀx=-ﾀc/aﾀ"),
    PageKey(),
    Aside(PageText(88, 110, 0, "x^2+ﾀb/aﾀx=-ﾀc/aﾀ")),
    PageKey(),
    PageErase(612, 100, 1320, 1800),
    PageKey(),
    // stage 2, both bracket pairs tall: each text has its own tall mode
    PageText(616, 100, 3, "ﾀb/aﾀの半分は、ﾀ1/2ﾀ*ﾀb/aﾀ=ﾀb/2aﾀだから、"),
    PageKey(),
    Tall(PageText(616, 200, 3, "x^2+ﾀb/aﾀx+(ﾀb/2aﾀ)\\2")),
    Tall(PageLine(3, "=-ﾀc/aﾀ+(ﾀb/2aﾀ)\\2")),
    PageKey(),
    PageText(616, 320, 3, "=-ﾀc/aﾀ+ﾀb^2/4a^2ﾀ"),
    PageKey(),
    // a side calculation at the left; the line at y 320 goes on after it
    Aside(PageText(88, 360, 3, "-ﾀc/aﾀ=-ﾀc*4a/a*4aﾀ")),
    PageKey(),
    Aside(PageText(88, 480, 3, "  =-ﾀ4ac/4a^2ﾀ")),
    PageKey(),
    PageLine(3, "=ﾀb^2-4ac/4a^2ﾀ"),
    PageKey(),
    Tall(PageText(616, 440, 3, "(x+ﾀb/2aﾀ)\\2=ﾀb^2-4ac/4a^2ﾀ")),
    PageKey(),
    PageErase(88, 340, 440, 240),
    Tall(Aside(PageText(44, 230, 0, "(x+ﾀb/2aﾀ)\\2=ﾀb^2-4ac/4a^2ﾀ"))),
    PageKey(),
    PageErase(612, 80, 1320, 1800),
    PageKey(),
    // stage 3
    PageText(616, 120, 3, "x+ﾀb/2aﾀ=@#ﾀb^2-4ac/4a^2ﾀﾝ"),
    PageText(792, 240, 3, "=@ﾀ!b^2-4acﾝ/2aﾀ"),
    PageKey(),
    Aside(PageText(44, 350, 0, "x+ﾀb/2aﾀ=@ﾀ!b^2-4acﾝ/2aﾀ")),
    PageKey(),
    PageErase(612, 80, 1320, 1800),
    PageKey(),
    // stage 4
    PageText(660, 220, 3, "x=-ﾀb/2aﾀ@ﾀ!b^2-4acﾝ/2aﾀ"),
    PageKey(),
    PageText(704, 340, 3, "=ﾀ-b@!b^2-4acﾝ/2aﾀ"),
    PageKey(),
    Aside(PageText(44, 470, 5, "x=ﾀ-b@!b^2-4acﾝ/2aﾀ")),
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
  ShowPage(kDerivationTask);
  Put(3, 616, 120, "両辺を"_sj + T_S_A(1) + "でわると"_sj);
  ShowPage(kDerivation);
}

namespace {

constexpr Piece kFormulaExample[] = {
    {false, 5, At::kPlace, 748, 60, "＜解の公式＞"},
    {false, 0, At::kPlace, 682, 120, "ax^2+bx+c=0 (a≠0)"},
    {false, 0, At::kPlace, 682, 180, " の解は"},
    {false, 5, At::kPlace, 682, 280, "x=ﾀ-b@!b^2-4acﾝ/2aﾀ"},
    {true, 0, At::kPlace, 44, 30, "例　次の方程式を解きなさい。"},
    {false, 3, At::kPlace, 132, 90, "3x^2+5x+1=0"},
    {true, 0, At::kPlace, 88, 150, "解の公式に次の数を代入して"},
    {false, 3, At::kPlace, 132, 210, "a=3,b=5,c=1"},
    {true, 0, At::kPlace, 44, 310, "x=ﾀ-5@!5^2-4*3*1ﾝ/2*3ﾀ"},
    {true, 0, At::kPlace, 44, 430, " =ﾀ-5@!25-12ﾝ/6ﾀ"},
    {true, 5, At::kPlace, 44, 550, " =ﾀ-5@!13ﾝ/6ﾀ"},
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

// Topic 4, completing the square: the topic's entry, goal and step menu, the pieces
// its steps draw, and its three random drills.
#include <cstdlib>
#include <cstring>

#include "lessons/first-half/halvane.h"
#include "lessons/first-half/topic4.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

namespace {

constexpr Step kSteps[] = {
    CompleteSquareDrill,
    CompletingSquareExercise3Answers,
    CompleteSquareEquationDrill,
    CompleteSquareIntegerRootsDrill,
    CompletingSquareExercise4Answers,
    CompletingSquareExercise5Answers,
    OddCoefficientStep,
    CompletingSquareExercise6Answers,
};

// The "(" of the first item is one byte; "５" and "）" are full-width.
constexpr Topic kCompletingSquareTopic = {
    .goal = {"x^2+px+q=0 の形をした2次方程式を", "(x+△)^2=○　に変形して解こう。"},
    .menu_line = " ①完平(図は５）　②問3　③方程式　④整数解　⑤問4　⑥問5　⑦奇数　⑧問6　⑨終了",
    .steps = kSteps,
};

// Typing this at step ①'s next-step prompt also shows the area figure; each kind's
// first problem starts from it.
constexpr Num kWithFigure = 5;

}  // namespace

// ---- the frame ----

void CompletingSquareTopic() { RunTopic(kCompletingSquareTopic); }

void CompletingSquareStepMenu() { RunStepMenu(kCompletingSquareTopic); }

// ---- pieces ----

void DrawAnswerBox(Num x, Num y, const Str& text) {
  eng::DrawAnswerBox(x, y, 88, 60, text);
  XI2 = X;
  YI1 = Y;
}

// ---- step ①: completing the square, with the area figure ----

void MakeCompleteSquareProblem() {
  T_A(6) = RandomInt(9, 1);  // q
  T_A(1) = RandomInt(8, 1);  // a
  T_A(3) = T_A(1);
  T_A(4) = 2 * T_A(3);
  T_A(5) = T_A(3) * T_A(3);
  T_A(2) = T_A(6) + T_A(5);
  T_A(8) = T_A(4);
  T_A(14) = T_A(4);
  NumbersToTexts();
  if (T_A(4) > 0) T_S_A(4) = "+" + T_S_A(4);
}

namespace {

// The figure shown beside each kind's problem, key by key.
void ShowFigureOfKind1() {
  WaitForAnyKey();
  X_A(31) = 704;
  ATAI = 1;
  DrawSquareAreaFigure();
  WaitForAnyKey();
  ATAI = 1;
  AnimateSquareCompletion();
}

void ShowFigureOfKind2() {
  WaitForAnyKey();
  X_A(31) = 704;
  ATAI = 1;
  DrawSquareAreaFigure();
  T_S = T_S_A(2);
  DrawFigureEquation();
  WaitForAnyKey();
  ATAI = 1;
  AnimateSquareCompletion();
}

// Kind (3) finds X(31) as kind (1) left it: kind (1)'s first problem always shows the figure.
void ShowFigureOfKind3() {
  WaitForAnyKey();
  ATAI = 0;
  DrawSquareAreaFigure();
  T_S = T_S_A(6);
  DrawFigureEquation();
  WaitForAnyKey();
  T_S = T_S_A(2);
  AnimateSquareCompletionBothSides();
}

// x^2+2ax+② = (x+①)^2
constexpr Piece kKind1Problem[] = {
    {.key = false, .colour = 0, .at = At::kLine, .x = -44, .y = 70, .text = "(1) x^2{4}x+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "②", .keep = 1},
    {.key = false, .colour = 0, .at = At::kLine, .x = 44, .y = 70, .text = "=(x+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "①", .keep = 2},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = ")^2"},
};
// x^2+2ax+② = q+a^2, (x+①)^2 = q+a^2
constexpr Piece kKind2Problem[] = {
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 80, .text = "(2) x^2{4}x+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "②", .keep = 1},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "={2}"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 132, .y = 70, .text = "(x+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "①", .keep = 2},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = ")^2={2}"},
};
// Kinds (1) and (2): ① is a, then ② is a^2.
constexpr Piece kKind12Answers[] = {
    {.key = true, .kind = PieceKind::kBox, .at = At::kKept2, .text = "{3}"},
    {.key = true, .kind = PieceKind::kBox, .at = At::kKept1, .text = "{5}"},
};
// x^2+2ax = q, x^2+2ax+② = q+②, (x+①)^2 = q+a^2
constexpr Piece kKind3Problem[] = {
    {.key = false, .colour = 0, .at = At::kLine, .x = -44, .y = 80, .text = "(3) x^2{4}x={6}"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 44, .y = 70, .text = "x^2{4}x+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "②", .keep = 1},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "={6}+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "②", .keep = 2},
    {.key = false, .colour = 0, .at = At::kLine, .x = 88, .y = 70, .text = "(x+"},
    {.kind = PieceKind::kBox, .at = At::kPen, .x = 10, .text = "①", .keep = 3},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = ")^2={2}"},
};
// Both ② boxes are filled by one key.
constexpr Piece kKind3Answers[] = {
    {.key = true, .kind = PieceKind::kBox, .at = At::kKept3, .text = "{3}"},
    {.key = true, .kind = PieceKind::kBox, .at = At::kKept1, .text = "{5}"},
    {.kind = PieceKind::kBox, .at = At::kKept2, .text = "{5}"},
};

struct DrillKind {
  Num xi1;                       // the block's x; its y is Y(1)
  Num erase_dy, erase_w, erase_h;  // the drill area, from (0, Y(1) + erase_dy)
  std::span<const Piece> problem;
  std::span<const Piece> answers;
  void (*figure)();
};

const DrillKind kKinds[] = {
    {88, 60, 638, 1300, kKind1Problem, kKind12Answers, ShowFigureOfKind1},
    {44, 70, 580, 1800, kKind2Problem, kKind12Answers, ShowFigureOfKind2},
    {88, 60, 638, 1300, kKind3Problem, kKind3Answers, ShowFigureOfKind3},
};

// One kind's drill loop; leaves Y(1) 20 below the kind's last line for the next kind.
void RunCompleteSquareKind(const DrillKind& kind) {
  Num last_line = Y_A(1);
  RunDrill([&] {
    MakeCompleteSquareProblem();
    XI1 = kind.xi1;
    YI1 = Y_A(1);
    EraseBox(0, YI1 + kind.erase_dy, kind.erase_w, kind.erase_h);
    DrawPieces(kind.problem);
    last_line = YI1;
    // Any other number leaves the last figure, with its old numbers, at the right.
    if (AINP == kWithFigure) kind.figure();
    DrawPieces(kind.answers);
  }, kWithFigure);
  Y_A(1) = last_line + 20;
}

}  // namespace

void CompleteSquareDrill() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  Put(0, 44, 30, "課1 次の"_sj);
  Y_A(1) = 30;
  // 60 high, 8 above and below the line: the circled numbers overfill their cells, and
  // a box of 48 ran its lower edge through them; at 58 the frame came 2-3 units off.
  eng::DrawAnswerBox(XI2 + 10, YI1, 132, 60, "①②"_sj);
  Put(0, X + 10, YI1, "をいいなさい。"_sj);
  for (const DrillKind& kind : kKinds) RunCompleteSquareKind(kind);
  // Both lines a little lower: at y 540 the first stood on the target square's lower
  // edge; the second keeps its distance from the first and stays above the prompt bar.
  Put(5, 616, 544, ExpandText("xの係数{14}の半分の2乗を両辺にたす。"));
  WaitForAnyKey();
  Put(6, 616, 594, "教科書P76 問3　をしなさい。"_sj);
}

// ---- step ③: equations with irrational roots ----

namespace {

// The right sides of the completed square: 2 to 11 without a square factor.
constexpr Num kRootRadicands[] = {2, 3, 5, 6, 7, 10, 11};

// Draws r (into T(2)) and then a, both kinds the same way.
Num DrawRadicandAndHalfCoefficient() {
  for (int i = 0; i < 7; ++i) F_A(static_cast<Num>(i + 1)) = kRootRadicands[i];
  NO = RandomInt(7, 1);
  T_A(2) = F_A(NO);
  return RandomInt(5, 1);
}

void PrefixPlusIfPositive(int slot) {
  if (T_A(static_cast<Num>(slot)) > 0) T_S_A(static_cast<Num>(slot)) = "+" + T_S_A(static_cast<Num>(slot));
}

// ① x^2+2ax = r-a^2, solved to -a±√r.
constexpr Piece kEquationKind1[] = {
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 0, .text = "① x^2{4}x={6}"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 45, .y = 70, .text = "x^2{4}x", .keep = 1},
    {.key = false, .colour = 15, .at = At::kPen, .x = 0, .y = 0, .text = "{5}"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "={6}", .keep = 2},
    {.key = true, .colour = 7, .at = At::kKept1, .x = 0, .y = 0, .text = "{5}"},
    {.key = true, .colour = 7, .at = At::kKept2, .x = 0, .y = 0, .text = "{5}"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 88, .y = 70, .text = "(x", .keep = 1},
    {.key = false, .colour = 15, .at = At::kPen, .x = 0, .y = 0, .text = "{3}"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = ")^2=", .keep = 2},
    {.key = true, .colour = 7, .at = At::kKept1, .x = 0, .y = 0, .text = "{3}"},
    {.key = true, .colour = 7, .at = At::kKept2, .x = 0, .y = 0, .text = "{2}"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 88, .y = 70, .text = "x{3}="},
    {.key = true, .colour = 7, .at = At::kPen, .x = 0, .y = 0, .text = "@!{2}ﾝ"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 88, .y = 70, .text = "x="},
    {.key = true, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "{1}@!{2}ﾝ"},
};

// ② x^2-2ax+(a^2-r) = 0, solved to a±√r, in the right column.
constexpr Piece kEquationKind2[] = {
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 0, .text = "② x^2{4}x{7}=0"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 45, .y = 70, .text = "x^2{4}x="},
    {.key = true, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "{6}"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 45, .y = 70, .text = "x^2{4}x", .keep = 1},
    {.key = false, .colour = 15, .at = At::kPen, .x = 0, .y = 0, .text = "{5}"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "={6}", .keep = 2},
    {.key = true, .colour = 3, .at = At::kKept1, .x = 0, .y = 0, .text = "{5}"},
    {.key = true, .colour = 3, .at = At::kKept2, .x = 0, .y = 0, .text = "{5}"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 88, .y = 70, .text = "(x", .keep = 1},
    {.key = false, .colour = 15, .at = At::kPen, .x = 0, .y = 0, .text = "{3}"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = ")^2=", .keep = 2},
    {.key = true, .colour = 3, .at = At::kKept1, .x = 0, .y = 0, .text = "{3}"},
    {.key = true, .colour = 3, .at = At::kKept2, .x = 0, .y = 0, .text = "{2}"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 88, .y = 70, .text = "x{3}="},
    {.key = true, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "@!{2}ﾝ"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 88, .y = 70, .text = "x="},
    {.key = true, .colour = 5, .at = At::kPen, .x = 0, .y = 0, .text = "{1}@!{2}ﾝ"},
};

}  // namespace

void CompleteSquareEquationDrill() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  Put(3, 44, 30, "課2 方程式を解きなさい。"_sj);

  RunDrill([] {
    const Num a = DrawRadicandAndHalfCoefficient();
    T_A(1) = -a;
    T_A(3) = a;
    T_A(4) = 2 * a;
    T_A(5) = a * a;
    T_A(6) = T_A(2) - a * a;
    NumbersToTexts();
    PrefixPlusIfPositive(3);
    PrefixPlusIfPositive(4);
    T_S_A(5) = "+" + T_S_A(5);
    XI1 = 44;
    YI1 = 90;
    EraseBox(0, 90, 1760, 1800);
    DrawPieces(kEquationKind1);
  });

  RunDrill([] {
    const Num a = DrawRadicandAndHalfCoefficient();
    T_A(1) = a;
    T_A(3) = -a;
    T_A(4) = -2 * a;
    T_A(5) = a * a;
    T_A(6) = T_A(2) - a * a;
    T_A(7) = a * a - T_A(2);
    NumbersToTexts();
    PrefixPlusIfPositive(3);
    PrefixPlusIfPositive(4);
    T_S_A(5) = "+" + T_S_A(5);
    PrefixPlusIfPositive(7);
    XI1 = 616;
    YI1 = 90;
    // Only the right column: the last problem of kind ① stays beside it.
    EraseBox(616, 90, 1760, 1800);
    DrawPieces(kEquationKind2);
  });
}

// ---- step ④: whole-number roots ----

namespace {

// x^2+2ax = k^2-a^2 up to (x+a)^2 = k^2.
constexpr Piece kIntegerRootsSquare[] = {
    {.key = false, .colour = 0, .at = At::kLine, .x = 0, .y = 0, .text = " x^2{2}x={6}"},
    {.key = false, .colour = 0, .at = At::kLine, .x = 45, .y = 70, .text = "x^2{2}x", .keep = 1},
    {.key = false, .colour = 15, .at = At::kPen, .x = 0, .y = 0, .text = "{3}"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "={6}", .keep = 2},
    {.key = true, .colour = 3, .at = At::kKept1, .x = 0, .y = 0, .text = "{3}"},
    {.key = true, .colour = 3, .at = At::kKept2, .x = 0, .y = 0, .text = "{3}"},
};
// From (x+a)^2 = k^2 to the roots k-a and -k-a.
constexpr Piece kIntegerRootsSolve[] = {
    {.key = true, .colour = 0, .at = At::kLine, .x = 88, .y = 70, .text = "(x", .keep = 1},
    {.key = false, .colour = 15, .at = At::kPen, .x = 0, .y = 0, .text = "{1}"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = ")^2=", .keep = 2},
    {.key = true, .colour = 3, .at = At::kKept1, .x = 0, .y = 0, .text = "{1}"},
    {.key = true, .colour = 3, .at = At::kKept2, .x = 0, .y = 0, .text = "{5}"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 88, .y = 70, .text = "x{1}="},
    {.key = true, .colour = 3, .at = At::kPen, .x = 0, .y = 0, .text = "@{4}"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 45, .y = 70, .text = "x=", .keep = 1},
    {.key = false, .colour = 15, .at = At::kPen, .x = 0, .y = 0, .text = "{4}{11}"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = ",x=", .keep = 2},
    {.key = true, .colour = 3, .at = At::kKept1, .x = 0, .y = 0, .text = "{4}{11}"},
    {.key = true, .colour = 3, .at = At::kKept2, .x = 0, .y = 0, .text = "-{4}{11}"},
    {.key = true, .colour = 0, .at = At::kLine, .x = 81, .y = 70, .text = "x=", .keep = 1},
    {.key = false, .colour = 15, .at = At::kPen, .x = 0, .y = 0, .text = "{7}"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 27, .y = 0, .text = ",x=", .keep = 2},
    {.key = true, .colour = 5, .at = At::kKept1, .x = 0, .y = 0, .text = "{7}"},
    {.key = true, .colour = 5, .at = At::kKept2, .x = 0, .y = 0, .text = "{8}"},
};

}  // namespace

void CompleteSquareIntegerRootsDrill() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  Put(3, 44, 30, "課3 方程式を解きなさい。"_sj);

  RunDrill([] {
    T_A(1) = RandomInt(6, 1);  // a
    P = RandomInt(2, 1);
    if (P == 1) T_A(1) = -T_A(1);
    T_A(4) = RandomInt(9, 1);  // k
    const Num a = T_A(1);
    const Num k = T_A(4);
    T_A(2) = 2 * a;
    T_A(3) = a * a;
    T_A(5) = k * k;
    T_A(6) = k * k - a * a;
    T_A(7) = k - a;
    T_A(8) = -k - a;
    T_A(11) = -a;
    NumbersToTexts();
    PrefixPlusIfPositive(2);
    PrefixPlusIfPositive(3);
    PrefixPlusIfPositive(11);
    XI1 = 44;
    YI1 = 90;
    EraseBox(0, 90, 1760, 1800);
    DrawPieces(kIntegerRootsSquare);
    PrefixPlusIfPositive(1);
    DrawPieces(kIntegerRootsSolve);
  });

  WaitForAnyKey();
  Put(6, 44, 570, "教科書P77 問4と問5　をしなさい。"_sj);
}

}  // namespace halvane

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
    {"x^2+px+q=0 の形をした2次方程式を", "(x+△)^2=○　に変形して解こう。"},
    " ①完平(図は５）　②問3　③方程式　④整数解　⑤問4　⑥問5　⑦奇数　⑧問6　⑨終了",
    9,
    kSteps,
};

// Typing this at step ①'s next-step prompt also shows the area figure; each kind's
// first problem starts from it.
constexpr Num kWithFigure = 5;

}  // namespace

// ---- the frame ----

void CompletingSquareTopic() {
  ShowCompletingSquareGoal();
  CompletingSquareStepMenu();
}

void ShowCompletingSquareGoal() { ShowGoal(kCompletingSquareTopic); }

void CompletingSquareStepMenu() { RunStepMenu(kCompletingSquareTopic); }

// ---- pieces ----

Str ExpandText(const char* utf8) {
  Str out;
  const char* literal = utf8;
  for (const char* p = utf8; *p != '\0'; ++p) {
    if (*p != '{') continue;
    const char* close = std::strchr(p, '}');
    if (close == nullptr) break;
    out += ToCp932(std::string_view(literal, static_cast<std::size_t>(p - literal)));
    out += T_S_A(static_cast<Num>(std::atoi(p + 1)));
    literal = close + 1;
    p = close;
  }
  out += ToCp932(literal);
  return out;
}

void DrawAnswerBox(Num x, Num y, const Str& text) {
  eng::DrawAnswerBox(x, y, 88, 60, text);
  XI2 = X;
  YI1 = Y;
}

namespace {

void KeepPlace(int slot, Num x, Num y) {
  switch (slot) {
    case 1: XJ1 = x; YJ1 = y; break;
    case 2: XJ2 = x; YJ2 = y; break;
    case 3: XJ3 = x; YJ3 = y; break;
    default: break;
  }
}

}  // namespace

void DrawPiece(const RevealPiece& piece) {
  if (piece.key) WaitForAnyKey();
  Num x = 0;
  Num y = 0;
  switch (piece.at) {
    case Spot::kLine: x = XI1 + piece.dx; y = YI1 + piece.dy; break;
    case Spot::kAfter: x = XI2 + piece.dx; y = YI1 + piece.dy; break;
    case Spot::kXJ1: x = XJ1; y = YJ1; break;
    case Spot::kXJ2: x = XJ2; y = YJ2; break;
    case Spot::kXJ3: x = XJ3; y = YJ3; break;
  }
  const Str text = ExpandText(piece.text);
  if (piece.colour == kBox) {
    DrawAnswerBox(x, y, text);
    // A box is filled later by drawing it again where it stands.
    KeepPlace(piece.keep, x, y);
    return;
  }
  if (piece.tall) KAKKO = 1;
  Put(piece.colour, x, y, text);
  if (piece.tall) KAKKO = 0;
  // A text is followed later by what is drawn at its end.
  KeepPlace(piece.keep, XI2, YI1);
}

void DrawPieces(std::span<const RevealPiece> pieces) {
  for (const RevealPiece& piece : pieces) DrawPiece(piece);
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
constexpr RevealPiece kKind1Problem[] = {
    {false, Spot::kLine, -44, 70, 0, "(1) x^2{4}x+"},
    {false, Spot::kAfter, 10, 0, kBox, "②", 1},
    {false, Spot::kLine, 44, 70, 0, "=(x+"},
    {false, Spot::kAfter, 10, 0, kBox, "①", 2},
    {false, Spot::kAfter, 0, 0, 0, ")^2"},
};
// x^2+2ax+② = q+a^2, (x+①)^2 = q+a^2
constexpr RevealPiece kKind2Problem[] = {
    {false, Spot::kLine, 0, 80, 0, "(2) x^2{4}x+"},
    {false, Spot::kAfter, 10, 0, kBox, "②", 1},
    {false, Spot::kAfter, 0, 0, 0, "={2}"},
    {false, Spot::kLine, 132, 70, 0, "(x+"},
    {false, Spot::kAfter, 10, 0, kBox, "①", 2},
    {false, Spot::kAfter, 0, 0, 0, ")^2={2}"},
};
// Kinds (1) and (2): ① is a, then ② is a^2.
constexpr RevealPiece kKind12Answers[] = {
    {true, Spot::kXJ2, 0, 0, kBox, "{3}"},
    {true, Spot::kXJ1, 0, 0, kBox, "{5}"},
};
// x^2+2ax = q, x^2+2ax+② = q+②, (x+①)^2 = q+a^2
constexpr RevealPiece kKind3Problem[] = {
    {false, Spot::kLine, -44, 80, 0, "(3) x^2{4}x={6}"},
    {false, Spot::kLine, 44, 70, 0, "x^2{4}x+"},
    {false, Spot::kAfter, 10, 0, kBox, "②", 1},
    {false, Spot::kAfter, 0, 0, 0, "={6}+"},
    {false, Spot::kAfter, 10, 0, kBox, "②", 2},
    {false, Spot::kLine, 88, 70, 0, "(x+"},
    {false, Spot::kAfter, 10, 0, kBox, "①", 3},
    {false, Spot::kAfter, 0, 0, 0, ")^2={2}"},
};
// Both ② boxes are filled by one key.
constexpr RevealPiece kKind3Answers[] = {
    {true, Spot::kXJ3, 0, 0, kBox, "{3}"},
    {true, Spot::kXJ1, 0, 0, kBox, "{5}"},
    {false, Spot::kXJ2, 0, 0, kBox, "{5}"},
};

struct DrillKind {
  Num xi1;                       // the block's x; its y is Y(1)
  Num erase_dy, erase_w, erase_h;  // the drill area, from (0, Y(1) + erase_dy)
  std::span<const RevealPiece> problem;
  std::span<const RevealPiece> answers;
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
  eng::DrawAnswerBox(XI2 + 10, YI1, 132, 48, "①②"_sj);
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
constexpr RevealPiece kEquationKind1[] = {
    {false, Spot::kLine, 0, 0, 0, "① x^2{4}x={6}"},
    {false, Spot::kLine, 45, 70, 0, "x^2{4}x", 1},
    {false, Spot::kAfter, 0, 0, 15, "{5}"},
    {false, Spot::kAfter, 0, 0, 0, "={6}", 2},
    {true, Spot::kXJ1, 0, 0, 7, "{5}"},
    {true, Spot::kXJ2, 0, 0, 7, "{5}"},
    {true, Spot::kLine, 88, 70, 0, "(x", 1},
    {false, Spot::kAfter, 0, 0, 15, "{3}"},
    {false, Spot::kAfter, 0, 0, 0, ")^2=", 2},
    {true, Spot::kXJ1, 0, 0, 7, "{3}"},
    {true, Spot::kXJ2, 0, 0, 7, "{2}"},
    {true, Spot::kLine, 88, 70, 0, "x{3}="},
    {true, Spot::kAfter, 0, 0, 7, "@!{2}ﾝ"},
    {true, Spot::kLine, 88, 70, 0, "x="},
    {true, Spot::kAfter, 0, 0, 5, "{1}@!{2}ﾝ"},
};

// ② x^2-2ax+(a^2-r) = 0, solved to a±√r, in the right column.
constexpr RevealPiece kEquationKind2[] = {
    {false, Spot::kLine, 0, 0, 0, "② x^2{4}x{7}=0"},
    {true, Spot::kLine, 45, 70, 0, "x^2{4}x="},
    {true, Spot::kAfter, 0, 0, 3, "{6}"},
    {true, Spot::kLine, 45, 70, 0, "x^2{4}x", 1},
    {false, Spot::kAfter, 0, 0, 15, "{5}"},
    {false, Spot::kAfter, 0, 0, 0, "={6}", 2},
    {true, Spot::kXJ1, 0, 0, 3, "{5}"},
    {true, Spot::kXJ2, 0, 0, 3, "{5}"},
    {true, Spot::kLine, 88, 70, 0, "(x", 1},
    {false, Spot::kAfter, 0, 0, 15, "{3}"},
    {false, Spot::kAfter, 0, 0, 0, ")^2=", 2},
    {true, Spot::kXJ1, 0, 0, 3, "{3}"},
    {true, Spot::kXJ2, 0, 0, 3, "{2}"},
    {true, Spot::kLine, 88, 70, 0, "x{3}="},
    {true, Spot::kAfter, 0, 0, 3, "@!{2}ﾝ"},
    {true, Spot::kLine, 88, 70, 0, "x="},
    {true, Spot::kAfter, 0, 0, 5, "{1}@!{2}ﾝ"},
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
constexpr RevealPiece kIntegerRootsSquare[] = {
    {false, Spot::kLine, 0, 0, 0, " x^2{2}x={6}"},
    {false, Spot::kLine, 45, 70, 0, "x^2{2}x", 1},
    {false, Spot::kAfter, 0, 0, 15, "{3}"},
    {false, Spot::kAfter, 0, 0, 0, "={6}", 2},
    {true, Spot::kXJ1, 0, 0, 3, "{3}"},
    {true, Spot::kXJ2, 0, 0, 3, "{3}"},
};
// From (x+a)^2 = k^2 to the roots k-a and -k-a.
constexpr RevealPiece kIntegerRootsSolve[] = {
    {true, Spot::kLine, 88, 70, 0, "(x", 1},
    {false, Spot::kAfter, 0, 0, 15, "{1}"},
    {false, Spot::kAfter, 0, 0, 0, ")^2=", 2},
    {true, Spot::kXJ1, 0, 0, 3, "{1}"},
    {true, Spot::kXJ2, 0, 0, 3, "{5}"},
    {true, Spot::kLine, 88, 70, 0, "x{1}="},
    {true, Spot::kAfter, 0, 0, 3, "@{4}"},
    {true, Spot::kLine, 45, 70, 0, "x=", 1},
    {false, Spot::kAfter, 0, 0, 15, "{4}{11}"},
    {false, Spot::kAfter, 0, 0, 0, ",x=", 2},
    {true, Spot::kXJ1, 0, 0, 3, "{4}{11}"},
    {true, Spot::kXJ2, 0, 0, 3, "-{4}{11}"},
    {true, Spot::kLine, 81, 70, 0, "x=", 1},
    {false, Spot::kAfter, 0, 0, 15, "{7}"},
    {false, Spot::kAfter, 27, 0, 0, ",x=", 2},
    {true, Spot::kXJ1, 0, 0, 5, "{7}"},
    {true, Spot::kXJ2, 0, 0, 5, "{8}"},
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

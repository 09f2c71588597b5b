// Topic 3, solving (x+m)^2=n: its goal, its step menu, the five-kind square-root
// drill with the area square and its worked example, the integer-roots drill, and
// the worked answers of problem 2.
#include "engine/engine.h"
#include "lessons/first-half/halvane.h"
#include "lessons/first-half/topic3.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

namespace {

constexpr Step kSteps[] = {SquareRootFormDrill, IntegerRootsDrill, SquaredBinomialExercise2Answers};

constexpr Topic kSquaredBinomialTopic = {
    .goal = {"(x+△)^2=○　の形をした2次方程式を解こう。"},
    .menu_line = " ①x=a±√b　②x=a±b　③問2　④終了",
    .steps = kSteps,
};

// The empty blank of a problem, its place kept in XJ1, YJ1 for the reveal.
void OpenBlank(Num x, Num y, Num width, Num height) {
  XJ1 = x;
  YJ1 = y;
  DrawAnswerBox(x, y, width, height, "");
}

// After a key, the kept blank again, now holding the answer.
void RevealBlank(Num width, Num height, const Str& answer) {
  WaitForAnyKey();
  DrawAnswerBox(XJ1, YJ1, width, height, answer);
}

// ---- draws of the square-root drill ----

constexpr Num kNonSquares[] = {2, 3, 5, 6, 7, 10, 11};

// F(1)..F(7): the right sides that are not squares.
void WriteNonSquareTable() {
  for (int i = 0; i < 7; ++i) F_A(i + 1) = kNonSquares[i];
}

// Kinds 1 to 3: n is one of the seven non-squares or one of the seven squares 1..49,
// the two sorts equally likely. F(11)..F(17) hold the roots 1..7.
void DrawRightSide() {
  WriteNonSquareTable();
  for (int k = 1; k <= 7; ++k) F_A(10 + k) = k;
  NO = RandomInt(7, 1);
  F_A(10) = RandomInt(2, 1);
  T_A(2) = F_A(10) == 1 ? F_A(NO) : F_A(10 + NO) * F_A(10 + NO);
}

// After NumbersToTexts: ±√n, or ±k when n is the square k^2.
Str PlusMinusRoot() {
  if (F_A(10) == 1) return "@!" + F_S_A(NO) + markup::kRootEnd;
  return "@" + F_S_A(10 + NO);
}

// T(1): a shift of 1..5, negative when P is 1; never 0.
void DrawShift() {
  T_A(1) = RandomInt(5, 1);
  P = RandomInt(2, 1);
  if (P == 1) T_A(1) = -T_A(1);
}

// Kinds 2 and 3: the binomial x+a in X$(1) and ±√n or ±k in X$(2).
void MakeBinomialProblem() {
  DrawRightSide();
  DrawShift();
  NumbersToTexts();
  X_S_A(2) = PlusMinusRoot();
  if (T_A(1) > 0) T_S_A(1) = "+" + T_S_A(1);
  X_S_A(1) = "x" + T_S_A(1);
}

// Kinds 4 and 5: n a non-square, T(1) = -a, and the answer -a±√n in X$(2).
void MakeSolveForXProblem() {
  WriteNonSquareTable();
  NO = RandomInt(7, 1);
  T_A(2) = F_A(NO);
  DrawShift();
  T_A(3) = -T_A(1);
  NumbersToTexts();
  X_S_A(2) = T_S_A(1) + "@!" + F_S_A(NO) + markup::kRootEnd;
  if (T_A(3) > 0) T_S_A(3) = "+" + T_S_A(3);
  X_S_A(1) = "x" + T_S_A(3);
}

// "(" + binomial + ")^2", the left side of kinds 2 to 5.
Str SquaredBinomial() { return "(" + X_S_A(1) + ")^2"; }

// ---- the five kinds of the square-root drill ----

const char* const kLetters[] = {"x", "y", "M", "N", "P"};

// Kind 1: L^2=n; the blank before =±√n receives the letter.
void LetterSquaredProblem() {
  DrawRightSide();
  NumbersToTexts();
  X_S_A(2) = PlusMinusRoot();
  for (int i = 0; i < 5; ++i) T_S_A(11 + i) = kLetters[i];
  P = RandomInt(5, 11);
  X_S_A(1) = T_S_A(P);

  XI1 = 44;
  YI1 = Y_A(1);
  EraseBox(0, Y_A(1) + 80, 1320, 1300);
  Put(0, XI1, Y_A(1) + 80, "① "_sj + X_S_A(1) + "^2=" + T_S_A(2));
  OpenBlank(XI1 + 88, YI1 + 80, 88, 60);
  Put(0, X + 10, YJ1, "=" + X_S_A(2));
  RevealBlank(88, 60, X_S_A(1));
}

// The square of area n beside the drill, with the brace of its side x+a. It erases
// its own old drawing first; the erase starts right of where kind 1's answer line
// can reach (=±√11 ends near x 370), yet left of the leftmost brace label (x 423), so
// kind 1's last problem stays whole.
constexpr Num kAreaSquareEraseLeft = 420;

void DrawAreaSquare() {
  X_A(31) = 528;
  X_A(32) = X_A(31) + 160;
  Y_A(31) = 90;
  Y_A(32) = Y_A(31) + 160;
  EraseBox(kAreaSquareEraseLeft, Y_A(31), X_A(32) - kAreaSquareEraseLeft, Y_A(32) - Y_A(31));

  X = X_A(31);
  Y = Y_A(31);
  HABA = 160;
  TATE = 160;
  CCC2 = 0;
  CCC3 = 13;
  CCC1 = 5;
  A_S = T_S_A(2);
  DrawTextBoxAt();

  ZX0 = X_A(31);
  ZY0 = Y_A(31);
  ZX1 = ZX0;
  ZY1 = ZY0 + 160;
  HOUKOU = 1;
  TAKASA = 1;
  HABA = 5;
  CCC2 = 3;
  AAA_S = X_S_A(1);
  CCC1 = 5;
  AAAX = -8;  // off the dots: a label ending at the brace's middle runs into them
  DrawDimensionArc();
}

// Kind 2: (x+a)^2=n with its area square; the blank before =±√n receives x+a.
void AreaSquareProblem() {
  MakeBinomialProblem();
  XI1 = 44;
  YI1 = Y_A(1);
  EraseBox(0, Y_A(1) + 80, 1320, 1800);
  Put(0, XI1, Y_A(1) + 80, "② "_sj + SquaredBinomial() + "=" + T_S_A(2));
  OpenBlank(XI1 + 44, YI1 + 80, 176, 60);
  Put(0, X + 10, YJ1, "=" + X_S_A(2));
  DrawAreaSquare();
  RevealBlank(176, 60, X_S_A(1));
}

// Kind 3: (x+a)^2=n; the blank after x+a= receives ±√n.
void RightSideProblem() {
  MakeBinomialProblem();
  XI1 = 44;
  YI1 = Y_A(1);
  EraseBox(0, Y_A(1) + 80, 1320, 1300);
  Put(0, XI1, Y_A(1) + 80, "③ "_sj + SquaredBinomial() + "=" + T_S_A(2));
  Put(0, XI1 + 44, YI1 + 80, X_S_A(1) + "=");
  OpenBlank(XI2 + 10, YI1, 176, 70);
  RevealBlank(176, 70, X_S_A(2));
}

// Kinds 4 and 5 in the right column, once their texts are made: the equation, then
// x= and the blank that receives -a±√n. The block's erase leaves the left column,
// the area square and, for kind 5, kind 4's last problem.
void DrawSolveForX(const Str& equation) {
  YI1 = Y_A(1);
  EraseBox(XI1, Y_A(1) - 10, 1320, 1300);
  Put(0, XI1, Y_A(1), equation);
  Put(0, XI1 + 44, YI1 + 80, "x=");
  OpenBlank(XI2 + 10, YI1, 264, 70);
  RevealBlank(264, 70, X_S_A(2));
}

// Kind 4: (x+a)^2=n.
void SolveSquaredProblem() {
  MakeSolveForXProblem();
  DrawSolveForX("④ "_sj + SquaredBinomial() + "=" + T_S_A(2));
}

// Kind 5: the same equation written (x+a)^2-n=0.
void SolveEqualsZeroProblem() {
  MakeSolveForXProblem();
  DrawSolveForX("⑤ "_sj + SquaredBinomial() + "-" + T_S_A(2) + "=0");
}

// Example 6, at the top of the right column.
constexpr Piece kExample6[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 30, .text = "⑥ 次の方程式を解きなさい。"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 90, .text = "(x+2)^2-11=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 836, .y = 150, .text = "(x+2)^2=11"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 836, .y = 210, .text = "x+2=@!11ﾝ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 836, .y = 270, .text = "x=-2@!11ﾝ"},
};

// ---- the integer-roots drill ----

// One problem (x-d)^2=k^2, solved in four lines with nine key presses. The gap of 44
// after the first left side of the second line takes k, the gap of 132 after the first
// x= of the third line takes k followed by the signed d.
void IntegerRootsProblem() {
  for (int k = 1; k <= 7; ++k) F_A(k) = k;
  NO = RandomInt(7, 1);
  T_A(2) = F_A(NO) * F_A(NO);
  T_A(12) = F_A(NO);
  T_A(1) = RandomInt(5, 1);
  P = RandomInt(2, 1);
  if (P == 1) T_A(1) = -T_A(1);
  T_A(3) = -T_A(1);
  T_A(4) = T_A(1) - F_A(NO);
  T_A(5) = T_A(1) + F_A(NO);
  NumbersToTexts();
  if (T_A(3) > 0) T_S_A(3) = "+" + T_S_A(3);
  X_S_A(1) = "x" + T_S_A(3);

  XI1 = 44;
  YI1 = Y_A(1);
  EraseBox(0, YI1 + 80, 1760, 1800);
  Put(0, XI1, YI1 + 80, "⑦ "_sj + SquaredBinomial() + "=" + T_S_A(2));
  const Num line_x = XI1 + 88;

  Put(0, line_x, YI1 + 70, X_S_A(1) + "=");
  WaitForAnyKey();
  Put(3, XI2, YI1, "@" + T_S_A(12));

  WaitForAnyKey();
  Put(0, line_x, YI1 + 70, X_S_A(1) + "=");
  XJ1 = X;
  Put(0, XI2 + 44, YI1, "," + X_S_A(1) + "=");
  XJ2 = X;
  WaitForAnyKey();
  Put(3, XJ1, YI1, T_S_A(12));
  WaitForAnyKey();
  Put(3, XJ2, YI1, "-" + T_S_A(12));

  // From here d follows k as a term: 4+3, 5-2.
  if (T_A(1) > 0) T_S_A(1) = "+" + T_S_A(1);
  WaitForAnyKey();
  Put(0, line_x, YI1 + 70, "x=");
  XJ1 = X;
  Put(0, XI2 + 132, YI1, ",x=");
  XJ2 = X;
  WaitForAnyKey();
  Put(3, XJ1, YI1, T_S_A(12) + T_S_A(1));
  WaitForAnyKey();
  Put(3, XJ2, YI1, "-" + T_S_A(12) + T_S_A(1));

  WaitForAnyKey();
  Put(5, line_x, YI1 + 70, "x=" + T_S_A(5) + ",");
  WaitForAnyKey();
  Put(5, XI2, YI1, "x=" + T_S_A(4));
}

// Example 8 in the right column, then the textbook exercise.
constexpr Piece kExample8[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 110, .text = "⑧ (x+2)^2-64=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 748, .y = 180, .text = "(x+2)^2=64"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 748, .y = 250, .text = "x+2=@8"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 748, .y = 320, .text = "x+2=8,x+2=-8"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 748, .y = 390, .text = "x=8-2,x=-8-2"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 748, .y = 460, .text = "x=6,x=-10"},
    {.key = true, .colour = 6, .at = At::kPlace, .x = 44, .y = 570, .text = "教科書P75 問2　をしなさい。"},
};

// ---- the answers of problem 2 ----

// Two columns: problem numbers at XI0 (30, then 600), solution lines at XI1 = XI0+81.
constexpr Piece kExercise2LeftColumn[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 111, .y = 20, .text = "問2 解答"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 30, .y = 80, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "(x+2)^2=49"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 111, .y = 140, .text = "x+2=@7"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 111, .y = 200, .text = "x+2=7,x+2=-7"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 111, .y = 255, .text = "x=7-2,x=-7-2"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 111, .y = 310, .text = "x=5,x=-9"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 30, .y = 380, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "(x+7)^2-6=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 111, .y = 435, .text = "(x+7)^2=6"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 111, .y = 490, .text = "x+7=@!6ﾝ"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 111, .y = 550, .text = "x=-7@!6ﾝ"},
};

constexpr Piece kExercise2RightColumn[] = {
    {.key = true, .colour = 3, .at = At::kPlace, .x = 600, .y = 20, .text = "(3)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "(x-5)^2-4=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 80, .text = "(x-5)^2=4"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 140, .text = "x-5=@2"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 195, .text = "x-5=2,x-5=-2"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 250, .text = "x=2+5,x=-2+5"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 681, .y = 305, .text = "x=7,x=3"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 600, .y = 365, .text = "(4)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "(x+6)^2=18"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 420, .text = "x+6=@!18ﾝ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 681, .y = 475, .text = "x+6=@3!2ﾝ"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 681, .y = 535, .text = "x=-6@3!2ﾝ"},
};

}  // namespace

void SquaredBinomialTopic() { RunTopic(kSquaredBinomialTopic); }

void SquareRootFormDrill() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  // The step's width stays in force after it, for every later border too.
  FE_S_SETDRAWWIDTH(5);
  Put(0, XI1, YI1, "課1 次の"_sj);
  DrawAnswerBox(XI2 + 10, YI1, 66, 44, "");
  Put(0, X + 10, YI1, "をいいなさい。"_sj);
  Y_A(1) = 30;

  RunDrill(LetterSquaredProblem);
  XI1 = 44;
  Y_A(1) = YI1 + 20;
  RunDrill(AreaSquareProblem);
  XI1 = 44;
  Y_A(1) = YI1 + 20;
  RunDrill(RightSideProblem);
  XI1 = 462;
  Y_A(1) = YI1 - 240;
  RunDrill(SolveSquaredProblem);
  XI1 = 462;
  Y_A(1) = YI1 + 80;
  RunDrill(SolveEqualsZeroProblem);

  XI1 = 748;
  YI1 = 30;
  DrawPieces(kExample6);
}

void IntegerRootsDrill() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  Put(0, XI1, YI1, "課2 次の方程式を解きなさい。"_sj);
  Y_A(1) = 30;
  RunDrill(IntegerRootsProblem);
  XI1 = 748;
  YI1 = 30;
  DrawPieces(kExample8);
}

void SquaredBinomialExercise2Answers() {
  EraseBox(0, 0, 1320, 1800);
  XI0 = 30;
  XI1 = 111;
  YI1 = 20;
  DrawPieces(kExercise2LeftColumn);
  XI0 = 600;
  XI1 = 681;
  YI1 = 20;
  DrawPieces(kExercise2RightColumn);
}

}  // namespace halvane

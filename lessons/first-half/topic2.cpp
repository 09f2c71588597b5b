// Topic 2, solving with square roots: the topic's entry, goal and step menu, its three
// random drills (ax^2=b and ax^2-b=0, a√b, fractions) and the answers of exercise 1.
#include <span>

#include "engine/engine.h"
#include "lessons/first-half/halvane.h"
#include "lessons/first-half/topic2.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

namespace {

constexpr Step kSteps[] = {
    PureQuadraticDrill,
    RadicalSimplifyDrill,
    FractionRootDrill,
    SquareRootMethodExercise1Answers,
};

constexpr Topic kTopic = {
    .goal = {"平方根の考えを使って、２次方程式を解こう。"},
    .menu_line = " ①ax^2-b=0　②a√b　③分数　④問1　⑤終了",
    .steps = kSteps,
};

// The row of a drill's table for the next problem. MAESU, shared by every drill of
// the topic and never reset, keeps the last row drawn; a draw equal to it takes the
// kind's fallback row instead and leaves MAESU as it was.
void DrawRow(Num rows, Num fallback) {
  NO = RandomInt(rows, 1);
  if (NO == MAESU) {
    NO = fallback;
  } else {
    MAESU = NO;
  }
}

void LoadValueTable(std::span<const Num> values) {
  for (std::size_t i = 0; i < values.size(); ++i) F_A(static_cast<Num>(i + 1)) = values[i];
}

// The answer blank 10 after "x=", then, one key later, the answer in it.
void RevealAnswerInBlank(const Str& answer, Num height) {
  XJ1 = XI2 + 10;
  YJ1 = YI1;
  DrawAnswerBox(XJ1, YJ1, 176, height, ""_sj);
  WaitForAnyKey();
  DrawAnswerBox(XJ1, YJ1, 176, height, answer);
}

// A drill step's page: erased, the heading at (x, 30), and the first kind's block
// placed from the heading's line.
void StartDrillPage(Num x, const Str& heading) {
  ErasePage();
  XI1 = x;
  YI1 = 30;
  Put(0, x, 30, heading);
  Y_A(1) = 30;
}

// ---- ① ax^2=b and ax^2-b=0 ------------------------------------------------------

// Kind ①: x^2=n beside a square of area n. Rows 1-10 the equation, 11-20 the answer,
// 21-30 the area.
struct SquareAreaRow {
  const char* equation;
  const char* answer;
  const char* area;
};
constexpr SquareAreaRow kSquareAreaRows[] = {
    {"x^2=2", "@!2ﾝ", "2"},   {"x^2=3", "@!3ﾝ", "3"},    {"x^2=5", "@!5ﾝ", "5"},
    {"x^2=6", "@!6ﾝ", "6"},   {"x^2=10", "@!10ﾝ", "10"}, {"x^2=4", "@2", "4"},
    {"x^2=9", "@3", "9"},     {"x^2=16", "@4", "16"},    {"x^2=100", "@10", "100"},
    {"x^2=121", "@11", "121"},
};

void SquareAreaPass() {
  for (int i = 1; i <= 10; ++i) {
    const SquareAreaRow& row = kSquareAreaRows[i - 1];
    T_S_A(i) = ToCp932(row.equation);
    T_S_A(10 + i) = ToCp932(row.answer);
    T_S_A(20 + i) = ToCp932(row.area);
  }
  DrawRow(10, 3);
  XI1 = 44;
  YI1 = Y_A(1);
  EraseBox(0, YI1 + 80, 1320, 1300);

  // The square is the same size for every n; only its label says the area.
  X = XI1 + 616;
  Y = YI1 + 60;
  HABA = 160;
  TATE = 160;
  CCC2 = 0;
  CCC3 = 13;
  CCC1 = 5;
  A_S = T_S_A(20 + NO);
  DrawTextBoxAt();
  ZX0 = XI1 + 616;
  ZY0 = YI1 + 60;
  ZX1 = XI1 + 616;
  ZY1 = YI1 + 220;
  TAKASA = 1;
  HOUKOU = 1;
  HABA = 6;
  CCC2 = 3;
  AAA_S = "x"_sj;
  CCC1 = 5;
  AAAX = -10;
  DrawDimensionArc();

  Put(0, XI1, YI1 + 80, "① "_sj + T_S_A(NO));
  Put(0, XI1 + 132, YI1 + 80, "x="_sj);
  RevealAnswerInBlank(T_S_A(10 + NO), 70);
}

// Kinds ② to ⑤: ax^2=b or ax^2-b=0 with whole roots (the table holds the root) or
// roots that stay under the root sign (the table holds x^2).
constexpr Num kWholeRoots[] = {2, 3, 5, 6, 1, 10, 4};
constexpr Num kRadicands[] = {2, 3, 5, 6, 7, 10, 11, 13, 14, 15};

struct PureQuadraticKind {
  const char* label;
  bool whole_roots;
  bool equals_zero;   // ax^2-b=0 rather than ax^2=b
  bool first_column;  // ② and ③ at x 44 under the problem before; ④ and ⑤ in the second column
};
constexpr PureQuadraticKind kKind2 = {"② ", true, false, true};
constexpr PureQuadraticKind kKind3 = {"③ ", false, false, true};
constexpr PureQuadraticKind kKind4 = {"④ ", true, true, false};
constexpr PureQuadraticKind kKind5 = {"⑤ ", false, true, false};

void PureQuadraticPass(const PureQuadraticKind& kind) {
  if (kind.whole_roots) {
    LoadValueTable(kWholeRoots);
    DrawRow(7, 1);
    T_A(1) = RandomInt(5, 2);
    T_A(2) = T_A(1) * F_A(NO) * F_A(NO);
  } else {
    LoadValueTable(kRadicands);
    DrawRow(10, 3);
    T_A(1) = RandomInt(9, 2);
    T_A(2) = T_A(1) * F_A(NO);
  }
  NumbersToTexts();
  X_S_A(1) = T_S_A(1) + "x^2"_sj;
  X_S_A(2) = kind.whole_roots ? "@"_sj + F_S_A(NO) : "@!"_sj + F_S_A(NO) + "ﾝ"_sj;

  YI1 = Y_A(1);
  Num problem_y = YI1;
  if (kind.first_column) {
    XI1 = 44;
    problem_y = YI1 + 80;
    EraseBox(0, problem_y, 1320, 1300);
  } else {
    EraseBox(XI1, YI1 - 10, 1320, 1300);
  }
  const Str right = kind.equals_zero ? "-"_sj + T_S_A(2) + "=0"_sj : "="_sj + T_S_A(2);
  Put(0, XI1, problem_y, ToCp932(kind.label) + X_S_A(1) + right);
  Put(0, XI1 + 132, problem_y + 80, "x="_sj);
  RevealAnswerInBlank(X_S_A(2), kind.whole_roots ? 60 : 70);
}

constexpr Piece kPureQuadraticExample[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 880, .y = 30, .text = "⑥ 3x^2-18=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 968, .y = 90, .text = "3x^2=18"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 968, .y = 150, .text = " x^2=6"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 968, .y = 210, .text = "  x=@!6ﾝ"},
};

// ---- ② a√b -------------------------------------------------------------------------

struct RadicalKind {
  const char* label;
  bool with_coefficient;  // cx^2 rather than x^2
  bool equals_zero;
};
constexpr RadicalKind kKind7 = {"⑦ ", false, false};
constexpr RadicalKind kKind8 = {"⑧ ", true, false};
constexpr RadicalKind kKind9 = {"⑨ ", true, true};

void RadicalSimplifyPass(const RadicalKind& kind) {
  LoadValueTable(kRadicands);
  if (!kind.with_coefficient) {
    DrawRow(4, 1);
    T_A(1) = RandomInt(4, 2);
    T_A(2) = T_A(1) * T_A(1) * F_A(NO);
  } else {
    DrawRow(3, 1);
    T_A(1) = RandomInt(3, 2);
    T_A(3) = RandomInt(3, 2);
    T_A(2) = T_A(3) * T_A(1) * T_A(1) * F_A(NO);
  }
  NumbersToTexts();
  X_S_A(1) = "x^2"_sj;
  X_S_A(2) = "@"_sj + T_S_A(1) + "!"_sj + F_S_A(NO) + "ﾝ"_sj;

  XI1 = 44;
  YI1 = Y_A(1);
  EraseBox(0, Y_A(1) + 80, 1320, 1300);
  Str problem = ToCp932(kind.label);
  if (kind.with_coefficient) problem += T_S_A(3);
  problem += X_S_A(1);
  problem += kind.equals_zero ? "-"_sj + T_S_A(2) + "=0"_sj : "="_sj + T_S_A(2);
  Put(0, XI1, Y_A(1) + 80, problem);
  Put(0, XI1 + 132, YI1 + 80, "x="_sj);
  RevealAnswerInBlank(X_S_A(2), 70);
}

constexpr Piece kRadicalExample[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 572, .y = 110, .text = "⑩ 2x^2-16=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 170, .text = "2x^2=16"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 230, .text = " x^2=8"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 660, .y = 290, .text = "  x=@!8ﾝ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 660, .y = 350, .text = "  x=@2!2ﾝ"},
};

// ---- ③ fractions -------------------------------------------------------------------

// Only the first four numerators are ever drawn.
constexpr Num kNumerators[] = {2, 3, 5, 7, 11, 10, 11, 13, 14, 15};

struct FractionKind {
  const char* label;
  bool equals_zero;
  Num erase_height;
};
constexpr FractionKind kKind11 = {"⑪ ", false, 1500};
constexpr FractionKind kKind12 = {"⑫ ", true, 1300};

void FractionRootPass(const FractionKind& kind) {
  LoadValueTable(kNumerators);
  DrawRow(4, 1);
  // n is never m, so that √m/n does not reduce to a whole number.
  T_A(1) = RandomInt(4, 2);
  if (T_A(1) == F_A(NO)) T_A(1) = T_A(1) + 1;
  T_A(2) = T_A(1) * T_A(1);
  NumbersToTexts();
  X_S_A(1) = "x^2"_sj;
  X_S_A(2) = "@ﾀ!"_sj + F_S_A(NO) + "ﾝ/"_sj + T_S_A(1) + "ﾀ"_sj;

  XI1 = 44;
  YI1 = Y_A(1);
  EraseBox(0, Y_A(1) + 50, 1320, kind.erase_height);
  const Str fraction = "ﾀ"_sj + F_S_A(NO) + "/"_sj + T_S_A(2) + "ﾀ"_sj;
  Str problem = ToCp932(kind.label) + X_S_A(1);
  problem += kind.equals_zero ? "-"_sj + fraction + "=0"_sj : "="_sj + fraction;
  Put(0, XI1, Y_A(1) + 80, problem);
  Put(0, XI1 + 88, YI1 + 100, "x="_sj);
  RevealAnswerInBlank(X_S_A(2), 94);  // 94: the denominator 4 units clear of the frame
}

// ---- ④ the answers of exercise 1 ---------------------------------------------------

constexpr Piece kExercise1Answers[] = {
    {.key = false, .colour = 7, .at = At::kPlace, .x = 84, .y = 20, .text = "問1 解答"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 30, .y = 80, .text = "(1)x^2-36=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 84, .y = 140, .text = "x^2=36"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 84, .y = 200, .text = "x=@6"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 30, .y = 260, .text = "(2)x^2-6=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 84, .y = 320, .text = "x^2=6"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 84, .y = 380, .text = "x=@!6ﾝ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 400, .y = 20, .text = "(3)2x^2-40=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 454, .y = 80, .text = "2x^2=40"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 454, .y = 140, .text = "x^2=20"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 454, .y = 200, .text = "x=@!20ﾝ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 454, .y = 260, .text = " =@2!5ﾝ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 400, .y = 340, .text = "(4)5x^2-80=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 454, .y = 400, .text = "5x^2=80"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 454, .y = 460, .text = "x^2=16"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 454, .y = 520, .text = "x=@4"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 800, .y = 20, .text = "(5)4x^2-3=0"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 854, .y = 80, .text = "4x^2=3"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 854, .y = 160, .text = "x^2=ﾀ3/4ﾀ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 854, .y = 260, .text = "x=@ﾀ!3ﾝ/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 800, .y = 340, .text = "(6)25x^2=7"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 854, .y = 420, .text = "x^2=ﾀ7/25ﾀ"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 854, .y = 520, .text = "x=@ﾀ!7ﾝ/5ﾀ"},
};

}  // namespace

void SquareRootMethodTopic() { RunTopic(kTopic); }

void PureQuadraticDrill() {
  StartDrillPage(40, "課1 次の方程式を解きなさい。"_sj);
  // Left set for the steps after this one: later boxes are drawn with it.
  FE_S_SETDRAWWIDTH(5);

  // Each kind keeps its last problem on the page and places the next one.
  RunDrill(SquareAreaPass);
  XI1 = 44;
  Y_A(1) = YI1 + 20;
  RunDrill([] { PureQuadraticPass(kKind2); });
  XI1 = 44;
  Y_A(1) = YI1 + 20;
  RunDrill([] { PureQuadraticPass(kKind3); });
  XI1 = 528;
  Y_A(1) = YI1 - 240;
  RunDrill([] { PureQuadraticPass(kKind4); });
  XI1 = 528;
  Y_A(1) = YI1 + 80;
  RunDrill([] { PureQuadraticPass(kKind5); });
  XI1 = 968;
  YI1 = 30;
  DrawPieces(kPureQuadraticExample);
}

void RadicalSimplifyDrill() {
  StartDrillPage(44, "課2 次の方程式を解きなさい。"_sj);
  for (const RadicalKind* kind : {&kKind7, &kKind8, &kKind9}) {
    RunDrill([kind] { RadicalSimplifyPass(*kind); });
    XI1 = 44;
    Y_A(1) = YI1 + 20;
  }
  XI1 = 660;
  YI1 = 30;
  DrawPieces(kRadicalExample);
}

void FractionRootDrill() {
  StartDrillPage(44, "課3 次の方程式を解きなさい。"_sj);
  RunDrill([] { FractionRootPass(kKind11); });
  XI1 = 44;
  Y_A(1) = YI1 + 60;
  RunDrill([] { FractionRootPass(kKind12); });
  WaitForAnyKey();
  Put(0, 572, 390, "教科書P74 問1をしなさい。"_sj);
}

void SquareRootMethodExercise1Answers() {
  EraseBox(0, 0, 1320, 1800);
  XI0 = 30;
  XI1 = 84;
  YI1 = 20;
  DrawPieces(kExercise1Answers);
}

}  // namespace halvane

// The drills of topic 5's first part: a, b and c into boxes and a formula skeleton
// (step ③), the substituted formula with blanks in two alternating layouts (step ④),
// and whole problems solved by the formula (step ⑤).
#include "lessons/first-half/topic5.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

namespace {

// "課N " with an empty box on its line, then the task: the heading of steps ③ and ④.
void DrawFillInTaskLine(const Str& heading) {
  XI1 = 132;
  YI1 = 30;
  Put(0, XI1 - 88, YI1, heading);
  DrawAnswerBox(X, Y, 80, 36, "");
  XI2 = X;
  YI1 = Y;
  Put(0, XI2, YI1, "に当てはまる数をいいなさい。"_sj);
}

// The comma of ",b=" and ",c=" has its ink at the left of its cell: a box reaching to
// where the comma stands framed them together, so each coefficient's box stops this
// many units short of the place where the line goes on.
constexpr Num kRoomForComma = 10;

// Box i of the coefficients, `width` units of the line from X(i), Y(i), holding `text`.
void CoefficientBox(int i, Num width, const Str& text) {
  DrawAnswerBoxAt(X_A(i), Y_A(i), width - kRoomForComma, 50, text);
  X = X_A(i) + width;
}

// "a=", "b=" and "c=" at (XI1, YI1 + 70), each followed by a box of the given width
// holding its label; the boxes' places are kept in X(1..3), Y(1..3).
void DrawCoefficientBoxes(Num width, const char* const (&labels)[3]) {
  static const char* const kNames[3] = {"a=", ",b=", ",c="};
  Put(0, XI1, YI1 + 70, ToCp932(kNames[0]));
  for (int i = 1; i <= 3; ++i) {
    if (i > 1) Put(0, XI2, YI1, ToCp932(kNames[i - 1]));
    X_A(i) = X;
    Y_A(i) = Y;
    CoefficientBox(i, width, ToCp932(labels[i - 1]));
    XI2 = X;
    YI1 = Y;
  }
}

// A key before each, then a, b and c into the boxes that DrawCoefficientBoxes left.
void RevealCoefficientBoxes(Num width) {
  for (int i = 1; i <= 3; ++i) {
    WaitForAnyKey();
    CoefficientBox(i, width, F_S_A(i));
  }
}

// A fraction bar drawn by hand, as the formula drawer draws its own.
void DrawFractionBar(Num x1, Num x2, Num y) {
  FE_S_SETDRAWWIDTH(4);
  S_PsLINE(x1, y, 0, x2, y, 0, 0);
  FE_S_SETDRAWWIDTH(3);
}

// A root's bar carried on by hand over boxes, in the width the formula drawer gives it.
// The width is a fixed value, set before and after, not one read and given back.
void DrawRootBar(Num x1, Num x2, Num y) {
  FE_S_SETDRAWWIDTH(3);
  S_PsLINE(x1, y, 0, x2, y, 0, 0);
  FE_S_SETDRAWWIDTH(3);
}

// The blanks of the formula stand between its bars: a blank's frame (pen width 1)
// keeps 4 units clear of the root's bar over it (pen 3) and of the fraction bar under
// or over it (pen 4), and what it holds keeps 4 units clear of the frame. Circled
// numbers and bracketed values are 45 to 47 units tall at the normal size, more than
// the 57 units between a root's bar at YI1 - 36 and the fraction bar at YI1 + 25 leave
// them with that room: there they are drawn at the size of a fraction's parts (29 to
// 31 units tall). The places of the formula stay: each blank keeps its width, and its
// frame is an answer box set on the formula's line (its own line within a few units of
// the line of the glyphs beside it), so those glyphs keep their advances beside it.
enum class BlankText { kPartSize, kNormalSize };
// Frame tops: in the numerator's row, under a root's bar at YI1 - 36 and over the
// fraction bar at YI1 + 25 (from the line of "x=", YI1); under the fraction bar, from
// the line of "2*" beside it; layout 2's radicand under its taller root's bar at
// YI1 - 44, with room for its value's brackets at the normal size.
constexpr Num kNumeratorBlankTop = -29.5f, kDenominatorBlankTop = -4, kRadicandBlankTop = -37.5f;
constexpr Num kBlankHeight = 47.5f, kRadicandBlankHeight = 55.5f;

// A blank of the formula at x, its frame from row `top`, `width` by `height`, holding
// `text` centred in it. Leaves X at the blank's right edge; the pen width in force is
// given back.
void FormulaBox(Num x, Num top, Num width, Num height, const Str& text, BlankText size) {
  const Num pen = FE_S_GETDRAWWIDTH();
  FE_S_SETDRAWWIDTH(1);
  // An answer box on its line frames the rows [line - rise, line + height - rise].
  const Num rise = S_PnFInt((height - 44) / 2);
  DrawAnswerBox(x, top + rise, width, height, ""_sj);
  BUN = size == BlankText::kPartSize ? 1 : 0;
  A_S = text;
  MeasureMathText();
  // The ink of these glyphs stands about 16 (part size) or 23 (normal) units under
  // the line they are drawn on, halfway down their height.
  const Num half_ink = size == BlankText::kPartSize ? 16 : 23;
  CCC1 = 5;
  X = x + (width - LLT) / 2;
  Y = top + height / 2 - half_ink;
  AA_S = text;
  DrawMathText();
  BUN = 0;
  FE_S_SETDRAWWIDTH(pen);
  X = x + width;
}

// A blank of the numerator's row (kept in X(i), Y(i)) at x, holding its circled number.
void NumeratorBlank(int i, Num x, const char* circled) {
  X_A(i) = x;
  Y_A(i) = YI1 + kNumeratorBlankTop;
  FormulaBox(X_A(i), Y_A(i), 120, kBlankHeight, ToCp932(circled), BlankText::kPartSize);
}

// The blank of "2*①" under the fraction bar (kept in X(4), Y(4)), right after the "2*"
// just put on its line.
void DenominatorBlank() {
  X_A(4) = X;
  Y_A(4) = Y + kDenominatorBlankTop;
  FormulaBox(X_A(4), Y_A(4), 120, kBlankHeight, "①"_sj, BlankText::kPartSize);
}

// Blank i (4 to 8, all 120 wide and of the part size) filled with its value.
void FillBlank(int i, const Str& value) {
  FormulaBox(X_A(i), Y_A(i), 120, kBlankHeight, value, BlankText::kPartSize);
}

// A text at (x, y) that leaves the line (XI2, YI1) as it was.
void PutAside(Num colour, Num x, Num y, const Str& text) {
  CCC1 = colour;
  X = x;
  Y = y;
  AA_S = text;
  DrawMathText();
}

void FillInCoefficientsQuestion1() {
  RunDrill([] {
    MakeFormulaProblem();
    XI1 = 88;
    YI1 = 30;
    EraseBox(0, YI1 + 50, 704, 1500);
    Put(3, XI1 - 44, YI1 + 75, "(1)"_sj + EquationText());
    DrawCoefficientBoxes(88, {"①", "②", "③"});
    XJ1 = X_A(1);
    XJ2 = X_A(2);
    XJ3 = X_A(3);
    YJ1 = Y_A(1);
    RevealCoefficientBoxes(88);
  });
}

// "x=" at (XI1, y), then the numerator's "-" and box ② (kept in X(5), Y(5)) 32 above
// its line; the numerator starts where "x=" ends, as does the bar (XJ1). Leaves XI2 at
// the box's right edge and YI1 = y.
void DrawMinusBlank(Num y) {
  Put(0, XI1, y, "x="_sj);
  XJ1 = X;
  PutAside(0, XI2, YI1 - 32, "-"_sj);
  NumeratorBlank(5, X, "②");
  XI2 = X;
}

// The skeleton x = (-② ± √(③^2-4*④*⑤)) / (2*①) on the line of "x=" at YI1.
void DrawFormulaSkeleton() {
  DrawMinusBlank(YI1 + 100);
  // "@! ﾝ" takes 27 + 28 + 27: box ③ overlaps the last 10 units of its blank.
  XJ4 = X + 72;
  PutAside(0, X, YI1 - 32, "@! ﾝ"_sj);
  NumeratorBlank(6, XJ4, "③");
  XJ2 = X;
  // The raised "2" has its ink at the left of its cell: two units of room keep it off
  // the box's frame.
  PutAside(0, XJ2 + 2, YI1 - 32, "^2-4*"_sj);
  NumeratorBlank(7, X, "④");
  PutAside(0, X, YI1 - 32, "*"_sj);
  NumeratorBlank(8, X, "⑤");
  XJ3 = X;
  // The root's bar over the boxes, at the height of the bar over the blank.
  DrawRootBar(XJ4, XJ3, YI1 - 36);
  DrawFractionBar(XJ1, XJ3, YI1 + 25);
  Put(0, XJ2 - 44, YI1 + 38, "2*"_sj);
  DenominatorBlank();
}

void FillInCoefficientsQuestion2() {
  RunDrill([] {
    MakeFormulaProblem();
    XI1 = 88;
    YI1 = 300;
    EraseBox(0, YI1 - 10, 1760, 1500);
    Put(3, XI1 - 44, YI1, "(2)"_sj + EquationText());
    DrawCoefficientBoxes(80, {"ｱ", "ｲ", "ｳ"});
    DrawFormulaSkeleton();
    RevealCoefficientBoxes(80);
    // The formula boxes are filled in the order of their numbers: ① under the bar first.
    const Str answers[] = {T_S_A(4), T_S_A(5), T_S_A(5), T_S_A(4), T_S_A(6)};
    for (int i = 4; i <= 8; ++i) {
      WaitForAnyKey();
      FillBlank(i, answers[i - 4]);
    }
  });
}

}  // namespace

void FillInCoefficientsDrill() {
  EraseBox(0, 0, 1760, 1500);
  XI1 = 748;
  YI1 = 30;
  Put(3, XI1 + 88, YI1, "＜解の公式＞"_sj);
  Put(7, XI1 + 22, YI1 + 60, "ax^2+bx+c=0"_sj);
  Put(5, XI1 + 22, YI1 + 100, "x=ﾀ-b@!b^2-4acﾝ/2aﾀ"_sj);
  DrawFillInTaskLine("課1 "_sj);
  FillInCoefficientsQuestion1();
  FillInCoefficientsQuestion2();
}

// Layout 1: x = (-② ± √(b^2-4ac)) / (2*①), b, a and c of the radicand written out.
void DrawBlanksForMinusBAndTwoA() {
  // Each piece of the numerator continues where the one before it ended, so the
  // numerator stands over the bar that starts at the end of "x=".
  DrawMinusBlank(YI1 + 150);
  XJ2 = XI2 + 88;
  PutAside(0, XI2, YI1 - 32, "@!" + T_S_A(5) + "^2-4*" + T_S_A(4) + "*" + T_S_A(6) + "ﾝ"_sj);
  XJ3 = X;
  DrawFractionBar(XJ1, XJ3, YI1 + 25);
  Put(0, XJ2, YI1 + 38, "2*"_sj);
  DenominatorBlank();
}

void RevealBlanksForMinusBAndTwoA() {
  WaitForAnyKey();
  FillBlank(4, T_S_A(4));
  WaitForAnyKey();
  FillBlank(5, T_S_A(5));
}

// Layout 2: x = (-b ± √①) / (2*a), -b and 2a written out.
void DrawBlankForRadicand() {
  Put(0, XI1, YI1 + 150, "x="_sj);
  XJ1 = X;
  PutAside(0, XI2, YI1 - 32, "-" + T_S_A(5));
  XI2 = X;
  PutAside(0, XI2, YI1 - 40, "@! ﾝ"_sj);
  XJ2 = X;
  X_A(6) = XJ2 - 28;
  Y_A(6) = YI1 + kRadicandBlankTop;
  FormulaBox(X_A(6), Y_A(6), 400, kRadicandBlankHeight, "①"_sj, BlankText::kPartSize);
  XJ3 = X;
  // The root's bar carried on over the box.
  DrawRootBar(XJ2, XJ3, YI1 - 44);
  DrawFractionBar(XJ1, XJ3, YI1 + 25);
  Put(0, XJ2 + 88, YI1 + 38, "2*" + T_S_A(4));
}

void RevealBlankForRadicand() {
  WaitForAnyKey();
  FormulaBox(X_A(6), Y_A(6), 400, kRadicandBlankHeight, T_S_A(5) + "^2-4*" + T_S_A(4) + "*" + T_S_A(6),
             BlankText::kNormalSize);
}

void FillInFormulaBlanksDrill() {
  EraseBox(0, 0, 1760, 1500);
  DrawFillInTaskLine("課2 "_sj);
  // Every entry starts again with layout 1.
  NO1 = 0;
  RunDrill([] {
    NO1 = NO1 == 1 ? 2 : 1;
    MakeFormulaProblem();
    XI1 = 88;
    YI1 = 100;
    EraseBox(0, YI1 - 10, 1760, 1500);
    Put(3, XI1 - 44, YI1, "(1)"_sj + EquationText());
    DrawCoefficientBoxes(80, {"ｱ", "ｲ", "ｳ"});
    if (NO1 == 1) {
      DrawBlanksForMinusBAndTwoA();
    } else {
      DrawBlankForRadicand();
    }
    RevealCoefficientBoxes(80);
    if (NO1 == 1) {
      RevealBlanksForMinusBAndTwoA();
    } else {
      RevealBlankForRadicand();
    }
  });
}

void SolveByFormulaDrill() {
  EraseBox(0, 0, 1760, 1500);
  XI1 = 132;
  YI1 = 30;
  Put(0, XI1 - 88, YI1, "課3 次の方程式を解きなさい。"_sj);
  RunDrill([] {
    DrawFormulaProblem(SolveProblemTable);
    SimplifyDiscriminant();
    NumbersToTexts();
    FormatEquationCoefficients();
    RevealFormulaSubstitution(RevealVariant::kSolve);
    const Str result = "=ﾀ"_sj + T_S_A(8) + "@!" + T_S_A(11) + "ﾝ/"_sj + T_S_A(7) + "ﾀ"_sj;
    if (T_A(12) == 1) {
      Put(5, XI1, YI1 + 100, result);
    } else {
      Put(0, XI1, YI1 + 100, result);
      WaitForAnyKey();
      Put(5, XI1, YI1 + 100,
          "=ﾀ"_sj + T_S_A(8) + "@" + T_S_A(12) + "!" + T_S_A(13) + "ﾝ/"_sj + T_S_A(7) + "ﾀ"_sj);
    }
  });
  Put(3, 704, 510, "教科書P79"_sj);
  Put(3, 704, 570, "問１,問2　をしなさい。"_sj);
}

}  // namespace halvane

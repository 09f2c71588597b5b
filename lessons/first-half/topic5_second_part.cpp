// Steps ⑥ to ⑪ of topic 5: the drills that simplify the roots found by the formula
// (a common divisor taken out, step ⑧; rational roots reduced, step ⑩) and the worked
// answers of the textbook's exercises 1 to 4.
#include "lessons/first-half/topic5.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

namespace {

// The heading of a whole-formula drill at (44, 30), on a fresh page.
void ShowFormulaDrillHeading(const Str& heading) {
  // Clears the whole 1760 by 1500 box first, so no earlier page stays under the heading.
  EraseBox(0, 0, 1760, 1500);
  // XI1 and YI1 are shared positions that later Put calls read. They stay at 132 and 30 until
  // RevealFormulaSubstitution sets them to 88 and 100 for the first problem.
  XI1 = 132;
  YI1 = 30;
  Put(0, XI1 - 88, YI1, heading);
}

// The greatest common divisor of |ds| and |db| as ReduceFraction leaves it in X3.
// Every divisor handed over here is at least 2, so X3 is always written.
Num CommonDivisor(Num ds, Num db) {
  // Magnitudes go in because -b is negative whenever b is positive (row {1, 6, 7} gives -6), so
  // the divisor is found from positive values only.
  DB = Abs(db);
  DS = Abs(ds);
  // Only X3 is read back. Whatever ReduceFraction leaves in DB and DS is overwritten by the next
  // call before it is used.
  ReduceFraction();
  return X3;
}

}  // namespace

// Solves each problem of ReduceProblemTable as (-b ± k√m)/2a, then divides it through by the
// common divisor g of 2a, b and k. After the drill, the textbook exercise is set below the last
// working.
void ReduceRootsDrill() {
  ShowFormulaDrillHeading("課4 次の方程式を解きなさい。"_sj);
  RunDrill([] {
    DrawFormulaProblem(ReduceProblemTable);
    // SimplifyDiscriminant writes √D as k√m, with k in T_A(12) and m in T_A(13). Row {3, -8, 2}
    // has 2a = 6, -b = 8 and D = 64 - 24 = 40, so k = 2 and m = 10.
    SimplifyDiscriminant();
    // g = gcd(2a, |b|, k), the divisor taken out of the numerator.
    F_A(5) = CommonDivisor(T_A(8), T_A(7));
    // The three-way divisor is built in pairs: gcd(-b, 2a), then gcd(k, 2a), then the gcd of those
    // two. F_A(5) and F_A(6) serve as scratch, since DrawFormulaProblem fills only F_A(1..3) and
    // F_A(11..40).
    F_A(6) = CommonDivisor(T_A(12), T_A(7));
    F_A(5) = CommonDivisor(F_A(6), F_A(5));
    // For {3, -8, 2}: gcd(8, 6) = 2, gcd(2, 6) = 2 and gcd(2, 2) = 2, so g = 2. The quotients are
    // 2a/g = 3, -b/g = 4 and k/g = 1.
    T_A(14) = Div(T_A(7), F_A(5));
    T_A(15) = Div(T_A(8), F_A(5));
    T_A(16) = Div(T_A(12), F_A(5));
    // Texts are made only after g and the quotients exist, so F_S_A(5) and T_S_A(14..16) carry
    // them. FormatEquationCoefficients then edits those texts. T_S_A(16) is blanked after both
    // calls, since either would otherwise write it back.
    NumbersToTexts();
    FormatEquationCoefficients();
    // No 1 stands before a root.
    if (T_A(16) == 1) T_S_A(16) = "";

    RevealFormulaSubstitution(RevealVariant::kReduce);
    const Str& minus_b = T_S_A(8);
    const Str& m = T_S_A(13);
    const Str& two_a = T_S_A(7);
    // Goes on from the evaluated radicand, at its numerator's height.
    Put(0, XI2, YI1, "=ﾀ"_sj + minus_b + "@!" + T_S_A(11) + "ﾝ/"_sj + two_a + "ﾀ"_sj);
    WaitForAnyKey();
    // A new line at XI1 writes √D as k√m over 2a; for {3, -8, 2} the parts are 8, 2 and √10, over
    // 6.
    Put(0, XI1, YI1 + 110, " =ﾀ"_sj + minus_b + "@" + T_S_A(12) + "!" + m + "ﾝ/"_sj + two_a + "ﾀ"_sj);
    WaitForAnyKey();
    // The numerator after g is taken out; for {3, -8, 2} its parts are 4, a blank in place of the
    // 1, and √10.
    const Str reduced = T_S_A(15) + "@" + T_S_A(16) + "!" + m + "ﾝ"_sj;
    // Shows g before the bracketed reduced numerator, still over 2a: for {3, -8, 2}, 2 times the
    // bracket, over 6.
    Put(0, XI2, YI1, "=ﾀ"_sj + F_S_A(5) + "(" + reduced + ")/" + two_a + "ﾀ"_sj);
    WaitForAnyKey();
    // When 2a/g is 1 in size, the answer has no denominator. Row {1, 6, 7} has 2a = 2, -b = -6 and
    // D = 36 - 28 = 8, so k = 2, m = 2 and g = 2, leaving -3 and √2 alone. {3, -8, 2} instead ends
    // over 3.
    if (Abs(T_A(14)) == 1) {
      Put(5, XI2, YI1, "=" + reduced);
    } else {
      Put(5, XI2, YI1, "=ﾀ"_sj + reduced + "/" + T_S_A(14) + "ﾀ"_sj);
    }
  });
  // The drill's reveals have moved YI1 down, so the textbook prompt lands below the last working.
  Put(6, 50, YI1 + 80, "教科書P76 問3　をしなさい。"_sj);
}

// Each problem of RationalProblemTable has a square discriminant, so √D is the whole number k. The
// two roots (-b + k)/2a and (-b - k)/2a are reduced separately.
void RationalRootsDrill() {
  ShowFormulaDrillHeading("課5 次の方程式を解きなさい。"_sj);
  RunDrill([] {
    DrawFormulaProblem(RationalProblemTable);
    SimplifyDiscriminant();
    // Row {4, -4, -3}: 2a = 8, -b = 4, D = 16 + 48 = 64 and k = 8, so the numerators are 12 and
    // -4.
    T_A(14) = T_A(8) + T_A(12);
    T_A(15) = T_A(8) - T_A(12);
    // DS keeps its sign here, unlike the inputs of CommonDivisor. For {4, -4, -3} the two
    // reductions take 12/8 to 3/2 and -4/8 to -1/2.
    DB = T_A(7);
    DS = T_A(14);
    ReduceFraction();
    // A2_S is copied out at once, because the second ReduceFraction call below writes it again.
    RAB_S_A(1) = A2_S;
    // ReduceFraction left the reduced denominator in DB.
    DB = T_A(7);
    DS = T_A(15);
    ReduceFraction();
    RAB_S_A(2) = A2_S;
    NumbersToTexts();
    FormatEquationCoefficients();

    // kRational puts its second '=' right after the first fraction, on the same line, instead of
    // opening a new one.
    RevealFormulaSubstitution(RevealVariant::kRational);
    const Str& minus_b = T_S_A(8);
    const Str& k = T_S_A(12);
    const Str over_two_a = "/" + T_S_A(7) + "ﾀ"_sj;
    // Sums b^2 and -4ac into D on a new line. For {4, -4, -3}, the following lines show √64, then
    // 8, then 4+8 and 4-8 over 8, then 12 and -4 over 8.
    Put(0, XI1, YI1 + 120, " =ﾀ"_sj + minus_b + "@!" + T_S_A(11) + "ﾝ"_sj + over_two_a);
    WaitForAnyKey();
    Put(0, XI2, YI1, " =ﾀ"_sj + minus_b + "@" + k + over_two_a);
    WaitForAnyKey();
    Put(3, XI2, YI1, "=ﾀ"_sj + minus_b + "+" + k + over_two_a + ",ﾀ"_sj + minus_b + "-" + k + over_two_a);
    WaitForAnyKey();
    Put(0, XI1, YI1 + 110, " =ﾀ"_sj + T_S_A(14) + over_two_a + ",ﾀ"_sj + T_S_A(15) + over_two_a);
    WaitForAnyKey();
    // The answers go through DrawMathText, 120 past the pen, in colour 5, the colour of the final
    // lines in the answer tables below. YI1 then takes the Y that DrawMathText leaves, as in
    // RevealFraction, so the prompt lands under the answers.
    CCC1 = 5;
    X = XI2 + 120;
    Y = YI1;
    AA_S = "x=" + RAB_S_A(1) + ",x=" + RAB_S_A(2);
    DrawMathText();
    YI1 = Y;
  });
  Put(7, XI1, YI1 + 70, "教科書P80 問4　をしなさい。"_sj);
}

namespace {

// Exercise 1: part (1) reads a = 3, b = 7 and c = 1 off the equation, written at the pen after its
// label. Part (2) substitutes them; 49 - 12 = 37 has no square factor, so √37 stays over 6.
constexpr Piece kExercise1Answers[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 30, .text = "問１ 解答"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 100, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "a=3,b=7,c=1"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 170, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 270, .text = "x=ﾀ-7@!7^2-4*3*1ﾝ/2*3ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 390, .text = " =ﾀ-7@!49-12ﾝ/6ﾀ"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 44, .y = 510, .text = " =ﾀ-7@!37ﾝ/6ﾀ"},
};

// (1) at the left, (2) in a column from x 704.
constexpr Piece kExercise2AnswersScreen1[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 30, .text = "問2 解答"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 44, .y = 100, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "解の公式にa=2,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 160, .text = "b=-7,c=4を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 280, .text = "x=ﾀ7@!(-7)^2-4*2*4ﾝ/2*2ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 44, .y = 400, .text = " =ﾀ7@!49-32ﾝ/4ﾀ"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 44, .y = 520, .text = " =ﾀ7@!17ﾝ/4ﾀ"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 704, .y = 20, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kPen, .x = 0, .y = 0, .text = "解の公式にa=4,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 80, .text = "b=1,c=-2を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 616, .y = 180, .text = "x=ﾀ-1@!1^2-4*4*(-2)ﾝ/2*4ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 704, .y = 300, .text = " =ﾀ-1@!1+32ﾝ/8ﾀ"},
    {.key = true, .colour = 5, .at = At::kPlace, .x = 704, .y = 420, .text = " =ﾀ-1@!33ﾝ/8ﾀ"},
};

// (3) and (4) one under the other; their root lines go on to the simplified root.
constexpr Piece kExercise2AnswersScreen2[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 30, .y = 20, .text = "(3)"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 20, .text = "解の公式にa=1,b=-11,c=-1を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 120, .text = "x=ﾀ11@!(-11)^2-4*1*(-1)ﾝ/2*1ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 230, .text = " =ﾀ11@!121+4ﾝ/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 230, .text = "=ﾀ11@!125ﾝ/2ﾀ"},
    {.key = true, .colour = 5, .at = At::kAfter, .x = 0, .y = 230, .text = "=ﾀ11@5!5ﾝ/2ﾀ"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 30, .y = 330, .text = "(4)"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 330, .text = "解の公式にa=5,b=-5,c=-1を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 430, .text = "x=ﾀ5@!(-5)^2-4*5*(-1)ﾝ/2*5ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 540, .text = " =ﾀ5@!25+20ﾝ/10ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 540, .text = " =ﾀ5@!45ﾝ/10ﾀ"},
    {.key = true, .colour = 5, .at = At::kAfter, .x = 0, .y = 540, .text = " =ﾀ5@3!5ﾝ/10ﾀ"},
};

// Exercise 3 is worked by hand the way ReduceRootsDrill works. In (1), D = 16 + 24 = 40 = 4·10, so
// √40 becomes 2√10, and g = 2 taken out of -4, 2 and 6 leaves the root over 3. In (2), D = 16 + 40
// = 56 = 4·14, and g = 2 taken out of 4, 2 and 4 leaves it over 2.
constexpr Piece kExercise3Answers[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 30, .y = 20, .text = "問3 解答"},
    {.key = false, .colour = 7, .at = At::kPen, .x = 0, .y = 0, .text = "(1) "},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 0, .y = 20, .text = "解の公式にa=3,b=4,c=-2を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 120, .text = "x=ﾀ-4@!4^2-4*3*(-2)ﾝ/2*3ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 120, .text = "=ﾀ-4@!16+24ﾝ/6ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 230, .text = " =ﾀ-4@!40ﾝ/6ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 230, .text = "=ﾀ-4@2!10ﾝ/6ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 230, .text = "=ﾀ2(-2@!10ﾝ)/6ﾀ"},
    {.key = true, .colour = 5, .at = At::kAfter, .x = 0, .y = 230, .text = "=ﾀ-2@!10ﾝ/3ﾀ"},
    {.key = false, .colour = 7, .at = At::kPlace, .x = 30, .y = 330, .text = "(2) "},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 0, .y = 330, .text = "解の公式にa=2,b=-4,c=-5を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 430, .text = "x=ﾀ4@!(-4)^2-4*2*(-5)ﾝ/2*2ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 430, .text = "=ﾀ4@!16+40ﾝ/4ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 540, .text = " =ﾀ4@!56ﾝ/4ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 540, .text = "=ﾀ4@2!14ﾝ/4ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 540, .text = "=ﾀ2(2@!14ﾝ)/4ﾀ"},
    {.key = true, .colour = 5, .at = At::kAfter, .x = 0, .y = 540, .text = "=ﾀ2@!14ﾝ/2ﾀ"},
};

// Two screens of two problems each; an answer stands 40 units after its last working.
constexpr Piece kExercise4AnswersScreen1[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 30, .y = 15, .text = "問4 解答"},
    {.key = false, .colour = 7, .at = At::kPen, .x = 0, .y = 0, .text = "(1) "},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 0, .y = 15, .text = "解の公式にa=2,b=-7,c=3を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 115, .text = "x=ﾀ7@!(-7)^2-4*2*3ﾝ/2*2ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 115, .text = " =ﾀ7@!49-24ﾝ/4ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 115, .text = " =ﾀ7@!25ﾝ/4ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 235, .text = " =ﾀ7@5/4ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 235, .text = " =ﾀ7+5/4ﾀ,ﾀ7-5/4ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 235, .text = " =ﾀ12/4ﾀ,ﾀ2/4ﾀ"},
    {.key = true, .colour = 5, .at = At::kAfter, .x = 40, .y = 235, .text = "x=3,x=ﾀ1/2ﾀ"},
    {.key = false, .colour = 7, .at = At::kPlace, .x = 30, .y = 335, .text = "(2) "},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 0, .y = 335, .text = "解の公式にa=3,b=2,c=-8を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 435, .text = "x=ﾀ-2@!2^2-4*3*(-8)ﾝ/2*3ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 435, .text = " =ﾀ-2@!4+96ﾝ/6ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 435, .text = " =ﾀ-2@!100ﾝ/6ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 555, .text = " =ﾀ-2@10/6ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 555, .text = " =ﾀ-2+10/6ﾀ,ﾀ-2-10/6ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 555, .text = " =ﾀ8/6ﾀ,ﾀ-12/6ﾀ"},
    {.key = true, .colour = 5, .at = At::kAfter, .x = 40, .y = 555, .text = "x=ﾀ4/3ﾀ,x=-2"},
};

// (4) has a double root: one working line and a single answer.
constexpr Piece kExercise4AnswersScreen2[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 30, .y = 15, .text = "問4 解答"},
    {.key = false, .colour = 7, .at = At::kPen, .x = 0, .y = 0, .text = "(3) "},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 0, .y = 15, .text = "解の公式にa=1,b=5,c=-6を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 115, .text = "x=ﾀ-5@!5^2-4*1*(-6)ﾝ/2*1ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 115, .text = " =ﾀ-5@!25+24ﾝ/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 115, .text = " =ﾀ-5@!49ﾝ/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 235, .text = " =ﾀ-5@7/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 235, .text = " =ﾀ-5+7/2ﾀ,ﾀ-5-7/2ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 235, .text = " =ﾀ2/2ﾀ,ﾀ-12/2ﾀ"},
    {.key = true, .colour = 5, .at = At::kAfter, .x = 40, .y = 235, .text = "x=1,x=-6"},
    {.key = false, .colour = 7, .at = At::kPlace, .x = 30, .y = 335, .text = "(4) "},
    {.key = true, .colour = 3, .at = At::kAfter, .x = 0, .y = 335, .text = "解の公式にa=9,b=6,c=1を代入して"},
    {.key = true, .colour = 0, .at = At::kPlace, .x = 30, .y = 435, .text = "x=ﾀ-6@!6^2-4*9*1ﾝ/2*9ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 435, .text = " =ﾀ-6@!36-36ﾝ/18ﾀ"},
    {.key = true, .colour = 0, .at = At::kAfter, .x = 0, .y = 435, .text = " =ﾀ-6/18ﾀ"},
    {.key = true, .colour = 5, .at = At::kAfter, .x = 40, .y = 435, .text = "x=-ﾀ1/3ﾀ"},
};

// An answer page: the page erased, its pieces, and a key and a fresh page before the
// pieces of a second screen.
void ShowAnswerScreens(std::span<const Piece> first, std::span<const Piece> second = {}) {
  // Erases the same box as ShowFormulaDrillHeading, so each answer page starts blank.
  EraseBox(0, 0, 1760, 1500);
  DrawPieces(first);
  // An empty second span, the default, makes a one-screen page that returns with no key wait.
  if (second.empty()) return;
  // The key wait comes before the erase, so the first screen stays up until a key is pressed.
  WaitForAnyKey();
  EraseBox(0, 0, 1760, 1500);
  DrawPieces(second);
}

}  // namespace

// Exercises 1 and 3 fit on one screen; exercises 2 and 4 take two, with a key between.
void QuadraticFormulaExercise1Answers() { ShowAnswerScreens(kExercise1Answers); }
void QuadraticFormulaExercise2Answers() {
  ShowAnswerScreens(kExercise2AnswersScreen1, kExercise2AnswersScreen2);
}
void QuadraticFormulaExercise3Answers() { ShowAnswerScreens(kExercise3Answers); }
void QuadraticFormulaExercise4Answers() {
  ShowAnswerScreens(kExercise4AnswersScreen1, kExercise4AnswersScreen2);
}

}  // namespace halvane

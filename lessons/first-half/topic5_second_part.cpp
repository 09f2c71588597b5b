// Steps ⑥ to ⑪ of topic 5: the drills that simplify the roots found by the formula
// (a common divisor taken out, step ⑧; rational roots reduced, step ⑩) and the worked
// answers of the textbook's exercises 1 to 4.
#include "lessons/first-half/topic5.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;

namespace {

// The heading of a whole-formula drill at (44, 30), and the start of its loop.
void StartFormulaDrill(const Str& heading) {
  EraseBox(0, 0, 1760, 1500);
  XI1 = 132;
  YI1 = 30;
  Put(0, XI1 - 88, YI1, heading);
  AINP = 3;
}

// The greatest common divisor of |ds| and |db| as ReduceFraction leaves it in X3.
// Every divisor handed over here is at least 2, so X3 is always written.
Num CommonDivisor(Num ds, Num db) {
  DB = Abs(db);
  DS = Abs(ds);
  ReduceFraction();
  return X3;
}

}  // namespace

void ReduceRootsDrill() {
  StartFormulaDrill("課4 次の方程式を解きなさい。"_sj);
  while (AINP != 1) {
    DrawFormulaProblem(ReduceProblemTable);
    SimplifyDiscriminant();
    // g = gcd(2a, |b|, k), the divisor taken out of the numerator.
    F_A(5) = CommonDivisor(T_A(8), T_A(7));
    F_A(6) = CommonDivisor(T_A(12), T_A(7));
    F_A(5) = CommonDivisor(F_A(6), F_A(5));
    T_A(14) = Div(T_A(7), F_A(5));
    T_A(15) = Div(T_A(8), F_A(5));
    T_A(16) = Div(T_A(12), F_A(5));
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
    Put(0, XI1, YI1 + 110, " =ﾀ"_sj + minus_b + "@" + T_S_A(12) + "!" + m + "ﾝ/"_sj + two_a + "ﾀ"_sj);
    WaitForAnyKey();
    const Str reduced = T_S_A(15) + "@" + T_S_A(16) + "!" + m + "ﾝ"_sj;
    Put(0, XI2, YI1, "=ﾀ"_sj + F_S_A(5) + "(" + reduced + ")/" + two_a + "ﾀ"_sj);
    WaitForAnyKey();
    if (Abs(T_A(14)) == 1) {
      Put(5, XI2, YI1, "=" + reduced);
    } else {
      Put(5, XI2, YI1, "=ﾀ"_sj + reduced + "/" + T_S_A(14) + "ﾀ"_sj);
    }
    PromptNextStep();
  }
  Put(6, 50, YI1 + 80, "教科書P76 問3　をしなさい。"_sj);
}

void RationalRootsDrill() {
  StartFormulaDrill("課5 次の方程式を解きなさい。"_sj);
  while (AINP != 1) {
    DrawFormulaProblem(RationalProblemTable);
    SimplifyDiscriminant();
    T_A(14) = T_A(8) + T_A(12);
    T_A(15) = T_A(8) - T_A(12);
    DB = T_A(7);
    DS = T_A(14);
    ReduceFraction();
    RAB_S_A(1) = A2_S;
    // ReduceFraction left the reduced denominator in DB.
    DB = T_A(7);
    DS = T_A(15);
    ReduceFraction();
    RAB_S_A(2) = A2_S;
    NumbersToTexts();
    FormatEquationCoefficients();

    RevealFormulaSubstitution(RevealVariant::kRational);
    const Str& minus_b = T_S_A(8);
    const Str& k = T_S_A(12);
    const Str over_two_a = "/" + T_S_A(7) + "ﾀ"_sj;
    Put(0, XI1, YI1 + 120, " =ﾀ"_sj + minus_b + "@!" + T_S_A(11) + "ﾝ"_sj + over_two_a);
    WaitForAnyKey();
    Put(0, XI2, YI1, " =ﾀ"_sj + minus_b + "@" + k + over_two_a);
    WaitForAnyKey();
    Put(3, XI2, YI1, "=ﾀ"_sj + minus_b + "+" + k + over_two_a + ",ﾀ"_sj + minus_b + "-" + k + over_two_a);
    WaitForAnyKey();
    Put(0, XI1, YI1 + 110, " =ﾀ"_sj + T_S_A(14) + over_two_a + ",ﾀ"_sj + T_S_A(15) + over_two_a);
    WaitForAnyKey();
    CCC1 = 5;
    X = XI2 + 120;
    Y = YI1;
    AA_S = "x=" + RAB_S_A(1) + ",x=" + RAB_S_A(2);
    DrawMathText();
    YI1 = Y;
    PromptNextStep();
  }
  Put(7, XI1, YI1 + 70, "教科書P80 問4　をしなさい。"_sj);
}

namespace {

constexpr PagePiece kExercise1Answers[] = {
    PageErase(0, 0, 1760, 1500),
    PageText(44, 30, 3, "問１ 解答"),
    PageKey(),
    PageText(44, 100, 3, "(1)"),
    PageLine(0, "a=3,b=7,c=1"),
    PageText(44, 170, 3, "(2)"),
    PageText(44, 270, 0, "x=ﾀ-7@!7^2-4*3*1ﾝ/2*3ﾀ"),
    PageKey(),
    PageText(44, 390, 0, " =ﾀ-7@!49-12ﾝ/6ﾀ"),
    PageKey(),
    PageText(44, 510, 5, " =ﾀ-7@!37ﾝ/6ﾀ"),
};

// Two screens: (1) and (2) side by side, then (3) and (4) one under the other.
constexpr PagePiece kExercise2Answers[] = {
    PageErase(0, 0, 1760, 1500),
    PageText(44, 30, 3, "問2 解答"),
    PageKey(),
    PageText(44, 100, 3, "(1)"),
    PageLine(0, "解の公式にa=2,"),
    PageText(44, 160, 0, "b=-7,c=4を代入して"),
    PageKey(),
    PageText(44, 280, 0, "x=ﾀ7@!(-7)^2-4*2*4ﾝ/2*2ﾀ"),
    PageKey(),
    PageText(44, 400, 0, " =ﾀ7@!49-32ﾝ/4ﾀ"),
    PageKey(),
    PageText(44, 520, 5, " =ﾀ7@!17ﾝ/4ﾀ"),
    PageText(704, 20, 3, "(2)"),
    PageLine(0, "解の公式にa=4,"),
    PageText(748, 80, 0, "b=1,c=-2を代入して"),
    PageKey(),
    PageText(616, 180, 0, "x=ﾀ-1@!1^2-4*4*(-2)ﾝ/2*4ﾀ"),
    PageKey(),
    PageText(704, 300, 0, " =ﾀ-1@!1+32ﾝ/8ﾀ"),
    PageKey(),
    PageText(704, 420, 5, " =ﾀ-1@!33ﾝ/8ﾀ"),
    PageKey(),
    PageErase(0, 0, 1760, 1500),
    PageText(30, 20, 3, "(3)"),
    PageKey(),
    PageLine(0, "解の公式にa=1,b=-11,c=-1を代入して"),
    PageKey(),
    PageText(30, 120, 0, "x=ﾀ11@!(-11)^2-4*1*(-1)ﾝ/2*1ﾀ"),
    PageKey(),
    PageText(30, 230, 0, " =ﾀ11@!121+4ﾝ/2ﾀ"),
    PageKey(),
    PageLine(0, "=ﾀ11@!125ﾝ/2ﾀ"),
    PageKey(),
    PageLine(5, "=ﾀ11@5!5ﾝ/2ﾀ"),
    PageText(30, 330, 3, "(4)"),
    PageKey(),
    PageLine(0, "解の公式にa=5,b=-5,c=-1を代入して"),
    PageKey(),
    PageText(30, 430, 0, "x=ﾀ5@!(-5)^2-4*5*(-1)ﾝ/2*5ﾀ"),
    PageKey(),
    PageText(30, 540, 0, " =ﾀ5@!25+20ﾝ/10ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ5@!45ﾝ/10ﾀ"),
    PageKey(),
    PageLine(5, " =ﾀ5@3!5ﾝ/10ﾀ"),
};

constexpr PagePiece kExercise3Answers[] = {
    PageErase(0, 0, 1760, 1500),
    PageText(30, 20, 3, "問3 解答"),
    PageLine(7, "(1) "),
    PageKey(),
    PageLine(3, "解の公式にa=3,b=4,c=-2を代入して"),
    PageKey(),
    PageText(30, 120, 0, "x=ﾀ-4@!4^2-4*3*(-2)ﾝ/2*3ﾀ"),
    PageKey(),
    PageLine(0, "=ﾀ-4@!16+24ﾝ/6ﾀ"),
    PageKey(),
    PageText(30, 230, 0, " =ﾀ-4@!40ﾝ/6ﾀ"),
    PageKey(),
    PageLine(0, "=ﾀ-4@2!10ﾝ/6ﾀ"),
    PageKey(),
    PageLine(0, "=ﾀ2(-2@!10ﾝ)/6ﾀ"),
    PageKey(),
    PageLine(5, "=ﾀ-2@!10ﾝ/3ﾀ"),
    PageText(30, 330, 7, "(2) "),
    PageKey(),
    PageLine(3, "解の公式にa=2,b=-4,c=-5を代入して"),
    PageKey(),
    PageText(30, 430, 0, "x=ﾀ4@!(-4)^2-4*2*(-5)ﾝ/2*2ﾀ"),
    PageKey(),
    PageLine(0, "=ﾀ4@!16+40ﾝ/4ﾀ"),
    PageKey(),
    PageText(30, 540, 0, " =ﾀ4@!56ﾝ/4ﾀ"),
    PageKey(),
    PageLine(0, "=ﾀ4@2!14ﾝ/4ﾀ"),
    PageKey(),
    PageLine(0, "=ﾀ2(2@!14ﾝ)/4ﾀ"),
    PageKey(),
    PageLine(5, "=ﾀ2@!14ﾝ/2ﾀ"),
};

// Two screens of two problems; each answer stands 40 units after its last working text.
constexpr PagePiece kExercise4Answers[] = {
    PageErase(0, 0, 1760, 1500),
    PageText(30, 15, 3, "問4 解答"),
    PageLine(7, "(1) "),
    PageKey(),
    PageLine(3, "解の公式にa=2,b=-7,c=3を代入して"),
    PageKey(),
    PageText(30, 115, 0, "x=ﾀ7@!(-7)^2-4*2*3ﾝ/2*2ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ7@!49-24ﾝ/4ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ7@!25ﾝ/4ﾀ"),
    PageKey(),
    PageText(30, 235, 0, " =ﾀ7@5/4ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ7+5/4ﾀ,ﾀ7-5/4ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ12/4ﾀ,ﾀ2/4ﾀ"),
    PageKey(),
    PageLine(5, "x=3,x=ﾀ1/2ﾀ", 40),
    PageText(30, 335, 7, "(2) "),
    PageKey(),
    PageLine(3, "解の公式にa=3,b=2,c=-8を代入して"),
    PageKey(),
    PageText(30, 435, 0, "x=ﾀ-2@!2^2-4*3*(-8)ﾝ/2*3ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ-2@!4+96ﾝ/6ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ-2@!100ﾝ/6ﾀ"),
    PageKey(),
    PageText(30, 555, 0, " =ﾀ-2@10/6ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ-2+10/6ﾀ,ﾀ-2-10/6ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ8/6ﾀ,ﾀ-12/6ﾀ"),
    PageKey(),
    PageLine(5, "x=ﾀ4/3ﾀ,x=-2", 40),
    PageKey(),
    PageErase(0, 0, 1760, 1500),
    PageText(30, 15, 3, "問4 解答"),
    PageLine(7, "(3) "),
    PageKey(),
    PageLine(3, "解の公式にa=1,b=5,c=-6を代入して"),
    PageKey(),
    PageText(30, 115, 0, "x=ﾀ-5@!5^2-4*1*(-6)ﾝ/2*1ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ-5@!25+24ﾝ/2ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ-5@!49ﾝ/2ﾀ"),
    PageKey(),
    PageText(30, 235, 0, " =ﾀ-5@7/2ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ-5+7/2ﾀ,ﾀ-5-7/2ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ2/2ﾀ,ﾀ-12/2ﾀ"),
    PageKey(),
    PageLine(5, "x=1,x=-6", 40),
    PageText(30, 335, 7, "(4) "),
    PageKey(),
    PageLine(3, "解の公式にa=9,b=6,c=1を代入して"),
    PageKey(),
    PageText(30, 435, 0, "x=ﾀ-6@!6^2-4*9*1ﾝ/2*9ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ-6@!36-36ﾝ/18ﾀ"),
    PageKey(),
    PageLine(0, " =ﾀ-6/18ﾀ"),
    PageKey(),
    PageLine(5, "x=-ﾀ1/3ﾀ", 40),
};

}  // namespace

void QuadraticFormulaExercise1Answers() { ShowPage(kExercise1Answers); }
void QuadraticFormulaExercise2Answers() { ShowPage(kExercise2Answers); }
void QuadraticFormulaExercise3Answers() { ShowPage(kExercise3Answers); }
void QuadraticFormulaExercise4Answers() { ShowPage(kExercise4Answers); }

}  // namespace halvane

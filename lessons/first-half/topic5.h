#pragma once
// Topic 5 of Halvane, the quadratic formula: what its source files share — the step
// menu, the steps, the formula problem kept in T(), F(), T$() and F$(), and the
// substitution reveal that the whole-formula drills run.
#include <array>

#include "engine/engine.h"

namespace halvane {

using namespace eng;

void QuadraticFormulaStepMenu();

// The steps, by their items in the step menu.
void FormulaDerivationStep();               // ①
void FormulaExampleStep();                  // ②
void FillInCoefficientsDrill();             // ③
void FillInFormulaBlanksDrill();            // ④
void SolveByFormulaDrill();                 // ⑤
void QuadraticFormulaExercise1Answers();    // ⑥
void QuadraticFormulaExercise2Answers();    // ⑦
void ReduceRootsDrill();                    // ⑧
void QuadraticFormulaExercise3Answers();    // ⑨
void RationalRootsDrill();                  // ⑩
void QuadraticFormulaExercise4Answers();    // ⑪

// ---- the formula problem ax^2+bx+c=0 ----
// F(1..3) a, b, c of the drawn row; T(1..3) as the equation shows them and T(4..6) as
// they are substituted; T(7) 2a, T(8) -b, T(9) b^2, T(10) -4ac, T(11) b^2-4ac;
// T(12), T(13) k and m of sqrt(b^2-4ac) = k*sqrt(m) for the drills that solve to the end.
struct CoefficientRow {
  Num a, b, c;
};
using ProblemTable = std::array<CoefficientRow, 10>;

extern const ProblemTable FillInProblemTable;
extern const ProblemTable SolveProblemTable;
extern const ProblemTable ReduceProblemTable;
extern const ProblemTable RationalProblemTable;

// The head of every construction: the table into F(11..40), a row drawn into NO and
// F(1..3), and T(1..11) worked out from it.
void DrawFormulaProblem(const ProblemTable& table);
// T(12) = k and T(13) = m of the discriminant, by SimplifySquareRoot.
void SimplifyDiscriminant();
// The rules that turn the number texts into terms: a coefficient 1 or -1 of x^2 and x,
// "+" before positive b, c and -4ac, negative a, b, c in brackets for substitution.
void FormatEquationCoefficients();
// A new problem of the fill-in drills, from FillInProblemTable, texts made.
void MakeFormulaProblem();

// The equation line " ax^2+bx+c=0" of the current problem (with its leading blank).
Str EquationText();

// ---- the substitution reveal ----
enum class RevealVariant { kSolve, kReduce, kRational };
// Shows the equation, a, b and c, and both fractions of the formula part by part (13
// key waits). Leaves XI1 = 88, YI1 = the second numerator's y, XI2 = the end of the
// second radicand, BUN = 0 and pen width 3.
void RevealFormulaSubstitution(RevealVariant variant);

}  // namespace halvane

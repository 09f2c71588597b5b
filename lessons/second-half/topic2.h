#pragma once
// Topic 2 of Tessaro, choosing a solving method: the steps its step menu runs.
namespace tessaro {

void MethodChoiceStepMenu();

void ThreeMethodsStep();              // ① x^2-10x-75=0 by factoring and by (x+△)^2=○
void FormulaMethodStep();             // ② the same equation by the quadratic formula
void MethodChoiceRulesStep();         // ③ what the three ways showed; rules for choosing
void MethodChoiceExercise1Answers();  // ④
void RearrangeDrill();                // ⑤
void ExpandAndRearrangeDrill();       // ⑥
void SubstitutionDrill();             // ⑦
void MethodChoiceExercise2Answers();  // ⑧

}  // namespace tessaro

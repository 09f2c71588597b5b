#pragma once
// Topic 1 of Tessaro, solving by factoring: the routines its sources share.
namespace tessaro {

// The topic's step menu; returns when its last item sends the learner to the main menu.
void FactoringStepMenu();

void SignChangeDrill();                // ①
void LinearFactorDrill();              // ②
void FactoringExercise1Answers();      // ③
void RandomFactoringDrill();           // ④
void FactoringExercises2to4Answers();  // ⑤
void DivideByXMistakeStep();           // ⑥
void FactoringExercise5Answers();      // ⑦

// The two display lines of a random factoring problem, by KOUSIKI (1 to 5), and the
// generator of its square-constant kind.
void ShowExpandedEquation();
void ShowFactoredEquation();
void MakeSquareConstantProblem();

}  // namespace tessaro

#pragma once
// Topic 3 of Halvane, solving (x+m)^2=n: its goal, step menu and steps.
namespace halvane {

void SquareRootFormDrill();              // ① x=a±√b
void IntegerRootsDrill();                // ② x=a±b
void SquaredBinomialExercise2Answers();  // ③ 問2

}  // namespace halvane

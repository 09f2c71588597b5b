#pragma once
// Topic 2 of Halvane, solving with square roots: its goal, step menu and steps.
namespace halvane {

void PureQuadraticDrill();                // ① ax^2-b=0
void RadicalSimplifyDrill();              // ② a√b
void FractionRootDrill();                 // ③ 分数
void SquareRootMethodExercise1Answers();  // ④ 問1

}  // namespace halvane

#pragma once
// Tessaro, the second half of the unit: solving by factoring, choosing a method, the problems of page 84, a and b from the solutions: its main menu and the entries of its topics.
namespace tessaro {

// Start-up, then the main menu; what lesson-replay and the program run.
void Program();

void FactoringTopic();  // topic 1
void MethodChoiceTopic();  // topic 2
void BasicProblemsTopic();  // topic 3
void CoefficientsFromRootsTopic();  // topic 4

}  // namespace tessaro

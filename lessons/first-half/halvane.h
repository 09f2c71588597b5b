#pragma once
// Halvane, the first half of the unit: its main menu and the entries of its five topics.
namespace halvane {

// Start-up, then the main menu; what lesson-replay and the program run.
void Program();

void QuadraticAndSolutionsTopic();  // topic 1
void SquareRootMethodTopic();       // topic 2
void SquaredBinomialTopic();        // topic 3
void CompletingSquareTopic();       // topic 4
void QuadraticFormulaTopic();       // topic 5

}  // namespace halvane

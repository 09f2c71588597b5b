#pragma once
// The prompt bar and its key waits, the number-entry field, the menu readers, the
// number texts, the error screen, and the whole-number arithmetic of the drills.
#include "engine/shared.h"

namespace eng {

// Prompt bar and key waits.
void WaitForAnyKey();
void ShowMessageAndWaitKey();
void PromptForMenuNumber();
void PromptStepMenu();
void PromptNextStep();
void ClearMenuPrompt();
void ClearBottomBar();
void ClearWorkArea();
void ClearBesideEntryField();
void FlushKeyBuffer();

// Number entry.
void ReadNumberEntry();
void NumberEntryKeyLoop();
void ParseNumberEntry();

// Number texts and the error screen.
void RemoveSpaces();
void NumbersToTexts();
// The error screen: never returns (the program ends when the window is closed).
[[noreturn]] void ShowRuntimeError(const RuntimeError& error);

// Fraction arithmetic.
// ReduceFraction leaves X3 and X4 of its own inputs on every call (a denominator of 1
// included). A denominator of 0 is kind 0: DS kept, DB = 0, X3 = 1, X4 = 0, and every
// result text (A2$, A21$, A3$, A31$) is the given fraction, with no "=" step.
void ReduceFraction();
void GcdLcm();
Num FloorMod(Num x, Num y);
void AddFractionsWithSteps();

// Square roots and factors.
void SimplifySquareRoot();
void ListFactorPairs();
void FactorIntoPrimes();
void DrawLadderDivision();

}  // namespace eng

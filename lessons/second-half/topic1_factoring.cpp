// Topic 1, solving by factoring: its entry, goal screen and step menu.
#include "engine/engine.h"
#include "lessons/second-half/tessaro.h"
#include "lessons/second-half/topic1.h"

namespace tessaro {

using namespace eng;

namespace {

// The seven steps follow the menu line's ① to ⑦; its ⑧ is the end item and has no entry here.
constexpr Step kSteps[] = {SignChangeDrill,       LinearFactorDrill,       FactoringExercise1Answers,
                           RandomFactoringDrill,  FactoringExercises2to4Answers, DivideByXMistakeStep,
                           FactoringExercise5Answers};

constexpr Topic kFactoring = {
    .goal = {"因数分解を使って、2次方程式を解こう。"},
    .menu_line = " ①シミュレート　②又は練習 ③問１　④ランダム　⑤問2,3,4　⑥P82Q　⑦問5　⑧終了",
    .steps = kSteps,
};

}  // namespace

// The step menu and the topic entry below share kFactoring, so both show the same steps and menu
// line.
void FactoringStepMenu() { RunStepMenu(kFactoring); }

void FactoringTopic() { RunTopic(kFactoring); }

}  // namespace tessaro

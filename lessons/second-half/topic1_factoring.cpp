// Topic 1, solving by factoring: its entry, goal screen and step menu.
#include "engine/engine.h"
#include "lessons/second-half/frame.h"
#include "lessons/second-half/tessaro.h"
#include "lessons/second-half/topic1.h"

namespace tessaro {

namespace {

constexpr const char* kGoal[] = {"因数分解を使って、2次方程式を解こう。"};

constexpr Step kSteps[] = {SignChangeDrill,       LinearFactorDrill,       FactoringExercise1Answers,
                           RandomFactoringDrill,  FactoringExercises2to4Answers, DivideByXMistakeStep,
                           FactoringExercise5Answers};

constexpr Topic kFactoring = {
    kGoal,
    " ①シミュレート　②又は練習 ③問１　④ランダム　⑤問2,3,4　⑥P82Q　⑦問5　⑧終了",
    kSteps,
};

}  // namespace

void ShowFactoringGoal() { ShowGoal(kFactoring.goal); }

void FactoringStepMenu() { RunStepMenu(kFactoring); }

void FactoringTopic() {
  ShowFactoringGoal();
  FactoringStepMenu();
}

}  // namespace tessaro

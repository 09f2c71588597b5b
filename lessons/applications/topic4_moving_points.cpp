// Topic 4, moving points: its entry, goal screen and step menu.
#include "lessons/applications/corrimel.h"
#include "lessons/applications/topic4_moving_points.h"

namespace corrimel {

namespace {

constexpr Step kSteps[] = {TriangleAreaTask, MovingPointExercise3Answers};

constexpr Topic kMovingPointTopic = {
    "図形の動点に関する問題を2次方程式を利用して解こう。",
    "①課題　②問3　③終了",
    3,
    kSteps,
};

}  // namespace

void ShowMovingPointGoal() { ShowGoal(kMovingPointTopic.goal_line); }

void MovingPointStepMenu() { RunStepMenu(kMovingPointTopic); }

void MovingPointTopic() {
  ShowMovingPointGoal();
  MovingPointStepMenu();
}

}  // namespace corrimel

// Topic 4, moving points: its entry, goal screen and step menu.
#include "lessons/applications/corrimel.h"
#include "lessons/applications/topic4_moving_points.h"

namespace corrimel {

namespace {

constexpr Step kSteps[] = {TriangleAreaTask, MovingPointExercise3Answers};

constexpr Topic kMovingPointTopic = {
    .goal = {"図形の動点に関する問題を2次方程式を利用して解こう。"},
    .menu_line = "①課題　②問3　③終了",
    .steps = kSteps,
};

}  // namespace

void MovingPointTopic() { RunTopic(kMovingPointTopic); }

}  // namespace corrimel

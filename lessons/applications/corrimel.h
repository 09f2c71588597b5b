#pragma once
// Corrimel, the applications: the path width, numbers, the box volume, moving points, chapter problems A and B: its main menu and the entries of its topics.
namespace corrimel {

// Start-up, then the main menu; what lesson-replay and the program run.
void Program();

void PathWidthTopic();  // topic 1
void NumberProblemTopic();  // topic 2
void BoxVolumeTopic();  // topic 3
void MovingPointTopic();  // topic 4
void ChapterProblemsATopic();  // topic 5
void ChapterProblemsBTopic();  // topic 6

}  // namespace corrimel

// Steps ⑥ to ⑪ of topic 5 are not built yet: their items draw the step menu again.
#include "lessons/first-half/topic5.h"

namespace halvane {

void QuadraticFormulaExercise1Answers() {}
void QuadraticFormulaExercise2Answers() {}
void ReduceRootsDrill() {}
void QuadraticFormulaExercise3Answers() {}
void RationalRootsDrill() {}
void QuadraticFormulaExercise4Answers() {}

}  // namespace halvane

#pragma once
// Topic 1 of Halvane, quadratic equations and their solutions: its goal, step menu and
// steps, and the perimeter figure of its introduction.
namespace halvane {

void PerimeterRectanglesIntroStep();           // ① 導入
void EquationDefinitionsStep();                // ② 意説
void QuadraticRecognitionTask();               // ③ 課1
void QuadraticAndSolutionsExercise1Answers();  // ④ 問1
void GeneralFormStep();                        // ⑤ 説
void QuadraticAndSolutionsExercise2Answers();  // ⑥ 問2
void SubstitutionReviewStep();                 // ⑦ 復習
void SubstitutionCheckTask();                  // ⑧ 課2
void QuadraticAndSolutionsExercise3Answers();  // ⑨ 問3
void QuadraticSummaryStep();                   // ⑩ まとめ

// The perimeter figure: a 10 by 13 grid of 1 m cells and four rectangles of perimeter
// 24 m. The grid with its point table (X(), Y() 1-18 and 21-24) and its 1 m scale;
// leaves the pen width 5.
void SetUpPerimeterGrid();
// The grid lines again in black; leaves the pen width 2.
void DrawPerimeterGridLines();
// Rectangle k (1 to 3) filled, with its area label.
void DrawAreaRectangle(int k);

}  // namespace halvane

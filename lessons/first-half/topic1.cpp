// Topic 1, quadratic equations and their solutions: the topic's entry, goal and step
// menu, and its fixed pages (definitions, tasks, worked answers, general form,
// substitution, summary). The introduction with its figure is in topic1_intro.cpp.
#include "engine/engine.h"
#include "lessons/first-half/frame.h"
#include "lessons/first-half/halvane.h"
#include "lessons/first-half/topic1.h"

namespace halvane {

using namespace eng;
using namespace eng::literals;
using enum At;

namespace {

constexpr Step kSteps[] = {
    PerimeterRectanglesIntroStep,
    EquationDefinitionsStep,
    QuadraticRecognitionTask,
    QuadraticAndSolutionsExercise1Answers,
    GeneralFormStep,
    QuadraticAndSolutionsExercise2Answers,
    SubstitutionReviewStep,
    SubstitutionCheckTask,
    QuadraticAndSolutionsExercise3Answers,
    QuadraticSummaryStep,
};

constexpr Topic kTopic = {
    {"2次方程式とその解の意味を理解しよう。", nullptr},
    " ①導入　②意説　③課1　④問1　⑤説　⑥問2　⑦復習　⑧課2　⑨問3　⑩まとめ　⑪終了",
    11,
    kSteps,
};

// ---- ② the definitions --------------------------------------------------------

constexpr Piece kDefinitionsFirstScreen[] = {
    {false, 0, kPlace, 44, 30, "課1 次の式のうち方程式はどれですか。"},
    {false, 0, kPlace, 44, 90, "①-3(x+2)  ②2x>3x+5  ③7x=2x+15"},
    {false, 0, kPlace, 44, 170, "④x+y=9  ⑤x^2+2x+1  ⑥(x+1)(x+3)"},
    {false, 0, kPlace, 44, 250, "⑦(2!2ﾝ+1)(!2ﾝ-2)  ⑧x^2-6x=-8"},
    {true, 2, kPlace, 44, 330, "答　"},
    {false, 3, kPen, 0, 0, "③,④,⑧　"},
    {true, 0, kPlace, 88, 410, "まだわかっていない数を表す"},
    {false, 3, kPen, 0, 0, "文字をふくむ等式"},
    {false, 0, kPlace, 88, 490, "を"},
    {false, 5, kPen, 0, 0, "方程式"},
    {false, 0, kPen, 0, 0, "という。"},
};

constexpr Piece kDefinitionsNames[] = {
    {true, 0, kPlace, 44, 310, "③,④を"},
    {false, 5, kPen, 0, 0, "1次方程式"},
    {false, 0, kPen, 0, 0, "という。"},
    {false, 0, kPlace, 44, 370, "⑧を"},
    {true, 5, kAfter, 0, 370, "2次方程式"},
    {false, 0, kPen, 0, 0, "という。"},
    {true, 0, kPlace, 44, 450, "文字の種類までふくめると、"},
    {true, 0, kAfter, 0, 450, "③を"},
    {false, 3, kPen, 0, 0, "1元1次方程式"},
    {false, 0, kPen, 0, 0, "、"},
    {true, 0, kPlace, 44, 510, "④を"},
    {false, 3, kPen, 0, 0, "2元1次方程式"},
    {false, 0, kPen, 0, 0, "、"},
    {true, 0, kAfter, 0, 510, "⑧を"},
    {false, 3, kPen, 0, 0, "1元2次方程式"},
    {false, 0, kPen, 0, 0, "という。"},
};

// The three rows of the second screen grow to the right: each reveal stands 44 after
// the end of the text before it on its row.
void ExtendRow(Num colour, Num& x, Num& y, const char* text) {
  Put(colour, x, y, ToCp932(text));
  x = XI2 + 44;
}

// ③ the quadratic equations among four.
constexpr Piece kRecognitionTask[] = {
    {false, 0, kPlace, 44, 30, "課2 次の方程式のうち二次方程式はどれですか。"},
    {false, 0, kPlace, 44, 90, "①x^2=x  ②x^2+5x+6=0"},
    {false, 0, kPlace, 44, 170, "③x^2+1=3x+x^2  ④(x+1)(x-2)=0"},
    {true, 3, kPlace, 44, 250, "答　"},
    {false, 5, kPen, 0, 0, "①,②,④"},
    {true, 3, kAfter, 44, 250, "(xの2次式)=0 なら2次方程式"},
    {true, 0, kPlace, 44, 310, "①x^2=x"},
    {true, 3, kAfter, 44, 310, "x^2-x=0"},
    {true, 0, kPlace, 44, 380, "③x^2+1=3x+x^2"},
    {true, 0, kPlace, 88, 440, "x^2-x^2-3x+1=0 "},
    {true, 3, kAfter, 44, 440, "-3x+1=0"},
    {true, 0, kPlace, 44, 510, "④(x+1)(x-2)=0"},
    {true, 3, kAfter, 44, 510, "x^2-x-2=0"},
    {true, 7, kPlace, 44, 570, "教科書P70 問1　をしなさい。"},
};

// ④ the answers of exercise 1: ア to ウ on the left, エ on the right from ア's line.
constexpr Piece kExercise1LeftColumn[] = {
    {false, 7, kPlace, 132, 30, "問1 解答"},
    {false, 3, kPlace, 132, 110, "答　"},
    {false, 5, kPen, 0, 0, "ア,ウ,エ"},
    {false, 3, kAfter, 44, 110, "(xの2次式)=0 なら2次方程式"},
    {true, 0, kPlace, 44, 190, "ア "},
    {false, 3, kPen, 0, 0, "x^2+4x-4=0"},
};
constexpr Piece kExercise1RestOfColumns[] = {
    {true, 0, kPlace, 44, 270, "イ x^2-4x=x^2+5"},
    {true, 0, kPlace, 132, 330, "x^2-x^2-4x-5=0"},
    {true, 3, kPlace, 132, 390, "-4x-5=0"},
    {true, 0, kPlace, 44, 470, "ウ "},
    {false, 3, kPen, 0, 0, "x^2-6=0"},
    {true, 0, kPlace, 704, 190, "エ (x-3)^2-5=0"},
    {true, 0, kPlace, 792, 250, "x^2-6x+9-5=0"},
    {true, 3, kPlace, 792, 310, "x^2-6x+4=0"},
};

// ⑤ the general form. The coefficients are labels with room after them ("a=  "); a
// reveal draws the label's head again at its start and the value into the room.
struct CoefficientLabel {
  const char* label;  // with the room
  const char* head;
  const char* value;
};
constexpr CoefficientLabel kCoefficientLabels[] = {
    {"a=  ", "a=", "1 "},
    {",b=   ", ",b=", "-3"},
    {",c=  ", ",c=", "2"},
};

constexpr Piece kGeneralFormHead[] = {
    {false, 7, kPlace, 44, 30, " <2次方程式の一般の形> "},
    {false, 3, kPlace, 88, 100, "ax^2+bx+c=0 (a≠0)"},
    {true, 0, kPlace, 88, 210, " x^2-3x+2=0 では、"},
};

// ⑥ the answers of exercise 2.
constexpr Piece kExercise2Answers[] = {
    {false, 7, kPlace, 132, 30, "問2 解答"},
    {true, 0, kPlace, 44, 110, "(1) 3x^2-8x+5=0"},
    {true, 3, kPlace, 132, 170, "a=3,b=-8,c=5"},
    {true, 0, kPlace, 44, 250, "(2) x^2-6x-7=0"},
    {true, 3, kPlace, 132, 310, "a=1,b=-6,c=-7"},
};

// ⑦ and ⑧ share one layout: 0, 1 and 2 substituted into both sides of an equation.
// Column 0 is step ⑦ (3x+8=7x), column 1 step ⑧ (x^2+2=3x); a null text is a piece
// the step does not have.
struct SubstitutionPiece {
  bool key;
  At at;
  const char* text[2];
  Num colour[2];
  Num x[2];
  Num y[2];
};
constexpr SubstitutionPiece kSubstitutionPieces[] = {
    {false, kPlace, {"復習 3x+8=7x の解は、0,1,2 のどれですか。", "課2 x^2+2=3x の解は、0,1,2のどれですか。"}, {0, 0}, {40, 44}, {30, 30}},
    {true, kPlace, {"方程式の左辺と右辺に、xの値を代入し、左辺=右辺なら解", "方程式の左辺と右辺に、xの値を代入し、左辺=右辺なら解"}, {7, 8}, {84, 88}, {90, 90}},
    {true, kPlace, {"①x=0 を代入して", "①x=0 を代入して"}, {3, 7}, {40, 44}, {210, 210}},
    {false, kPlace, {"左辺=3*0+8=", "左辺=0^2+2="}, {0, 0}, {40, 44}, {270, 270}},
    {true, kAfter, {"8", "2"}, {0, 0}, {0, 0}, {270, 270}},
    {true, kPlace, {"右辺=7*0=", "右辺=3*0="}, {0, 0}, {40, 44}, {330, 330}},
    {true, kAfter, {"0", "0"}, {0, 0}, {0, 0}, {330, 330}},
    {true, kPlace, {"左辺≠右辺　だから 0は解ではない。", "左辺≠右辺　だから 0は解ではない。"}, {3, 3}, {40, 44}, {390, 390}},
    {true, kPlace, {"②x=1 を代入して", "②x=1 を代入して"}, {3, 7}, {40, 44}, {510, 450}},
    {false, kPlace, {"左辺=3*1+8=", "左辺=1^2+2="}, {0, 0}, {40, 44}, {570, 510}},
    {true, kAfter, {"11", "3"}, {0, 0}, {0, 0}, {570, 510}},
    {true, kPlace, {"右辺=7*1=", "右辺=3*1="}, {0, 0}, {660, 704}, {210, 210}},
    {true, kAfter, {"7", "3"}, {0, 0}, {0, 0}, {210, 210}},
    {true, kPlace, {"左辺≠右辺　だから1は解ではない。", "左辺=右辺　だから1は解である。"}, {3, 3}, {660, 704}, {270, 270}},
    {true, kPlace, {"③x=2 を代入して", "③x=2 を代入して"}, {3, 7}, {660, 704}, {390, 330}},
    {false, kPlace, {"左辺=3*2+8=", "左辺=2^2+2="}, {0, 0}, {660, 704}, {450, 390}},
    {true, kAfter, {"14", "6"}, {0, 0}, {0, 0}, {450, 390}},
    {true, kPlace, {"右辺=7*2=", "右辺=3*2="}, {0, 0}, {660, 704}, {510, 450}},
    {true, kAfter, {"14", "6"}, {0, 0}, {0, 0}, {510, 450}},
    {true, kPlace, {"左辺=右辺　だから　2は解である。", "左辺=右辺　だから　2は解である。"}, {3, 3}, {660, 704}, {570, 510}},
    {true, kPlace, {"x=2 (1次方程式の解は1個)", "x=1,2 (2次方程式の解は2個)"}, {5, 5}, {132, 132}, {150, 150}},
    {true, kPlace, {nullptr, "教科書P73 問3　をしなさい。"}, {0, 8}, {0, 44}, {0, 570}},
};

void SubstitutionStep(int column) {
  ErasePage();
  XI1 = column == 0 ? 40 : 44;
  YI1 = 30;
  for (const SubstitutionPiece& p : kSubstitutionPieces) {
    if (p.text[column] == nullptr) continue;
    const Piece piece = {p.key, p.colour[column], p.at, p.x[column], p.y[column], p.text[column]};
    DrawPieces({&piece, 1});
  }
}

// ⑨ the answers of exercise 3: each of -2 to 2 substituted into x^2-x-2.
struct SubstitutionBlock {
  const char* heading;
  const char* left_side;
  const char* evaluation;
};
constexpr SubstitutionBlock kExercise3Blocks[] = {
    {"①x=-2 を代入して", "左辺=(-2)^2-(-2)-2=", "4+2-2=4≠右辺"},
    {"②x=-1 を代入して", "左辺=(-1)^2-(-1)-2=", "1+1-2=0=右辺"},
    {"③x=0 を代入して", "左辺=0^2-0-2=", "-2≠右辺"},
    {"④x=1 を代入して", "左辺=1^2-1-2=", "1-1-2=-2≠右辺"},
    {"⑤x=2 を代入して", "左辺=2^2-2-2=", "4-2-2=0=右辺"},
};

// ⑩ the summary.
constexpr Piece kSummary[] = {
    {false, 3, kPlace, 64, 30, " <2次方程式、解> "},
    {false, 0, kPlace, 36, 110, "1 x^2+2x+5=0 のように、(xの2次式)=0 "},
    {false, 0, kPlace, 108, 170, "の形に整理できる方程式を"},
    {false, 5, kPen, 0, 0, "2次方程式"},
    {false, 0, kPen, 0, 0, "という。"},
    {true, 3, kPlace, 108, 230, "ax^2+bx+c=0 (a≠0)"},
    {true, 0, kPlace, 36, 320, "2 2次方程式を成り立たせる文字の値を、その方程式の"},
    {false, 5, kPlace, 108, 380, "解"},
    {false, 0, kPen, 0, 0, "といい、解をすべてもとめることを"},
    {false, 5, kPen, 0, 0, "2次方程式を解く"},
    {false, 0, kPen, 0, 0, "という。"},
    {true, 0, kPlace, 36, 470, "3 2次方程式の解は"},
    {false, 5, kPen, 0, 0, "2つ"},
    {false, 0, kPen, 0, 0, "ある。"},
};

}  // namespace

void QuadraticAndSolutionsTopic() {
  ShowQuadraticAndSolutionsGoal();
  QuadraticAndSolutionsStepMenu();
}

void ShowQuadraticAndSolutionsGoal() { ShowGoal(kTopic); }

void QuadraticAndSolutionsStepMenu() { RunStepMenu(kTopic); }

void EquationDefinitionsStep() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kDefinitionsFirstScreen);

  WaitForAnyKey();
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  Put(0, 44, 30, "課1 次の式のうち方程式はどれですか。"_sj);
  Put(0, 44, 90, "③7x=2x+15"_sj);
  XJ1 = XI2 + 44;
  YJ1 = YI1;
  Put(0, 44, 170, "④x+y=9"_sj);
  XJ2 = XI2 + 44;
  YJ2 = YI1;
  Put(0, 44, 250, "⑧x^2-6x=-8"_sj);
  XJ3 = XI2 + 44;
  YJ3 = YI1;
  WaitForAnyKey();
  ExtendRow(3, XJ1, YJ1, "5x-15=0");
  ExtendRow(3, XJ2, YJ2, "x+y-9=0");
  ExtendRow(3, XJ3, YJ3, "x^2-6x+8=0");
  WaitForAnyKey();
  ExtendRow(5, XJ1, YJ1, "(1次式)=0");
  ExtendRow(5, XJ2, YJ2, "(1次式)=0");
  ExtendRow(5, XJ3, YJ3, "(2次式)=0");
  DrawPieces(kDefinitionsNames);
}

void QuadraticRecognitionTask() {
  ErasePage();
  XI1 = 44;
  YI1 = 30;
  DrawPieces(kRecognitionTask);
}

void QuadraticAndSolutionsExercise1Answers() {
  EraseBox(0, 0, 1320, 1300);
  XI1 = 132;
  YI1 = 30;
  DrawPieces(kExercise1LeftColumn);
  YJ1 = YI1;
  DrawPieces(kExercise1RestOfColumns);
  XI1 = 792;
}

void GeneralFormStep() {
  XI1 = 88;
  YI1 = 30;
  EraseBox(0, 0, 1320, 1500);
  DrawPieces(kGeneralFormHead);
  X = 88;
  Y = 320;
  for (int i = 0; i < 3; ++i) {
    X_A(i + 1) = X;
    Y_A(i + 1) = Y;
    PutNext(0, ToCp932(kCoefficientLabels[i].label));
  }
  for (int i = 0; i < 3; ++i) {
    WaitForAnyKey();
    Put(0, X_A(i + 1), Y_A(i + 1), ToCp932(kCoefficientLabels[i].head));
    PutNext(3, ToCp932(kCoefficientLabels[i].value));
  }
  WaitForAnyKey();
  Put(0, 44, 570, "教科書P70 問2　をしなさい。"_sj);
}

void QuadraticAndSolutionsExercise2Answers() {
  EraseBox(0, 0, 1320, 1300);
  XI1 = 132;
  YI1 = 30;
  DrawPieces(kExercise2Answers);
}

void SubstitutionReviewStep() { SubstitutionStep(0); }

void SubstitutionCheckTask() { SubstitutionStep(1); }

void QuadraticAndSolutionsExercise3Answers() {
  ErasePage();
  XI1 = 72;
  YI1 = 30;
  Put(7, XI1, YI1, "問3 解答   x^2-x-2=0"_sj);
  bool first = true;
  for (const SubstitutionBlock& block : kExercise3Blocks) {
    Put(3, XI1 - 36, YI1 + (first ? 50 : 60), ToCp932(block.heading));
    first = false;
    WaitForAnyKey();
    Put(0, XI1, YI1 + 55, ToCp932(block.left_side));
    WaitForAnyKey();
    Put(0, XI2, YI1, ToCp932(block.evaluation));
  }
  WaitForAnyKey();
  Put(5, XI2 + 132, YI1 - 120, "解は -1と2"_sj);
}

void QuadraticSummaryStep() {
  XI1 = 108;
  YI1 = 30;
  EraseBox(0, 0, 1320, 1500);
  DrawPieces(kSummary);
}

}  // namespace halvane

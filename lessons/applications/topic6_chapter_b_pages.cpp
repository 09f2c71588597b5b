// Topic 6, chapter problems B: page 1, four equations on two screens; page 2, the
// coefficients of an equation from its solutions.
#include "lessons/applications/chapter_pages.h"
#include "lessons/applications/topic6_chapter_b.h"

namespace corrimel {

namespace {

constexpr Piece kPage1Screen1[] = {
    {false, 0, At::kPlace, 44, 90, "(1)(x+2)^2=5x+6"},
    {false, 0, At::kPlace, 132, 140, "x^2+4x+4-5x-6=0"},
    {false, 0, At::kPlace, 132, 190, "x^2-x-2=0"},
    {false, 0, At::kPlace, 132, 240, "(x-2)(x+1)=0"},
    {false, 5, At::kPlace, 132, 290, "x=2,x=-1"},
    {false, 0, At::kPlace, 660, 30, "(2)3x^2-15x-75=0"},
    {false, 0, At::kPlace, 748, 80, "x^2-5x-25=0"},
    {false, 3, At::kPlace, 748, 130, "解の公式にa=1,"},
    {false, 3, At::kPlace, 748, 180, "b=-5,c=-25を代入して"},
    {false, 0, At::kPlace, 572, 270, "x=ﾀ5@!(-5)^2-4*1*(-25)ﾝ/2*1ﾀ"},
    {false, 0, At::kPlace, 748, 360, " =ﾀ5@!25+100ﾝ/2ﾀ"},
    {false, 0, At::kPlace, 748, 450, " =ﾀ5@!125ﾝ/2ﾀ"},
    {false, 5, At::kPlace, 748, 540, " =ﾀ5@5!5ﾝ/2ﾀ"},
};

constexpr Piece kPage1Screen2[] = {
    {false, 0, At::kPlace, 44, 30, "(3)ﾀ1/2ﾀx^2=x+4"},
    {false, 3, At::kPlace, 88, 90, "両辺に2をかけて"},
    {false, 0, At::kPlace, 88, 150, "x^2=2x+8"},
    {false, 0, At::kPlace, 88, 210, "x^2-2x-8=0"},
    {false, 0, At::kPlace, 88, 270, "(x-4)(x+2)=0"},
    {false, 5, At::kPlace, 88, 330, "x=4,x=-2"},
    {false, 0, At::kPlace, 616, 30, "(4)(x+1)^2+2(x+1)=0"},
    {false, 3, At::kPlace, 660, 80, "x+1=M とすると"},
    {false, 0, At::kPlace, 660, 130, "M^2+2M=0"},
    {false, 0, At::kPlace, 660, 180, "M(M+2)=0"},
    {false, 0, At::kPlace, 660, 230, "M=0,M=-2"},
    {false, 3, At::kPlace, 660, 280, "x+1=0,x+1=-2"},
    {false, 0, At::kPlace, 660, 330, "x=-1,x=-2-1"},
    {false, 5, At::kPlace, 660, 380, "x=-1,x=-3"},
};

constexpr Piece kPage2[] = {
    {false, 3, At::kPlace, 22, 90, "(1)"},
    {false, 0, At::kAfter, 0, 90, "x^2+ax-15=0"},
    {false, 0, At::kPlace, 44, 140, "の解がx=5だから、代入して"},
    {false, 0, At::kPlace, 44, 195, "5^2+5a-15=0"},
    {false, 0, At::kPlace, 44, 250, "25+5a-15=0"},
    {false, 0, At::kPlace, 44, 305, "5a=15-25=-10"},
    {false, 5, At::kPlace, 44, 365, "a=-2"},
    {true, 3, At::kPlace, 618, 90, "(2)"},
    {false, 0, At::kAfter, 22, 90, "-5と6を解とする"},
    {false, 0, At::kPlace, 640, 140, "2次方程式は、"},
    {false, 0, At::kPlace, 640, 200, "(x+5)(x-6)=0"},
    {false, 0, At::kPlace, 640, 260, "x^2-x-30=0…①"},
    {false, 0, At::kPlace, 640, 320, "x^2+ax+b=0…②"},
    {false, 0, At::kPlace, 640, 380, "①,②の各項を比較して、"},
    {false, 5, At::kPlace, 640, 440, "a=-1,b=-30"},
};

}  // namespace

void ChapterBProblem1() {
  ChapterPageFrame(kChapterBHeading, "1", 132);
  DrawPieces(kPage1Screen1);
  NextChapterScreen();
  DrawPieces(kPage1Screen2);
}

void ChapterBProblem2() {
  ChapterPageFrame(kChapterBHeading, "2", 44);
  DrawPieces(kPage2);
}

}  // namespace corrimel

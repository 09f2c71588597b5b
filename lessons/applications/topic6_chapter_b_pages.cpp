// Topic 6, chapter problems B: page 1, four equations on two screens; page 2, the
// coefficients of an equation from its solutions.
#include "lessons/applications/chapter_pages.h"
#include "lessons/applications/topic6_chapter_b.h"

namespace corrimel {

namespace {

// Problem (1) on the left: 4x+4 comes from (x+2)^2, and moving 5x+6 over gives x^2-x-2=0, which
// factors as (x-2)(x+1). Its working is indented 88 past its heading, from x 44 to 132, in rows 50
// apart. Problem (2) starts on the right at y 30: dividing by 3 gives x^2-5x-25=0, and a=1, b=-5,
// c=-25 go into the formula. Under the root, 25+100=125, and √125=5√5. From the formula line on,
// the rows stand 90 apart instead of 50, and the formula line starts further left, at 572. Colour
// 5 marks each answer and colour 3 the worded steps.
constexpr Piece kPage1Screen1[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 90, .text = "(1)(x+2)^2=5x+6"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 140, .text = "x^2+4x+4-5x-6=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 190, .text = "x^2-x-2=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 240, .text = "(x-2)(x+1)=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 132, .y = 290, .text = "x=2,x=-1"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 30, .text = "(2)3x^2-15x-75=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 80, .text = "x^2-5x-25=0"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 748, .y = 130, .text = "解の公式にa=1,"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 748, .y = 180, .text = "b=-5,c=-25を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 572, .y = 270, .text = "x=ﾀ5@!(-5)^2-4*1*(-25)ﾝ/2*1ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 360, .text = " =ﾀ5@!25+100ﾝ/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 450, .text = " =ﾀ5@!125ﾝ/2ﾀ"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 748, .y = 540, .text = " =ﾀ5@5!5ﾝ/2ﾀ"},
};

// Problem (3) is doubled to x^2=2x+8, moved over to x^2-2x-8=0, and factored as (x-4)(x+2), giving
// 4 and -2. Problem (4) puts M for x+1, so M(M+2)=0 and M is 0 or -2. Setting x+1 to each of these
// gives x=-1 and x=-3. The right column starts at 616, and its working is indented to 660.
constexpr Piece kPage1Screen2[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 30, .text = "(3)ﾀ1/2ﾀx^2=x+4"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 88, .y = 90, .text = "両辺に2をかけて"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 150, .text = "x^2=2x+8"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 210, .text = "x^2-2x-8=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 270, .text = "(x-4)(x+2)=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 88, .y = 330, .text = "x=4,x=-2"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 616, .y = 30, .text = "(4)(x+1)^2+2(x+1)=0"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 660, .y = 80, .text = "x+1=M とすると"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 130, .text = "M^2+2M=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 180, .text = "M(M+2)=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 230, .text = "M=0,M=-2"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 660, .y = 280, .text = "x+1=0,x+1=-2"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 330, .text = "x=-1,x=-2-1"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 660, .y = 380, .text = "x=-1,x=-3"},
};

// In (1), x=5 goes in: 25+5a-15=0, so 5a=-10 and a=-2. In (2), the roots -5 and 6 give
// (x+5)(x-6)=x^2-x-30. Matching this term by term with x^2+ax+b gives a=-1 and b=-30. Only the
// "(2)" heading, at x 618 on the top row y 90, carries key = true.
constexpr Piece kPage2[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 22, .y = 90, .text = "(1)"},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 90, .text = "x^2+ax-15=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 140, .text = "の解がx=5だから、代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 195, .text = "5^2+5a-15=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 250, .text = "25+5a-15=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 305, .text = "5a=15-25=-10"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 44, .y = 365, .text = "a=-2"},
    {.key = true, .colour = 3, .at = At::kPlace, .x = 618, .y = 90, .text = "(2)"},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 22, .y = 90, .text = "-5と6を解とする"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 640, .y = 140, .text = "2次方程式は、"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 640, .y = 200, .text = "(x+5)(x-6)=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 640, .y = 260, .text = "x^2-x-30=0…①"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 640, .y = 320, .text = "x^2+ax+b=0…②"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 640, .y = 380, .text = "①,②の各項を比較して、"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 640, .y = 440, .text = "a=-1,b=-30"},
};

}  // namespace

// Two screens. NextChapterScreen separates kPage1Screen1 from kPage1Screen2, and none of their
// pieces carries key = true. The frame's last argument is 132 here and 44 on the other pages.
void ChapterBProblem1() {
  ChapterPageFrame(kChapterBHeading, "1", 132);
  DrawPieces(kPage1Screen1);
  NextChapterScreen();
  DrawPieces(kPage1Screen2);
}

// The whole page comes from kPage2 on one screen.
void ChapterBProblem2() {
  ChapterPageFrame(kChapterBHeading, "2", 44);
  DrawPieces(kPage2);
}

}  // namespace corrimel

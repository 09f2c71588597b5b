// Topic 5, chapter problems A: pages 1 to 4, fixed worked answers (page 3 on three
// screens).
#include "lessons/applications/chapter_pages.h"
#include "lessons/applications/topic5_chapter_a.h"

namespace corrimel {

namespace {

// Page 1: which of ア to エ have -2 as a solution.
constexpr Piece kPage1[] = {
    {false, 3, At::kPlace, 38, 80, "x=-2 を式の左辺に代入すると"},
    {false, 3, At::kPlace, 38, 140, "ア "},
    {false, 0, At::kAfter, 0, 140, "左辺=(-2)^2-2=4-2=2≠右辺"},
    {false, 3, At::kPlace, 38, 200, "イ "},
    {false, 0, At::kAfter, 0, 200, "左辺=(-2+2)*(-2-5)=0*(-7)=0≠右辺"},
    {false, 3, At::kPlace, 38, 260, "ウ "},
    {false, 0, At::kAfter, 0, 260, "左辺=(-2)^2-7*(-2)=4+14=18=右辺"},
    {false, 3, At::kPlace, 38, 320, "エ "},
    {false, 0, At::kAfter, 0, 320, "左辺=(-2+4)^2=2^2=4=右辺"},
    {false, 5, At::kPlace, 38, 380, "-2が解であるもの…ウ,エ"},
};

constexpr Piece kPage2[] = {
    {false, 0, At::kPlace, 44, 90, "(1)　x^2=8"},
    {false, 0, At::kPlace, 132, 150, "x=@!8ﾝ"},
    {false, 3, At::kPlace, 132, 210, "x=@2!2ﾝ"},
    {false, 0, At::kPlace, 44, 290, "(2) (x-2)(x+5)=0"},
    {false, 3, At::kPlace, 132, 350, "x=2,x=-5"},
};

constexpr Piece kPage3Screen1[] = {
    {false, 0, At::kPlace, 44, 90, "(1)2x^2=24"},
    {false, 0, At::kPlace, 132, 150, "x^2=12"},
    {false, 5, At::kPlace, 132, 210, "x"},
    {false, 0, At::kAfter, 0, 210, "=@!12ﾝ"},
    {false, 5, At::kAfter, 0, 210, "=@2!3ﾝ"},
    {false, 0, At::kPlace, 44, 290, "(2)16x^2=5"},
    {false, 0, At::kPlace, 132, 360, "x^2=ﾀ5/16ﾀ"},
    {false, 5, At::kPlace, 132, 440, "x"},
    {false, 0, At::kAfter, 0, 440, "=@#ﾀ5/16ﾀﾝ"},
    {false, 5, At::kAfter, 0, 440, "=@ﾀ!5ﾝ/4ﾀ"},
    {false, 0, At::kPlace, 484, 90, "(3)(x-3)^2-7=0"},
    {false, 0, At::kPlace, 572, 150, "(x-3)^2=7"},
    {false, 0, At::kPlace, 572, 210, "x-3=@!7ﾝ"},
    {false, 5, At::kPlace, 572, 260, "x=3@!7ﾝ"},
    {false, 0, At::kPlace, 484, 320, "(4)(x+2)^2=9"},
    {false, 0, At::kPlace, 572, 380, "x+2=-3,x+2=3"},
    {false, 0, At::kPlace, 572, 440, "x=-3-2,3-2"},
    {false, 5, At::kPlace, 572, 500, "x=-5,x=1"},
};

constexpr Piece kPage3Screen2[] = {
    {false, 3, At::kPlace, 44, 30, "(5)"},
    {false, 0, At::kAfter, 0, 30, "解の公式にa=1,"},
    {false, 0, At::kPlace, 44, 90, "b=-5,c=5を代入して"},
    {false, 0, At::kPlace, 44, 210, "x=ﾀ5@!(-5)^2-4*1*5ﾝ/2*1ﾀ"},
    {false, 0, At::kPlace, 44, 330, " =ﾀ5@!25-20ﾝ/2ﾀ"},
    {false, 5, At::kPlace, 44, 450, " =ﾀ5@!5ﾝ/2ﾀ"},
    {false, 3, At::kPlace, 704, 20, "(6)"},
    {false, 0, At::kAfter, 0, 20, "解の公式にa=2,"},
    {false, 0, At::kPlace, 748, 80, "b=-5,c=3を代入して"},
    {false, 0, At::kPlace, 616, 170, "x=ﾀ5@!(-5)^2-4*2*3ﾝ/2*2ﾀ"},
    {false, 0, At::kPlace, 704, 260, " =ﾀ5@!25-24ﾝ/4ﾀ"},
    {false, 0, At::kPlace, 704, 350, " =ﾀ5@!1ﾝ/4ﾀ"},
    {false, 0, At::kPlace, 704, 440, " =ﾀ5+1/4ﾀ,ﾀ5-1/4ﾀ"},
    {false, 0, At::kPlace, 704, 530, " =ﾀ6/4ﾀ,ﾀ4/4ﾀ"},
    {false, 5, At::kAfter, 30, 530, "x=ﾀ3/2ﾀ,x=1"},
};

constexpr Piece kPage3Screen3[] = {
    {false, 3, At::kPlace, 44, 30, "(7)"},
    {false, 0, At::kAfter, 0, 30, "解の公式にa=1,"},
    {false, 0, At::kPlace, 88, 90, "b=4,c=2を代入して"},
    {false, 0, At::kPlace, 44, 180, "x=ﾀ-4@!4^2-4*1*2ﾝ/2*1ﾀ"},
    {false, 0, At::kPlace, 44, 270, " =ﾀ-4@!16-8ﾝ/2ﾀ"},
    {false, 0, At::kPlace, 44, 360, " =ﾀ-4@!8ﾝ/2ﾀ"},
    {false, 0, At::kPlace, 44, 450, " =ﾀ-4@2!2ﾝ/2ﾀ"},
    {false, 0, At::kPlace, 44, 540, " =ﾀ2(-2@!2ﾝ)/2ﾀ"},
    {false, 5, At::kAfter, 0, 540, "=-2@!2ﾝ"},
    {false, 3, At::kPlace, 704, 20, "(8)"},
    {false, 0, At::kAfter, 0, 20, "解の公式にa=3,"},
    {false, 0, At::kPlace, 748, 80, "b=2,c=-1を代入して"},
    {false, 0, At::kPlace, 704, 170, "x=ﾀ-2@!2^2-4*3*(-1)ﾝ/2*3ﾀ"},
    {false, 0, At::kPlace, 704, 260, " =ﾀ-2@!4+12ﾝ/6ﾀ"},
    {false, 0, At::kPlace, 704, 350, " =ﾀ-2@!16ﾝ/6ﾀ"},
    {false, 0, At::kPlace, 704, 440, " =ﾀ-2+4/6ﾀ,ﾀ-2-4/6ﾀ"},
    {false, 0, At::kPlace, 704, 530, " =ﾀ2/6ﾀ,ﾀ-6/6ﾀ"},
    {false, 5, At::kAfter, 30, 530, "x=ﾀ1/3ﾀ,x=-1"},
};

// The right column starts at y 20 and steps 50 within an item, 55 to the next: at 60
// apart from y 30 its last answer would reach into the prompt bar, under the entry
// field's label, and lose its foot when the field is erased.
constexpr Piece kPage4[] = {
    {false, 0, At::kPlace, 44, 90, "(1)(x-8)(2x+5)=0"},
    {false, 0, At::kPlace, 132, 150, "x-8=0,2x+5=0"},
    {false, 0, At::kPlace, 132, 200, "x=8,2x=-5"},
    {false, 5, At::kPlace, 132, 260, "x=8,x=-ﾀ5/2ﾀ"},
    {false, 0, At::kPlace, 44, 340, "(2)x^2=15x"},
    {false, 0, At::kPlace, 132, 400, "x^2-15x=0"},
    {false, 0, At::kPlace, 132, 460, "x(x-15)=0"},
    {false, 5, At::kPlace, 132, 520, "x=0,x=15"},
    {false, 0, At::kPlace, 660, 20, "(3)x^2-4x-5=0"},
    {false, 0, At::kPlace, 748, 70, "(x-5)(x+1)=0"},
    {false, 5, At::kPlace, 748, 120, "x=5,x=-1"},
    {false, 0, At::kPlace, 660, 175, "(4)x^2-12x+36=0"},
    {false, 0, At::kPlace, 748, 225, "(x-6)^2=0"},
    {false, 5, At::kPlace, 748, 275, "x=6"},
    {false, 0, At::kPlace, 660, 330, "(5)x^2+6x-27=0"},
    {false, 0, At::kPlace, 748, 380, "(x+9)(x-3)=0"},
    {false, 5, At::kPlace, 748, 430, "x=-9,x=3"},
    {false, 0, At::kPlace, 660, 485, "(6)x^2+15x+26=0"},
    {false, 0, At::kPlace, 748, 535, "(x+13)(x+2)=0"},
    {false, 5, At::kPlace, 748, 585, "x=-13,x=-2"},
};

}  // namespace

void ChapterAProblem1() {
  ChapterPageFrame(kChapterAHeading, "1", 114);
  DrawPieces(kPage1);
}

void ChapterAProblem2() {
  ChapterPageFrame(kChapterAHeading, "2", 132);
  DrawPieces(kPage2);
}

void ChapterAProblem3() {
  ChapterPageFrame(kChapterAHeading, "3", 132);
  DrawPieces(kPage3Screen1);
  NextChapterScreen();
  DrawPieces(kPage3Screen2);
  NextChapterScreen();
  DrawPieces(kPage3Screen3);
}

void ChapterAProblem4() {
  ChapterPageFrame(kChapterAHeading, "4", 132);
  DrawPieces(kPage4);
}

}  // namespace corrimel

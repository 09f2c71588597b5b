// Topic 5, chapter problems A: pages 1 to 4, fixed worked answers (page 3 on three
// screens).
#include "lessons/applications/chapter_pages.h"
#include "lessons/applications/topic5_chapter_a.h"

namespace corrimel {

namespace {

// Page 1: which of ア to エ have -2 as a solution.
constexpr Piece kPage1[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 38, .y = 90, .text = "x=-2 を式の左辺に代入すると"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 38, .y = 140, .text = "ア "},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 140, .text = "左辺=(-2)^2-2=4-2=2≠右辺"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 38, .y = 200, .text = "イ "},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 200, .text = "左辺=(-2+2)*(-2-5)=0*(-7)=0≠右辺"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 38, .y = 260, .text = "ウ "},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 260, .text = "左辺=(-2)^2-7*(-2)=4+14=18=右辺"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 38, .y = 320, .text = "エ "},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 320, .text = "左辺=(-2+4)^2=2^2=4=右辺"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 38, .y = 380, .text = "-2が解であるもの…ウ,エ"},
};

// Page 2 works two equations on one screen, in the left column only. Item (1) takes square roots:
// √8 = √(4·2), giving ±2√2. Item (2) reads the roots off the zero product, x-2=0 or x+5=0. Each
// item's steps are indented to x 132 under its number at x 44, and colour 3 marks the answers.
constexpr Piece kPage2[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 90, .text = "(1)　x^2=8"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 150, .text = "x=@!8ﾝ"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 132, .y = 210, .text = "x=@2!2ﾝ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 290, .text = "(2) (x-2)(x+5)=0"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 132, .y = 350, .text = "x=2,x=-5"},
};

// Page 3's first screen holds items (1) to (4) in two columns, with (3) and (4) starting at x 484.
// Worked: 2x^2=24 halves to x^2=12, and √12 = 2√3. Then 16x^2=5 gives x^2=5/16, whose root is √5/4
// since √16 = 4. Lastly (x+2)^2=9 gives x+2=±3, so x=1 or x=-5. Colour 5 marks each finished form,
// and the lone "x" in colour 5 carries both of its kAfter forms on one line.
constexpr Piece kPage3Screen1[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 90, .text = "(1)2x^2=24"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 150, .text = "x^2=12"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 132, .y = 210, .text = "x"},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 210, .text = "=@!12ﾝ"},
    {.key = false, .colour = 5, .at = At::kAfter, .x = 0, .y = 210, .text = "=@2!3ﾝ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 290, .text = "(2)16x^2=5"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 360, .text = "x^2=ﾀ5/16ﾀ"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 132, .y = 440, .text = "x"},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 440, .text = "=@#ﾀ5/16ﾀﾝ"},
    {.key = false, .colour = 5, .at = At::kAfter, .x = 0, .y = 440, .text = "=@ﾀ!5ﾝ/4ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 484, .y = 90, .text = "(3)(x-3)^2-7=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 572, .y = 150, .text = "(x-3)^2=7"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 572, .y = 210, .text = "x-3=@!7ﾝ"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 572, .y = 260, .text = "x=3@!7ﾝ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 484, .y = 320, .text = "(4)(x+2)^2=9"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 572, .y = 380, .text = "x+2=-3,x+2=3"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 572, .y = 440, .text = "x=-3-2,3-2"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 572, .y = 500, .text = "x=-5,x=1"},
};

// The second screen applies the quadratic formula. For (5), with a=1, b=-5 and c=5, the
// discriminant 25-20=5 leaves (5±√5)/2. For (6), with a=2, b=-5 and c=3, it is 25-24=1, so (5±1)/4
// splits into 6/4=3/2 and 4/4=1. The last kAfter piece sets x=3/2, x=1 on that line's y of 530.
constexpr Piece kPage3Screen2[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 30, .text = "(5)"},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 30, .text = "解の公式にa=1,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 90, .text = "b=-5,c=5を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 210, .text = "x=ﾀ5@!(-5)^2-4*1*5ﾝ/2*1ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 330, .text = " =ﾀ5@!25-20ﾝ/2ﾀ"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 44, .y = 450, .text = " =ﾀ5@!5ﾝ/2ﾀ"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 704, .y = 20, .text = "(6)"},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 20, .text = "解の公式にa=2,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 80, .text = "b=-5,c=3を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 616, .y = 170, .text = "x=ﾀ5@!(-5)^2-4*2*3ﾝ/2*2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 260, .text = " =ﾀ5@!25-24ﾝ/4ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 350, .text = " =ﾀ5@!1ﾝ/4ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 440, .text = " =ﾀ5+1/4ﾀ,ﾀ5-1/4ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 530, .text = " =ﾀ6/4ﾀ,ﾀ4/4ﾀ"},
    {.key = false, .colour = 5, .at = At::kAfter, .x = 30, .y = 530, .text = "x=ﾀ3/2ﾀ,x=1"},
};

// The third screen ends the formula items. For (7), with a=1, b=4 and c=2, the discriminant 16-8=8
// gives √8=2√2, and taking 2 out of -4±2√2 cancels the denominator 2, leaving -2±√2. For (8), with
// a=3, b=2 and c=-1, it is 4+12=16, so (-2±4)/6 gives 2/6=1/3 and -6/6=-1.
constexpr Piece kPage3Screen3[] = {
    {.key = false, .colour = 3, .at = At::kPlace, .x = 44, .y = 30, .text = "(7)"},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 30, .text = "解の公式にa=1,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 88, .y = 90, .text = "b=4,c=2を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 180, .text = "x=ﾀ-4@!4^2-4*1*2ﾝ/2*1ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 270, .text = " =ﾀ-4@!16-8ﾝ/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 360, .text = " =ﾀ-4@!8ﾝ/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 450, .text = " =ﾀ-4@2!2ﾝ/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 540, .text = " =ﾀ2(-2@!2ﾝ)/2ﾀ"},
    {.key = false, .colour = 5, .at = At::kAfter, .x = 0, .y = 540, .text = "=-2@!2ﾝ"},
    {.key = false, .colour = 3, .at = At::kPlace, .x = 704, .y = 20, .text = "(8)"},
    {.key = false, .colour = 0, .at = At::kAfter, .x = 0, .y = 20, .text = "解の公式にa=3,"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 80, .text = "b=2,c=-1を代入して"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 170, .text = "x=ﾀ-2@!2^2-4*3*(-1)ﾝ/2*3ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 260, .text = " =ﾀ-2@!4+12ﾝ/6ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 350, .text = " =ﾀ-2@!16ﾝ/6ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 440, .text = " =ﾀ-2+4/6ﾀ,ﾀ-2-4/6ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 704, .y = 530, .text = " =ﾀ2/6ﾀ,ﾀ-6/6ﾀ"},
    {.key = false, .colour = 5, .at = At::kAfter, .x = 30, .y = 530, .text = "x=ﾀ1/3ﾀ,x=-1"},
};

// The right column starts at y 20 and steps 50 within an item, 55 to the next: at 60
// apart from y 30 its last answer would reach into the prompt bar, under the entry
// field's label, and lose its foot when the field is erased.
constexpr Piece kPage4[] = {
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 90, .text = "(1)(x-8)(2x+5)=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 150, .text = "x-8=0,2x+5=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 200, .text = "x=8,2x=-5"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 132, .y = 260, .text = "x=8,x=-ﾀ5/2ﾀ"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 44, .y = 340, .text = "(2)x^2=15x"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 400, .text = "x^2-15x=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 132, .y = 460, .text = "x(x-15)=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 132, .y = 520, .text = "x=0,x=15"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 20, .text = "(3)x^2-4x-5=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 70, .text = "(x-5)(x+1)=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 748, .y = 120, .text = "x=5,x=-1"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 175, .text = "(4)x^2-12x+36=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 225, .text = "(x-6)^2=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 748, .y = 275, .text = "x=6"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 330, .text = "(5)x^2+6x-27=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 380, .text = "(x+9)(x-3)=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 748, .y = 430, .text = "x=-9,x=3"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 660, .y = 485, .text = "(6)x^2+15x+26=0"},
    {.key = false, .colour = 0, .at = At::kPlace, .x = 748, .y = 535, .text = "(x+13)(x+2)=0"},
    {.key = false, .colour = 5, .at = At::kPlace, .x = 748, .y = 585, .text = "x=-13,x=-2"},
};

}  // namespace

// Each of these pages first calls ChapterPageFrame with the chapter A heading and its own number
// as text, then draws its pieces over that frame. Problem 1 passes 114 as the third argument,
// where problems 2 to 4 pass 132.
void ChapterAProblem1() {
  ChapterPageFrame(kChapterAHeading, "1", 114);
  // Page 1 substitutes x=-2 into the left side of ア to エ. ウ gives 4+14=18 and エ gives 2^2=4, each
  // equal to its right side, while ア's 2 and イ's 0 are marked ≠, so the last line names only ウ and
  // エ. Each letter is a colour 3 piece, and its working follows it with kAfter at the same y.
  DrawPieces(kPage1);
}

void ChapterAProblem2() {
  ChapterPageFrame(kChapterAHeading, "2", 132);
  // No piece on pages 1, 2 or 4 sets key, so each page's whole table goes through a single
  // DrawPieces call.
  DrawPieces(kPage2);
}

void ChapterAProblem3() {
  // Problem 3 calls ChapterPageFrame once, for all three of its screens.
  ChapterPageFrame(kChapterAHeading, "3", 132);
  DrawPieces(kPage3Screen1);
  // NextChapterScreen stands between each pair of screens, so the second screen is drawn only
  // after it returns.
  NextChapterScreen();
  DrawPieces(kPage3Screen2);
  // The third screen likewise waits on this second call.
  NextChapterScreen();
  DrawPieces(kPage3Screen3);
}

// Page 4 solves by factoring, in two columns. Item (2) first moves 15x across to get x^2-15x=0,
// then takes x out, so x=0 stays a root. Item (4) factors to (x-6)^2=0, a repeated root that gives
// the single answer x=6. Items (3) to (6) use the narrower right-column spacing that kPage4's
// comment gives.
void ChapterAProblem4() {
  ChapterPageFrame(kChapterAHeading, "4", 132);
  DrawPieces(kPage4);
}

}  // namespace corrimel

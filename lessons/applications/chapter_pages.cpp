#include "lessons/applications/chapter_pages.h"

namespace corrimel {

using namespace eng;

void FigureLabel(Num colour, Num x, Num y, const char* text) {
  CCC1 = colour;
  X = x;
  Y = y;
  AA_S = ToCp932(text);
  DrawMathText();
}

void Segment(Num x1, Num y1, Num x2, Num y2, Num colour) { S_PsLINE(x1, y1, 0, x2, y2, colour, 0); }

void PointDot(Num x, Num y, Num colour) { S_PsCIRCLE(x, y, 6, colour, 0, 0, 1, colour); }

void EraseCorners(Num x1, Num y1, Num x2, Num y2) { S_PsLINE(x1, y1, 0, x2, y2, 15, 2, 15); }

namespace {

// A box of the page's frame; the border takes the pen width in force (the frame sets
// none), so a page chosen after one that widened the pen has wider borders.
void FrameBox(Num x, Num y, Num width, Num height, Num text_colour, Num border, Num fill, const char* text) {
  X = x;
  Y = y;
  HABA = width;
  TATE = height;
  CCC1 = text_colour;
  CCC2 = border;
  CCC3 = fill;
  A_S = ToCp932(text);
  DrawTextBoxAt();
  XI2 = X;
  YI1 = Y;
}

}  // namespace

void ChapterPageFrame(const char* heading, const char* number, Num block_x) {
  ErasePage();
  XI1 = block_x;
  YI1 = 30;
  FrameBox(XI1, YI1, 360, 48, 0, 3, 13, heading);
  FrameBox(XI2 + 44, YI1, 44, 44, 13, 4, 3, number);
}

void NextChapterScreen() {
  WaitForAnyKey();
  EraseCorners(0, 0, 1760, 1500);
}

}  // namespace corrimel

#include "tools/engine-demo/demo.h"

#include "engine/engine.h"

namespace engine_demo {

using namespace eng;
using namespace eng::literals;

namespace {

// The demo's only text routine: draws one text and reports it to the trace, as the
// engine's text routines do.
void Say(Num x, Num y, Num mag_x, Num mag_y, Num colour, const Str& text) {
  S_PsSYMBOL40(x, y, mag_x, mag_y, colour, text);
  TraceText("DemoMenu", x, y, colour, text);
}

}  // namespace

void DemoMenu() {
  S_PsCLS();
  Num width = FE_S_GETDRAWWIDTH();
  S_PsLINE(22, 10, 1, 1320, 600, 15, 2, 10);
  FE_S_SETFONTSIZE(16);
  Say(300, 40, 6, 3, 15, "＜"_sj + TITLE_S + "＞"_sj);
  // White and pink on the board green, as the lessons' menus set their items.
  Say(120, 200, 2, 3, 15, "①　文字と図形の表示"_sj);
  Say(120, 280, 2, 3, 13, "②　ｶﾀｶﾅ と 123 と ABC"_sj);
  // The formula goes through the formula drawer, as every lesson's formulas do: its
  // markup becomes a raised exponent and italic letters.
  CCC1 = 15;
  X = 120;
  Y = 360;
  AA_S = "ax^2+bx+c=0";
  DrawMathText();
  // The figure stands on a white field, as the lessons draw theirs on the page: the
  // figure colours are chosen to read on white, not on the board green.
  S_PsLINE(730, 170, 0, 1270, 550, 8, 2, 15);
  FE_S_SETDRAWWIDTH(3);
  S_PsLINE(760, 200, 0, 1240, 520, 3, 1);
  S_PsLINE(760, 520, 0, 1240, 200, 5, 0);
  FE_S_SETDRAWWIDTH(1);
  for (Num k = 0; k <= 8; k = k + 1) S_PsLINE(760 + 60 * k, 200, 0, 760 + 60 * k, 520, 14, 0);
  S_PsCIRCLE(1000, 360, 12, 13, 0, 0, 1, 4);
  S_PsCONNECT(15, {{800, 480}, {900, 400}, {960, 500}, {800, 480}}, 0, 12);
  FE_S_SETDRAWWIDTH(width);

  // The key wait is the engine's own, in the box every lesson shows.
  WaitForAnyKey();
  S_PsEND();
}

void Program() { StartProgram("Engine demo", DemoMenu); }

}  // namespace engine_demo

#pragma once
// The runtime's operations, as the engine and the lessons call them: drawing,
// text, fonts and pen, keys, clock, random numbers, the statement check and the
// end of the program. They check their arguments and forward to the current
// platform::Host; what the program showed and read goes to the platform::Recorder.
#include <vector>

#include "engine/basic.h"
#include "platform/host.h"

namespace eng {

struct Point {
  Num x;
  Num y;
};

// $PsLINE. shape 0: a line; 1: a box outline; 2: a box filled with `fill`, framed in `colour`.
// step 1: (x2, y2) are offsets from (x1, y1). Strokes take the pen width.
void S_PsLINE(Num x1, Num y1, Num step, Num x2, Num y2, Num colour, Num shape, Num fill = -1,
              Where where = Where::current());
// $PsCIRCLE: an arc from `start` to `end` (fractions of a turn) or, with fill 1, a filled dot
// in `fill_colour`.
void S_PsCIRCLE(Num x, Num y, Num radius, Num colour, Num start, Num end, Num fill, Num fill_colour,
                Where where = Where::current());
// $PsCONNECT: kind 13, a polyline in `colour`; kind 15, a polygon filled with `fill`.
void S_PsCONNECT(Num kind, const std::vector<Point>& points, Num colour, Num fill,
                 Where where = Where::current());
void S_PsCLS();
// $PsSYMBOL40: `text` with its top-left at (x, y), magnification 1-12 each way, in the
// current font.
void S_PsSYMBOL40(Num x, Num y, Num mag_x, Num mag_y, Num colour, const Str& text,
                  Where where = Where::current());

Str S_PfINKEY24();  // at once: "" or the next key
Str S_PfTIME24();   // "hh:mm:ss"
void S_PaRandomize(Num seed, Where where = Where::current());
Num S_PaRnd();      // uniform in [0, 1), never 1
void S_PbCheckAll();         // handles window events; ends the program once the window is closed
[[noreturn]] void S_PsEND();  // the program's orderly end

// Window and font extensions.
void FE_S_SETMAPMODE(Num mode);
void FE_S_MAXIMIZEWINDOW();
void FE_S_SETFONTNAME(const Str& face);  // "ｺﾞｼｯｸ"/"ゴシック", "Times New Roman", "MT Extra"
void FE_S_SETFONTSIZE(Num size, Where where = Where::current());
void FE_S_SETFONTBOLD(Num flag);    // -1 on, 0 off
void FE_S_SETFONTITALIC(Num flag);  // -1 on, 0 off
void FE_S_SETDRAWWIDTH(Num width, Where where = Where::current());
Num FE_S_GETDRAWWIDTH();

// ---- services of our own beside the runtime's ----
// Blocks until a key arrives or `timeout_ms` passes; every key wait uses it
// between polls, so a waiting program uses no processor.
void WaitForInput(int timeout_ms = -1);
// Waits, reading no keys, until the window is closed: the error screen's wait.
[[noreturn]] void WaitForClose();
// The font in force (for tests and the trace).
const platform::Font& CurrentFont();
// Replaces the random generator by a script of values (tests); an empty script
// gives the generator back.
void ScriptRandom(std::vector<Num> values);
// Resets pen, font and generator to the state a new run starts with.
void ResetRuntime();
// The state a new run starts with: pen, font, generator and shared variables reset,
// RND giving `random_script` first. What a runner calls just before the program.
void StartRun(std::vector<Num> random_script = {});

// While measuring is on, texts are measured, not shown: the drawing operations check
// their arguments as always and put nothing on the canvas, and no text is recorded.
// The widths come out as the text routines advance the pen, the same drawn or
// measured. Gives the setting it replaces, for a nested measuring to put back.
bool SetMeasuring(bool on);

// What the program showed and read, for the recorder attached to the run.
void TraceText(const char* routine, Num x, Num y, Num colour, const Str& text);
void TraceKeyWait(const char* routine);
void TraceNumberRead(const Str& typed, Num value);
void TraceErrorScreen(int line, int code);

}  // namespace eng

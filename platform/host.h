#pragma once
// What a host provides under the runtime's operations: a retained canvas to draw
// on, a queue of keys and the clock. Two hosts implement it (the SDL window and the
// headless host); tests may add recording doubles. The engine never sees this header's
// implementations. What the program showed and read goes to platform/recorder.h.
#include <string>
#include <vector>

namespace platform {

enum class Face { kGothic, kTimes, kMtExtra };

struct Font {
  Face face = Face::kGothic;
  float size = 16;  // logical units: a double-byte glyph is size x size at magnification 1
  bool bold = false;
  bool italic = false;
};

struct Pt {
  float x;
  float y;
};

// Coordinates are logical units (x 0-1350, y 0-720 in view, y downward);
// colours are palette indices 0-15; widths are whole pen widths.
class Host {
 public:
  virtual ~Host() = default;

  // ---- drawing into the retained canvas ----
  virtual void DrawLine(Pt a, Pt b, int colour, int width) = 0;
  // A box outline in `colour`, or (filled) a box filled with `fill` and framed in `colour`.
  virtual void DrawBox(Pt a, Pt b, int colour, int width, bool filled, int fill) = 0;
  // A circle about `centre`. `start` and `end` are arc positions, fractions of a turn:
  // position t is the screen direction (cos 2πt, sin 2πt) with y downward, so positions
  // grow clockwise as seen; start = end = 0 is the whole circle; an arc runs from start
  // to end through increasing positions (through 1 = 0 when end < start). `filled`
  // fills the figure (a disc, or for an arc the sector between its radii) with `fill`.
  virtual void DrawCircle(Pt centre, float radius, int colour, int width, float start, float end,
                          bool filled, int fill) = 0;
  // A polyline in `colour`, or (filled) a polygon filled with `fill` and outlined in `colour`.
  virtual void DrawPolygon(const std::vector<Pt>& points, int colour, int width, bool filled,
                           int fill) = 0;
  virtual void Clear() = 0;  // the whole canvas in colour 15
  // `text` is code page 932; its top-left is `at`; each glyph cell is
  // font.size*mag_x wide (half that for a single-byte character) and font.size*mag_y high.
  virtual void DrawText(Pt at, int mag_x, int mag_y, int colour, const Font& font,
                        const std::string& text) = 0;

  // ---- window ----
  virtual void Maximize() {}

  // ---- keys, events and time ----
  // Handles pending window events; throws common::ProgramEnd once the window was closed.
  virtual void PumpEvents() = 0;
  // The next key ("" when none), each key once. See platform/keys.h for the codes.
  virtual std::string TakeKey() = 0;
  // Shows what was drawn and blocks until a key arrives or `timeout_ms` passes
  // (-1: no timeout), handling other window events meanwhile. A host without more
  // input ends the run here.
  virtual void WaitForInput(int timeout_ms) = 0;
  virtual std::string TimeOfDay() = 0;  // "hh:mm:ss"
  // Shows what was drawn and waits, reading no keys, until the window is closed (which
  // throws common::ProgramEnd): the error screen's wait. A host without a window ends
  // the run here.
  virtual void WaitForClose() {
    for (;;) {
      PumpEvents();
      WaitForInput(-1);
    }
  }
};

// The host the runtime's operations use; set by the program's runner.
Host& CurrentHost();
void SetHost(Host* host);

}  // namespace platform

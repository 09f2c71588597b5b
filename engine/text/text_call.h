#pragma once
// What the text routines share among themselves: the record of which call is the
// outermost (only that one is traced), and whether the formula drawer is measuring
// one part of a stacked fraction.
#include "engine/runtime.h"
#include "engine/shared.h"

namespace eng::text_detail {

// Marks one running text routine for as long as it lives. The routines nest (a box
// measures and then draws its text, a fraction measures its parts through the
// drawer, the plain-text drawer hands characters to DrawGlyphs); the trace must show
// each text once, as its caller gave it, so only the outermost call writes it.
class TextCall {
 public:
  TextCall();
  ~TextCall();
  TextCall(const TextCall&) = delete;
  TextCall& operator=(const TextCall&) = delete;
  // Writes the trace line if this is the outermost text routine running.
  void Trace(const char* routine, Num x, Num y, Num colour, const Str& text) const;

 private:
  bool outermost_;
};

// True while any text routine runs: what the canvas draws meanwhile (a fraction bar,
// a root's overline, a text box's frame) belongs to that text.
bool TextRoutineRunning();

// A measuring is a text call that is never traced, and the drawing done inside it
// reaches neither the canvas nor the recorder.
class Measuring {
 public:
  Measuring() : was_(SetMeasuring(true)) {}
  ~Measuring() { SetMeasuring(was_); }

 private:
  TextCall call_;
  bool was_;
};

// True while DrawFraction measures a numerator or a denominator through the driver.
bool MeasuringFractionPart();

class FractionPartScope {
 public:
  FractionPartScope();
  ~FractionPartScope();
  FractionPartScope(const FractionPartScope&) = delete;
  FractionPartScope& operator=(const FractionPartScope&) = delete;

 private:
  bool was_;
};

// Where a stacked fraction stands beside the sign the driver hands the glyph renderer:
// a sign there is set on the fraction bar's axis and kept clear of the bar's ends,
// so that it does not read as a step of the bar. Advances are not changed.
struct FractionBeside {
  bool before = false;  // a fraction follows the sign
  bool after = false;   // the sign follows a fraction
};
FractionBeside SignBesideFraction();

class SignBesideFractionScope {
 public:
  explicit SignBesideFractionScope(FractionBeside beside);
  ~SignBesideFractionScope();
  SignBesideFractionScope(const SignBesideFractionScope&) = delete;
  SignBesideFractionScope& operator=(const SignBesideFractionScope&) = delete;

 private:
  FractionBeside was_;
};

// The character of `s` that starts at byte `pos` (one or two bytes; "" at the end).
Str CharAt(const Str& s, std::size_t pos);
// Runs `draw` (which reads AA$ at the pen) over `text` as a measuring, so that nothing
// of it is drawn, and gives the width it took. X, Y and the noted XX1, YY1, AA1$ are
// the caller's again afterwards, however many measurings ran inside this one.
Num Measure(const Str& text, void (*draw)());

// Left margin of a text `width` wide centred in a box HABA wide; a text wider than
// the box starts at its left edge and runs out past the right one.
Num BoxMargin(Num width);

// The Gothic face as the formula and small-text drawers name it.
const Str& GothicFace();

}  // namespace eng::text_detail

#pragma once
// Start-up, the plain-text drawer, the formula drawer with its glyphs, fractions and
// roots, the text boxes, the small-text drawer and the sign routines. Every routine
// takes its arguments from, and leaves its results in, the shared variables.
#include <functional>

#include "engine/shared.h"

namespace eng {

// Start-up: the error trap, window, font, pen, seed, start values and arrays, then
// `main_menu` (which never returns). Ends in the error screen on a run-time error.
void StartProgram(const char* title_utf8, const std::function<void()>& main_menu);
void ReseedRandom();

// Character tables and plain text.
void ToFullWidthChar();
void DrawGlyphs();
void DrawPlainText();

// Formula markup.
void DrawMathText();
void MeasureMathText();
void DrawMathGlyphs();
void DrawFraction();
// A fraction's bar from x, `length` long, on the line y: as DrawFraction draws it, for
// a lesson that shows the bar again after drawing its fraction in the background.
void DrawFractionBar(Num x, Num y, Num length, Num colour);

// Text boxes.
void DrawTextBoxAt();
void DrawTextBoxOnLine();
void DrawTwoLineTextBox();
void DrawStackedTextBox();
void StripMathMarkup();

// Small text and its boxes.
void DrawSmallText();
void MeasureSmallText();
void DrawSmallTextBox();

// Signs and brackets of term texts.
void NegateSignText();
void StripSign();
void StripPlusSign();
void BracketIfNegative();
void PrefixPlusSign();

}  // namespace eng

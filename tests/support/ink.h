#pragma once
// Where a screen's ink of given palette colours lies, read from the canvas samples,
// for tests that check that two pieces stand apart or that an erase left nothing.
#include <vector>

#include "platform/canvas/canvas.h"

namespace testing_support {

// A rectangle in logical units, half-open.
struct Area {
  float x0, y0, x1, y1;
};

// The smallest distance, in logical units, from a sample of colour `a` to a sample of
// colour `b`, both inside `area`; `limit` when none is nearer (or a colour has no ink).
float InkDistance(const platform::Canvas& canvas, Area area, int a, int b, float limit);

// The bounding boxes of the connected pieces of colour `colour` inside `area` that
// hold at least `min_samples` samples (so dots and strokes can be told from glyphs).
std::vector<Area> InkPieces(const platform::Canvas& canvas, Area area, int colour, int min_samples);

// The gap between two boxes in logical units: 0 when they touch or overlap.
float Gap(const Area& a, const Area& b);

// How many samples inside `area` hold anything but the background colour 15.
int InkSamples(const platform::Canvas& canvas, Area area);

}  // namespace testing_support

#pragma once
// The filter's wide kernels: many output pixels at a time with the vector instructions
// the processor has, chosen once at run time (any x86-64 and other processors keep the
// plain loops of filter.cpp). They give exactly the pixels of the plain loops.
#include <cstdint>

namespace platform::wide {

// 3 x 3 samples a pixel: writes 32 * blocks pixels from those whose three sample rows
// begin at rows[0..2] (each pointing at the first pixel's first sample; 96 * blocks
// samples of each are read, no more).
using ThirdsKernel = void (*)(const std::uint8_t* const rows[3], int blocks, std::uint32_t* dst);
inline constexpr int kThirdsBlock = 32;

// The kernel for 3 x 3 pixels, or nullptr where the processor has none (or the plain
// loops are forced).
ThirdsKernel Thirds();

// The rounded mean of nine samples of one channel summing to `sum` (0 to 9 * 255), as
// the wide kernels work it out without a table: it must equal the filter's table.
constexpr int MeanOfNine(int sum) { return ((sum + 4) * 7282) >> 16; }

// For tests: true makes every kernel above nullptr, so that the plain loops run; gives
// back the setting before.
bool ForcePlain(bool plain);

}  // namespace platform::wide

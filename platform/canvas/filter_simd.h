#pragma once
// The filter's wide kernels: many output pixels at a time with the vector instructions
// the processor has, chosen at run time (the 3 x 3 kernel needs AVX2, the pixel groups'
// SSSE3; a processor without a kernel's instructions, and other processors than x86-64,
// keep the plain loops of filter_render.cpp for its pixels). They give exactly the
// pixels of the plain loops.
#include <array>
#include <cstdint>
#include <vector>

namespace platform::wide {

// 3 x 3 samples a pixel: writes 32 * blocks pixels from those whose three sample rows
// begin at rows[0..2] (each pointing at the first pixel's first sample; 96 * blocks
// samples of each are read, no more).
using ThirdsKernel = void (*)(const std::uint8_t* const rows[3], int blocks, std::uint32_t* dst);
inline constexpr int kThirdsBlock = 32;

// The kernel for 3 x 3 pixels, or nullptr where the processor has none (or the plain
// loops are forced).
ThirdsKernel Thirds();

// Pixels 1 to 4 samples wide and tall (the windows of 1280x720, 1920x1080, 3840x2160
// and 5K screens among them) go 8 output columns to a group, in two halves of 4 whose
// samples lie in the 16 from their `base` on.
inline constexpr int kGroupPixels = 8;
inline constexpr int kMaxSide = 4;  // samples a pixel's side
struct PixelGroup {
  std::array<int, 2> base{-1, -1};  // base[0] -1: the group is left to the plain loops
  // Bytes 4i to 4i + 3 of a half: its pixel i's sample columns from base, 0x80 for none.
  std::array<std::array<std::uint8_t, 16>, 2> shuffle{};
  std::array<std::array<std::uint8_t, 16>, 2> none{};  // 0x80 where shuffle has none
  // For pixels h rows tall, [h - 1]: each pixel's Division (below) of its samples.
  std::array<std::array<std::uint16_t, 8>, kMaxSide> round{}, multiplier{};
  unsigned heights = 0;  // bit h: every pixel has a division for h rows
};

// Rounds a channel's sum over n samples to their mean as ((sum + round) * multiplier)
// >> 16 (multiplier 0: no such division was found).
struct Division {
  std::uint16_t round = 0, multiplier = 0;
};
// The division giving table[sum] for every sum of n samples (0 to 255 n), if any.
Division DivisionFor(int n, const std::uint8_t* table);
// Per sample count n, up to a pixel of kMaxSide x kMaxSide, its division.
using Divisions = std::array<Division, kMaxSide * kMaxSide + 1>;

// The groups of an output row whose column c takes samples [s0[c], s1[c]): group g
// holds columns 8g to 8g + 7 (a last part group is left to the plain loops);
// division[n]: that of n samples.
std::vector<PixelGroup> PixelGroups(const std::vector<int>& s0, const std::vector<int>& s1, int samples_per_row,
                                    const Divisions& division);

// Pixels of PixelGroups, h (1 to kMaxSide) sample rows tall, rows[0..h-1].
using GroupsKernel = void (*)(const std::uint8_t* const rows[kMaxSide], int h, const PixelGroup* groups, int count,
                              std::uint32_t* dst);
// The kernel for pixel groups, or nullptr where the processor has no SSSE3 (or the
// plain loops are forced).
GroupsKernel Groups();

// The rounded mean of nine samples of one channel summing to `sum` (0 to 9 * 255), as
// the wide kernels work it out without a table: it must equal the filter's table.
constexpr int MeanOfNine(int sum) { return ((sum + 4) * 7282) >> 16; }

// For tests: true makes every kernel above nullptr, so that the plain loops run; gives
// back the setting before.
bool ForcePlain(bool plain);
// For tests and benchmarks: true makes the kernels that need AVX2 nullptr, as on a
// processor with SSSE3 but not AVX2; gives back the setting before.
bool ForceWithoutAvx2(bool without);

}  // namespace platform::wide

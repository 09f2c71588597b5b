#pragma once
// The one table of the 16 palette colours. Index 15 is the background. The values
// are tuned for the pairings the lessons draw (text on the background, texts on the
// menu panel 10, prompt texts 9 on the box fills 4 and 12); the contrast test in
// tests/platform/palette_test.cpp checks every one of those pairings.
#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
  std::uint8_t r, g, b;
};

inline constexpr int kBackground = 15;

inline constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},  //  0 black: normal text, prompts
    {0x00, 0x00, 0xAA},  //  1 blue
    {0x00, 0x7A, 0x00},  //  2 green
    {0x00, 0x4A, 0x56},  //  3 dark teal: headings, revealed pieces
    {0x80, 0x00, 0x00},  //  4 maroon: the default text colour, key-prompt box fill
    {0x5C, 0x00, 0x66},  //  5 purple: answers and typed input
    {0x8A, 0x5A, 0x00},  //  6 brown
    {0x60, 0x60, 0x60},  //  7 grey
    {0x40, 0x40, 0x40},  //  8 dark grey
    {0x4C, 0x8C, 0xE0},  //  9 sky blue: text inside the prompt boxes, figure labels and dots
    {0x1A, 0x4A, 0x1A},  // 10 dark green panel: white and pink items read on it
    {0x30, 0x50, 0xD0},  // 11 cobalt
    {0x7A, 0x0E, 0x30},  // 12 wine: next-step prompt box fill
    {0xE8, 0x66, 0x9F},  // 13 pink: answer-box fill, odd menu items, prompt box borders, error text
    {0xD8, 0xA8, 0x00},  // 14 gold: grid lines every fifth
    {0xFF, 0xFF, 0xFF},  // 15 white: the background
}};

}  // namespace platform

#pragma once
// The one table of the 16 palette colours. Index 15 is the background. The values are
// set by what the screens draw on what (every text at least 4.5:1 against what is
// behind it, 3:1 when it is 24 units tall or more; figure strokes and dots 3:1), and
// several colours do jobs that pull against each other:
// - colour 9 is both the text of the prompt boxes (on 4 and 12) and a colour of
//   figure labels and dots on the page, so its luminance is held just under what
//   reads on white, and the two box fills are as dark as that leaves them (luminance
//   under 0.001: next to black; the boxes' pink frames and their places tell them apart);
// - the pink 13 is the error message on the page, the fill under black labels,
//   answers, teal and grey texts, and the odd menu items on the panel 10: a mid pink,
//   with the texts drawn on it (3, 5, 7) and the panel dark;
// - grey 7 reads on the pink and on the cobalt fill, so it is a dark grey (darker
//   than 8, the textbook lines), and the cobalt 11 is a light cobalt that the grey,
//   black and purple texts, the sky-blue dots and its own dashes over pink read against.
// - 9 and 13 end up with one luminance (9 held by the prompts, 13 by the error message),
//   so no figure draws 9 over 13: dots, marks and lines that cross the pink are in blue 1,
//   dark enough to read on the pink as well as on the page. Labels on the grey 7 fill are
//   white.
// tests/platform/palette_test.cpp checks every pairing the screens draw.
#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
  std::uint8_t r, g, b;
};

inline constexpr int kBackground = 15;

inline constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},  //  0 black: normal text, prompts
    {0x00, 0x00, 0xA0},  //  1 blue: figure marks that cross the pink 13 fill
    {0x00, 0x7A, 0x00},  //  2 green
    {0x00, 0x2F, 0x37},  //  3 dark teal: headings, revealed pieces, heading boxes
    {0x0D, 0x00, 0x00},  //  4 maroon: the default text colour, key-prompt box fill
    {0x4E, 0x00, 0x57},  //  5 purple: answers and typed input
    {0x8A, 0x5A, 0x00},  //  6 brown
    {0x2C, 0x2C, 0x2C},  //  7 grey: titles and labels, also on the pink and cobalt fills
    {0x4A, 0x4A, 0x4A},  //  8 dark grey: textbook lines
    {0x42, 0x77, 0xBF},  //  9 sky blue: text inside the prompt boxes, figure labels and dots
    {0x0E, 0x2E, 0x0E},  // 10 dark green panel: white and pink items read on it
    {0xC0, 0xD4, 0xFF},  // 11 cobalt: figure fills, dashes
    {0x09, 0x01, 0x04},  // 12 wine: next-step prompt box fill
    {0xBB, 0x52, 0x80},  // 13 pink: answer-box fill, odd menu items, prompt box borders, error text
    {0xB0, 0x8A, 0x00},  // 14 gold: grid lines every fifth
    {0xFF, 0xFF, 0xFF},  // 15 white: the background
}};

}  // namespace platform

#pragma once
// The one table of the 16 palette colours. Index 15 is the background. The values are
// set by what the screens draw on what (every text at least 4.5:1 against what is
// behind it, 3:1 when it is 24 units tall or more; figure strokes and dots 3:1) and by
// how far apart the colours the lessons tell things apart by stand (CIEDE2000):
// - every colour that texts and figures are drawn in on the page (0-9) is dark enough
//   for small text on white, and the colours that mark a kind of piece (1, 2, 3, 5, 6,
//   7, 9) stand well apart from black and from the red 4, and from each other where
//   the lessons set them side by side (revealed teal 3 beside grey 7 and purple 5 answers,
//   the brace dots in 1, 5, 7 and 9);
// - a fill under dark text is light (the pink 13 of the answer boxes and shapes, the
//   cobalt 11); a fill under white text is dark (the prompt boxes' red 4 and wine 12, the
//   grey 7 cell of the area figure, the menu panel 10, the teal 3 heading boxes);
// - the red 4 is the default text colour, the error message and the key waits' box; all
//   three want the one thing: to read against white, as white reads on it.
// tests/platform/palette_test.cpp checks every pairing the screens draw, and the distances.
#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
  std::uint8_t r, g, b;
};

inline constexpr int kBackground = 15;

inline constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},  //  0 black: normal text, prompts on the page
    {0x1E, 0x50, 0xC8},  //  1 blue: figure labels, marks and brace dots, also over the pink
    {0x2E, 0x7D, 0x32},  //  2 green
    {0x00, 0x67, 0x5D},  //  3 teal: headings, revealed pieces, heading boxes under pink numbers
    {0xC6, 0x28, 0x28},  //  4 red: the default text colour, the error message, key-wait box
    {0x7B, 0x2C, 0xB0},  //  5 purple: answers and typed input, also in the pink boxes
    {0x8D, 0x5A, 0x00},  //  6 brown
    {0x6B, 0x6B, 0x6B},  //  7 grey: titles and labels, also on the pink and cobalt; a cell under white
    {0x40, 0x40, 0x40},  //  8 dark grey: textbook lines
    {0x0A, 0x78, 0xB0},  //  9 sky blue: figure labels and dots, fold lines over the pink
    {0x28, 0x5E, 0x3C},  // 10 board green: the menu panel, white and pink items on it
    {0xC5, 0xD8, 0xFF},  // 11 cobalt: light figure fills
    {0x7B, 0x1E, 0x4A},  // 12 wine: next-step box, frame of the key-wait box
    {0xFF, 0xC4, 0xDC},  // 13 pink: light fill of answer boxes and shapes, odd menu items
    {0xB0, 0x8A, 0x00},  // 14 gold: grid lines every fifth
    {0xFF, 0xFF, 0xFF},  // 15 white: the background, prompt texts on their boxes
}};

}  // namespace platform

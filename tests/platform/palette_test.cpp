// The palette's contrasts for the pairings the lessons draw (WCAG 2 contrast ratio).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas/palette.h"

namespace {

double Linear(std::uint8_t c) {
  double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(int index) {
  const platform::Rgb& c = platform::kPalette[static_cast<std::size_t>(index)];
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Contrast(int a, int b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Pairing {
  int text;
  int ground;
  double at_least;
  const char* where;
};

// Texts under 24 units tall need 4.5:1, taller ones and figure strokes 3:1.
const Pairing kPairings[] = {
    // Texts on the page.
    {0, 15, 4.5, "normal text"},
    {1, 15, 4.5, "text in colour 1"},
    {2, 15, 4.5, "text in colour 2"},
    {3, 15, 4.5, "headings and revealed pieces"},
    {4, 15, 4.5, "the default text colour"},
    {5, 15, 4.5, "answers and typed input"},
    {6, 15, 4.5, "text in colour 6"},
    {7, 15, 4.5, "titles and labels"},
    {8, 15, 4.5, "textbook lines"},
    {9, 15, 4.5, "figure labels in colour 9"},
    {13, 15, 4.5, "the error message"},
    // The prompt boxes: 16-unit text in colour 9 on the fills 4 and 12, in pink frames.
    {9, 4, 4.5, "the key prompt"},
    {9, 12, 4.5, "the next-step prompt"},
    {13, 4, 3.0, "the key prompt's frame"},
    {13, 12, 3.0, "the next-step prompt's frame"},
    // The menu panel: the heading and even items in white, the odd items in pink.
    {15, 10, 4.5, "menu heading and even items on the panel"},
    {13, 10, 3.0, "odd menu items on the panel"},
    {13, 3, 3.0, "a heading number in a box filled with 3"},
    // Large texts, outlines and dots on the pink fill (answer boxes, shapes).
    {0, 13, 4.5, "labels and outlines on shapes filled in 13"},
    {3, 13, 3.0, "revealed pieces on the pink"},
    {5, 13, 3.0, "answers in their answer boxes"},
    {7, 13, 3.0, "grey labels on the trapezoid"},
    {11, 13, 3.0, "cobalt dashes over the pink net"},
    {1, 13, 3.0, "blue brace dots, equal-side marks and lines over the pink"},
    // On the cobalt fill (the paths, the box's sides, squares of x^2).
    {0, 11, 4.5, "black labels and outlines on cobalt"},
    {5, 11, 3.0, "answers on cobalt"},
    {7, 11, 3.0, "the path widths' labels on cobalt"},
    // On the grey 7 fill (the corner cell of the area figure), labels are white.
    {15, 7, 3.0, "white labels in grey cells"},
    {9, 11, 3.0, "brace dots over cobalt"},
    // A fill and a stroke on the page.
    {11, 15, 1.3, "the cobalt fill against the page"},
    {14, 15, 3.0, "grid lines every fifth"},
};

TEST(Palette, EveryPairingTheLayoutUsesReads) {
  for (const Pairing& p : kPairings) {
    EXPECT_GE(Contrast(p.text, p.ground), p.at_least)
        << p.where << ": colour " << p.text << " on " << p.ground << " has contrast "
        << Contrast(p.text, p.ground);
  }
}

TEST(Palette, BackgroundIsWhiteAndColoursAreTellApart) {
  EXPECT_EQ(Luminance(platform::kBackground), 1.0);
  // Two colours closer than this in RGB would read as one colour in a figure. The
  // prompt fills 4 and 12 are left out: the prompt text on them forces both next to
  // black, and no figure is drawn in them.
  auto prompt_fill = [](int c) { return c == 4 || c == 12; };
  for (int a = 0; a < 16; ++a)
    for (int b = a + 1; b < 16; ++b) {
      if (prompt_fill(a) || prompt_fill(b)) continue;
      const platform::Rgb& x = platform::kPalette[static_cast<std::size_t>(a)];
      const platform::Rgb& y = platform::kPalette[static_cast<std::size_t>(b)];
      double d = std::hypot(x.r - y.r, x.g - y.g, x.b - y.b);
      EXPECT_GT(d, 40) << "colours " << a << " and " << b;
    }
}

}  // namespace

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

const Pairing kPairings[] = {
    {0, 15, 4.5, "normal text"},
    {1, 15, 4.5, "text in colour 1"},
    {2, 15, 4.5, "text in colour 2"},
    {3, 15, 4.5, "headings and revealed pieces"},
    {4, 15, 4.5, "the default text colour"},
    {5, 15, 4.5, "answers and typed input"},
    {6, 15, 4.5, "text in colour 6"},
    {7, 15, 4.5, "titles and labels"},
    {8, 15, 4.5, "textbook lines"},
    {11, 15, 4.5, "text in colour 11"},
    // Colour 13 does four jobs that pull against each other: the fill of the answer
    // boxes (answers in 5 on it) and of filled figures (labels in 0), the odd menu items
    // on the dark panel, the error message on the background, and the number of a
    // heading box filled with 3. A mid-tone pink keeps every one of them at 3:1 or more.
    {5, 13, 3.0, "answers in their answer boxes"},
    {0, 13, 4.5, "labels on shapes filled in 13"},
    {13, 10, 3.0, "odd menu items on the panel"},
    {13, 15, 3.0, "the error message"},
    {13, 3, 3.0, "a heading number in a box filled with 3"},
    // The panel carries only white and pink texts (heading, alternate items).
    {15, 10, 4.5, "menu heading and even items on the panel"},
    // Colour 9 is the text of the prompt boxes (on 4 and 12) and a colour of figure
    // labels and brace dots on the background: the pairs pull against each other.
    {9, 4, 3.0, "the key prompt"},
    {9, 12, 3.0, "the next-step prompt"},
    {9, 15, 3.0, "figure labels in colour 9"},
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
  // Two colours closer than this in RGB would read as one colour in a figure.
  for (int a = 0; a < 16; ++a)
    for (int b = a + 1; b < 16; ++b) {
      const platform::Rgb& x = platform::kPalette[static_cast<std::size_t>(a)];
      const platform::Rgb& y = platform::kPalette[static_cast<std::size_t>(b)];
      double d = std::hypot(x.r - y.r, x.g - y.g, x.b - y.b);
      EXPECT_GT(d, 40) << "colours " << a << " and " << b;
    }
}

}  // namespace

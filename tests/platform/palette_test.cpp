// The palette: the contrast of every pairing the screens draw (WCAG 2 contrast ratio),
// and how far apart the colours stand that the lessons tell things apart by (CIEDE2000).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/canvas/palette.h"

namespace {

const platform::Rgb& Colour(int index) { return platform::kPalette.at(static_cast<std::size_t>(index)); }

double Linear(std::uint8_t c) {
  double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(int index) {
  const platform::Rgb& c = Colour(index);
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Contrast(int a, int b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Lab {
  double l, a, b;
};

// CIELAB of an sRGB colour, D65 white.
Lab ToLab(const platform::Rgb& c) {
  const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  auto f = [](double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000 colour difference (kL = kC = kH = 1).
double DeltaE2000(const Lab& p, const Lab& q) {
  constexpr double kPi = std::numbers::pi;
  auto rad = [](double deg) { return deg * kPi / 180; };
  auto deg = [](double r) { return r * 180 / kPi; };
  auto pow7 = [](double v) { return std::pow(v, 7); };
  const double c_mean = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
  const double g = 0.5 * (1 - std::sqrt(pow7(c_mean) / (pow7(c_mean) + pow7(25))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
  auto hue = [&](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = deg(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  const bool grey = c1 * c2 == 0;

  double dh = grey ? 0 : h2 - h1;
  if (dh > 180) dh -= 360;
  if (dh < -180) dh += 360;
  const double d_l = q.l - p.l;
  const double d_c = c2 - c1;
  const double d_h = 2 * std::sqrt(c1 * c2) * std::sin(rad(dh / 2));

  const double l_mean = (p.l + q.l) / 2;
  const double c_mean_p = (c1 + c2) / 2;
  double h_mean = h1 + h2;
  if (!grey) {
    if (std::abs(h1 - h2) <= 180) h_mean = (h1 + h2) / 2;
    else h_mean = (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2;
  }
  const double t = 1 - 0.17 * std::cos(rad(h_mean - 30)) + 0.24 * std::cos(rad(2 * h_mean)) +
                   0.32 * std::cos(rad(3 * h_mean + 6)) - 0.20 * std::cos(rad(4 * h_mean - 63));
  const double d_theta = 30 * std::exp(-std::pow((h_mean - 275) / 25, 2));
  const double r_c = 2 * std::sqrt(pow7(c_mean_p) / (pow7(c_mean_p) + pow7(25)));
  const double s_l = 1 + 0.015 * std::pow(l_mean - 50, 2) / std::sqrt(20 + std::pow(l_mean - 50, 2));
  const double s_c = 1 + 0.045 * c_mean_p;
  const double s_h = 1 + 0.015 * c_mean_p * t;
  const double r_t = -std::sin(rad(2 * d_theta)) * r_c;
  const double l = d_l / s_l, c = d_c / s_c, h = d_h / s_h;
  return std::sqrt(l * l + c * c + h * h + r_t * c * h);
}

double DeltaE(int a, int b) { return DeltaE2000(ToLab(Colour(a)), ToLab(Colour(b))); }

struct Pairing {
  int text;
  int ground;
  double at_least;
  const char* where;
};

// Texts under 24 units tall need 4.5:1, taller ones and figure strokes 3:1; the
// answers and revealed pieces in the pink boxes are held to 4.5:1 as well, since they are
// what the learner checks.
const Pairing kPairings[] = {
    // Texts on the page, in every colour the lessons write in.
    {0, 15, 4.5, "normal text"},
    {1, 15, 4.5, "text in colour 1"},
    {2, 15, 4.5, "text in colour 2"},
    {3, 15, 4.5, "headings and revealed pieces"},
    {4, 15, 4.5, "the default text colour and the error message"},
    {5, 15, 4.5, "answers and typed input"},
    {6, 15, 4.5, "text in colour 6"},
    {7, 15, 4.5, "titles and labels"},
    {8, 15, 4.5, "textbook lines"},
    {9, 15, 4.5, "figure labels in colour 9"},
    // The prompt boxes: 16-unit white text on the red 4 and the wine 12, each box framed
    // in the other's colour against the page.
    {15, 4, 4.5, "the key prompts"},
    {15, 12, 4.5, "the next-step prompt"},
    {12, 15, 3.0, "the key prompt's frame"},
    {4, 15, 3.0, "the next-step prompt's frame"},
    // The menu panel: the heading and even items in white, the odd items in pink.
    {15, 10, 4.5, "menu heading and even items on the panel"},
    {13, 10, 3.0, "odd menu items on the panel"},
    {13, 3, 3.0, "a heading number in a box filled with 3"},
    // On the light pink fill (answer boxes, shapes, the box sheet).
    {0, 13, 4.5, "labels and outlines on shapes filled in 13"},
    {3, 13, 4.5, "revealed pieces on the pink"},
    {5, 13, 4.5, "answers in their answer boxes"},
    {7, 13, 3.0, "grey labels on the trapezoid"},
    {9, 13, 3.0, "the sky-blue fold lines over the pink sheet"},
    {1, 13, 3.0, "blue brace dots, equal-side marks and lines over the pink"},
    // On the light cobalt fill (the paths, the box's sides, squares of x^2).
    {0, 11, 4.5, "black labels and outlines on cobalt"},
    {1, 11, 3.0, "blue brace dots over cobalt"},
    {3, 11, 3.0, "teal dots over cobalt"},
    {5, 11, 3.0, "answers on cobalt"},
    {7, 11, 3.0, "the path widths' labels on cobalt"},
    {9, 11, 3.0, "sky-blue brace dots over cobalt"},
    // On the grey 7 fill (the corner cell of the area figure), labels are white.
    {15, 7, 3.0, "white labels in grey cells"},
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

// Published test pairs of the CIEDE2000 formula (Sharma, Wu and Dalal, 2005): the
// hue-angle wrap-arounds, the mean hue near 0/360, grey against colour, small and large
// differences, near-black pairs.
TEST(Palette, ColourDifferenceMatchesThePublishedPairs) {
  struct Case {
    Lab p, q;
    double delta_e;
  } cases[] = {
      {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
      {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
      {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
      {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
      {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
      {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
      {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
      {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
      {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
      {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DeltaE2000(c.p, c.q), c.delta_e, 1e-4) << c.p.l << " " << c.p.a << " " << c.p.b;
    EXPECT_NEAR(DeltaE2000(c.q, c.p), c.delta_e, 1e-4) << "the same pair the other way round";
  }
  // And the conversion from sRGB: white is L* 100, a grey has no a* or b*.
  const Lab white = ToLab({255, 255, 255}), grey = ToLab({119, 119, 119});
  EXPECT_NEAR(white.l, 100, 1e-3);
  EXPECT_NEAR(grey.l, 50, 0.5);
  EXPECT_NEAR(grey.a, 0, 1e-3);
  EXPECT_NEAR(grey.b, 0, 1e-3);
}

TEST(Palette, TheColoursThatMarkAKindOfPieceStandApart) {
  // From black, the normal text, and from the red 4, the default text colour.
  for (int c : {1, 2, 3, 5, 6, 7, 9})
    for (int text : {0, 4})
      EXPECT_GE(DeltaE(c, text), 20) << "colour " << c << " against text colour " << text;
  // Colours the lessons set side by side to tell things apart: revealed pieces in teal
  // beside grey ones and purple answers, the brace dots of one figure, the two prompt
  // boxes, the two light fills.
  const std::pair<int, int> side_by_side[] = {{3, 7}, {3, 5}, {5, 7}, {7, 9}, {1, 5},
                                              {1, 7}, {1, 9}, {1, 3}, {4, 12}, {11, 13}};
  for (auto [a, b] : side_by_side) EXPECT_GE(DeltaE(a, b), 15) << "colours " << a << " and " << b;
}

TEST(Palette, BackgroundIsWhiteAndNoTwoColoursAreNearCopies) {
  EXPECT_EQ(Luminance(platform::kBackground), 1.0);
  for (int a = 0; a < 16; ++a)
    for (int b = a + 1; b < 16; ++b) EXPECT_GE(DeltaE(a, b), 10) << "colours " << a << " and " << b;
  // The fills that dark texts stand on are light, as paper is: the page stays bright.
  for (int fill : {11, 13}) EXPECT_GE(ToLab(Colour(fill)).l, 80) << "fill " << fill;
}

}  // namespace

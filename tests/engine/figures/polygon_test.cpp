// Polygons through the vertex table and their corner labels.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;
using namespace eng::literals;

// Vertex tables are 1-based: row i holds corner i, with x in column 1 and y in column 2, and KAKU
// is the corner count.
class PolygonTest : public FigureTest {
 protected:
  void Vertices(const std::vector<platform::Pt>& points) {
    KAKU = static_cast<Num>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      G_A(i + 1, 1) = points[i].x;
      G_A(i + 1, 2) = points[i].y;
    }
  }
  // The square of the moving-point lesson, corners listed counter-clockwise.
  void Square() { Vertices({{836, 120}, {836, 480}, {1196, 480}, {1196, 120}}); }
  // Vertex k sits at 90 + (k - 1) * 360 / 7 degrees on a radius-200 circle about (950, 300); the
  // sine is subtracted because page y grows downward, so vertex 1 is the top point (950, 100).
  void Heptagon() {
    std::vector<platform::Pt> points;
    for (int k = 0; k < 7; ++k) points.push_back(HeptagonVertex(k + 1));
    Vertices(points);
  }
  static double HeptagonDegrees(int vertex) { return 90 + (vertex - 1) * 360.0 / 7; }
  static platform::Pt HeptagonVertex(int vertex) {
    double t = Radians(HeptagonDegrees(vertex));
    return {static_cast<float>(950 + 200 * std::cos(t)), static_cast<float>(300 - 200 * std::sin(t))};
  }
  // The expected top-left corner of the label box comes from LabelCorner, using the label's own
  // measured width; shift_x adds the one-off AAAX nudge, and positions must agree within 0.01.
  void ExpectLabel(const Str& text, platform::Pt vertex, double degrees, double distance, double shift_x = 0) {
    platform::Pt at = LabelCorner(vertex.x, vertex.y, Radians(degrees), distance, LabelWidth(text));
    EXPECT_AT(TextReading(text), at.x + shift_x, at.y, 0.01) << text;
  }
};

// Side i runs from corner i to corner i + 1, and the last side wraps back to corner 1, with width
// SIZE1 and colour CCC2; the letters B, C and D follow on from the "A" given.
TEST_F(PolygonTest, SquareWithLetters) {
  Square();
  SIZE1 = 5, CCC2 = 0, CCC1 = 0, NAGASA = 20;
  AAA_S = "A";
  DrawPolygon();
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  const platform::Pt corners[] = {{836, 120}, {836, 480}, {1196, 480}, {1196, 120}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_AT(lines[i].points[0], corners[i].x, corners[i].y, 0);
    EXPECT_AT(lines[i].points[1], corners[(i + 1) % 4].x, corners[(i + 1) % 4].y, 0);
    EXPECT_EQ(lines[i].width, 5);
    EXPECT_EQ(lines[i].colour, 0);
  }
  // Each label leaves its corner 22.5 degrees clockwise of the outward diagonal.
  ExpectLabel("A", corners[0], 112.5, 20);
  ExpectLabel("B", corners[1], 202.5, 20);
  ExpectLabel("C", corners[2], 292.5, 20);
  ExpectLabel("D", corners[3], 22.5, 20);
  // After labelling, AAA_S and NAGASA are cleared, the distance is kept in NAGASA1, and ITI ends
  // at 0.
  EXPECT_EQ(AAA_S, "");
  EXPECT_EQ(NAGASA, 0);
  EXPECT_EQ(NAGASA1, 20);
  EXPECT_EQ(ITI, 0);
  // The last label's points: vertex 4 with vertices 1 and 2.
  EXPECT_EQ(ZX0, 1196);
  EXPECT_EQ(ZY0, 120);
  EXPECT_EQ(ZX1, 836);
  EXPECT_EQ(ZY1, 120);
  EXPECT_EQ(ZX2, 836);
  EXPECT_EQ(ZY2, 480);
}

TEST_F(PolygonTest, HeptagonLabelsFollowThePreviousCornersBisector) {
  Heptagon();
  SIZE1 = 5, CCC2 = 0, CCC1 = 3, NAGASA = 20;
  AAA_S = "A";
  AAAX = -10;
  DrawPolygon();
  const char* letters[] = {"A", "B", "C", "D", "E", "F", "G"};
  for (int v = 1; v <= 7; ++v)
    ExpectLabel(letters[v - 1], HeptagonVertex(v), HeptagonDegrees(v - 1), 20, v == 1 ? -10 : 0);
  EXPECT_EQ(NAGASA, 0);
  EXPECT_EQ(AAAX, 0);
}

// The apex (400, 100) stands above a horizontal base, so its outward bisector points straight up
// at 90 degrees, and the label sits 10 (NAGASA) away.
TEST_F(PolygonTest, TriangleLabelsLeaveAlongTheOutwardBisector) {
  Vertices({{400, 100}, {300, 300}, {500, 300}});
  SIZE1 = 3, NAGASA = 10;
  AAA_S = "A";
  DrawPolygon();
  ExpectLabel("A", {400, 100}, 90, 10);
}

// The first label's text selects the scheme: "PQ" counts on from P, "1" copies entries 1 to 3 of
// X_S_A as written, a full-width letter counts in full-width letters, and a circled number counts
// in circled numbers.
TEST_F(PolygonTest, LabelModes) {
  X_S_A(1) = "P_1";
  X_S_A(2) = "\xC0" "1/2" "\xC0";
  X_S_A(3) = "R";
  struct Case {
    Str mode;
    std::vector<Str> labels;
  } cases[] = {
      {"PQ", {"P", "Q", "R"}},
      {"1", {"P_1", "\xC0" "1/2" "\xC0", "R"}},
      {"Ａ"_sj, {"Ａ"_sj, "Ｂ"_sj, "Ｃ"_sj}},
      {"①"_sj, {"①"_sj, "②"_sj, "③"_sj}},
  };
  for (const Case& c : cases) {
    // Only the texts are cleared between cases; lines pile up, but only the page texts are
    // checked.
    host.texts.clear();
    Vertices({{400, 100}, {300, 300}, {500, 300}});
    SIZE1 = 3;
    AAA_S = c.mode;
    DrawPolygon();
    auto texts = PageTexts();
    ASSERT_EQ(texts.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(texts[i].text, c.labels[i]);
  }
}

// An empty label text draws only the sides and leaves NAGASA, ITI, X and Y as they were.
TEST_F(PolygonTest, NoLabelsLeavesTheLabelStateAlone) {
  Square();
  SIZE1 = 5, NAGASA = 20, ITI = -1, X = 7, Y = 9;
  AAA_S = "";
  DrawPolygon();
  EXPECT_EQ(Lines().size(), 4u);
  EXPECT_TRUE(PageTexts().empty());
  EXPECT_EQ(NAGASA, 20);
  EXPECT_EQ(ITI, -1);
  EXPECT_EQ(X, 7);
  EXPECT_EQ(Y, 9);
}

TEST_F(PolygonTest, GivesBackThePenWidth) {
  for (const Str& mode : {Str("A"), Str("")}) {
    Square();
    FE_S_SETDRAWWIDTH(3);
    SIZE1 = 5;
    AAA_S = mode;
    DrawPolygon();
    EXPECT_EQ(FE_S_GETDRAWWIDTH(), 3);
  }
}

// A count of 11 ends in error 9 whether labels are on or off; rows 1 to 10 hold valid corners, so
// the count itself is the cause.
TEST_F(PolygonTest, MoreCornersThanTheTableHoldsIsAnError) {
  for (const Str& mode : {Str("A"), Str("")}) {
    for (int i = 1; i <= 10; ++i) G_A(i, 1) = 100 + i, G_A(i, 2) = 100;
    KAKU = 11;
    SIZE1 = 3;
    AAA_S = mode;
    EXPECT_EQ(ErrorCodeOf(DrawPolygon), 9);
  }
}

}  // namespace

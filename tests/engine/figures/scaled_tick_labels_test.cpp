// The numbers of a plane's thick lines in graph units.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;

class ScaledTickLabelsTest : public FigureTest {
 protected:
  // The lesson plane's frame: origin (912, 380), cells of 40, numbers of size 30.
  void Frame(Num x1, Num x2, Num y1, Num y2, Num scale_x, Num scale_y) {
    GX0 = 912, GY0 = 380, SIZE = 40, SIZE1 = 30;
    AA1 = x1, AA2 = x2, BB1 = y1, BB2 = y2, BAIX = scale_x, BAIY = scale_y;
    DrawScaledTickLabels();
  }
  struct Drawn {
    std::string text;
    float x, y;
  };
  std::vector<Drawn> Texts() const {
    std::vector<Drawn> out;
    for (const auto& t : DrawnTexts()) out.push_back({t.text, t.points[0].x, t.points[0].y});
    return out;
  }
  void ExpectTexts(const std::vector<Drawn>& expected) const {
    auto drawn = Texts();
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].text, expected[i].text) << i;
      EXPECT_NEAR(drawn[i].x, expected[i].x, 0.001) << expected[i].text;
      EXPECT_NEAR(drawn[i].y, expected[i].y, 0.001) << expected[i].text;
    }
  }
};

TEST_F(ScaledTickLabelsTest, HalfScaleOnX) {
  Frame(0, 10, 0, 0, 0.5f, 1);
  // 2.5 as "25" with its point drawn apart; 5 whole.
  ExpectTexts({{"25", 1082, 384}, {".", 1106, 388}, {"5", 912 + 400 - 15, 384}});
  EXPECT_EQ(AA_S, "5");
  EXPECT_EQ(CCC1, 0);
  EXPECT_EQ(CurrentFont().size, 16);
}

TEST_F(ScaledTickLabelsTest, TenthsAreCut) {
  Frame(0, 0, 0, 5, 1, 0.25f);
  // 1.25 shows 1.2, ending on the y-axis.
  ExpectTexts({{"12", 912 - 60, 380 - 200 - 15}, {".", 912 - 60 + 30 - 6, 380 - 200 - 15 + 4}});
}

TEST_F(ScaledTickLabelsTest, ValuesBelowOneKeepTheirZero) {
  Frame(0, 5, 0, 0, 0.1f, 1);
  ExpectTexts({{"05", 912 + 200 - 30, 384}, {".", 912 + 200 - 30 + 30 - 6, 388}});
}

TEST_F(ScaledTickLabelsTest, NegativeValuesShowSignAndMagnitude) {
  struct Case {
    Num scale;
    std::string text;
    bool point;
  } cases[] = {
      {2, "-10", false},
      {0.5f, "-25", true},     // -2.5, not -3.5
      {0.514f, "-25", true},   // -2.57 cut toward zero
      {0.1f, "-05", true},     // -0.5
      {1, "-5", false},
  };
  for (const Case& c : cases) {
    host.calls.clear();
    Frame(-5, 0, 0, 0, c.scale, 1);
    auto drawn = Texts();
    ASSERT_EQ(drawn.size(), c.point ? 2u : 1u) << c.scale;
    float x = 912 - 200 - c.text.size() / 2.0f * 30;
    EXPECT_EQ(drawn[0].text, c.text);
    EXPECT_NEAR(drawn[0].x, x, 0.001) << c.scale;
    if (c.point) {
      // The point follows the whole part, minus sign included.
      EXPECT_EQ(drawn[1].text, ".");
      EXPECT_NEAR(drawn[1].x, x + 2 * 30 - 6, 0.001) << c.scale;
    }
  }
}

TEST_F(ScaledTickLabelsTest, OnlyMultiplesOfFiveAwayFromTheOrigin) {
  Frame(-7, 12, -6, 6, 1, 1);
  std::vector<std::string> texts;
  for (const auto& t : Texts()) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"-5", "5", "10", "-5", "5"}));
}

TEST_F(ScaledTickLabelsTest, FirstAboveLastRunsOnce) {
  Frame(5, 0, 0, 0, 1, 1);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, "5");
}

TEST_F(ScaledTickLabelsTest, LoopsEndForRangesBeyondSinglePrecisionSteps) {
  // Both loops stop after their first index, where adding 1 no longer moves it: 2^24
  // is no multiple of 5 and gets nothing; -3e7 is one and gets its number.
  Frame(16777216.0f, 16777300.0f, -3e7f, 7e7f, 1, 1);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_NEAR(Texts()[0].y, 380 + 40 * 3e7f - 15, 1);
}

TEST_F(ScaledTickLabelsTest, RangeThatIsNotWholeNumbersWholeCells) {
  // Cells -7.5 to 12.5: the indices run -7, -6, ..., 12, as the plane rules its lines.
  Frame(-7.5f, 12.5f, 0, 0, 1, 1);
  std::vector<std::string> texts;
  for (const auto& t : Texts()) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"-5", "5", "10"}));
  EXPECT_NEAR(Texts()[1].x, 912 + 200 - 15, 0.001);
}

}  // namespace

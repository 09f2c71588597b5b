// The random generator over every seed the programs give it (0-141).
#include <gtest/gtest.h>

#include <set>

#include "engine/engine.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;

class RandomTest : public testing_support::EngineFixture, public ::testing::Test {};

// Each of the 142 seeds draws 5000 values. Every value must lie in [0, 1), the mean must be within
// 0.03 of 0.5, and each tenth of the range must get 500 ± 200 draws.
TEST_F(RandomTest, EverySeedGivesValuesInRangeNeverOne) {
  std::set<std::vector<Num>> openings;
  for (int seed = 0; seed <= 141; ++seed) {
    S_PaRandomize(static_cast<Num>(seed));
    std::vector<Num> opening;
    double sum = 0;
    int counts[10] = {};
    const int draws = 5000;
    for (int k = 0; k < draws; ++k) {
      Num r = S_PaRnd();
      ASSERT_GE(r, 0.0f) << "seed " << seed;
      ASSERT_LT(r, 1.0f) << "seed " << seed;
      // The way the lessons use it: INT(RND*n+k) stays within k .. n+k-1.
      for (Num n : {2.0f, 9.0f, 10.0f, 19.0f, 141.0f}) {
        // For example, r = 0.99 and n = 141 give INT(142.59) = 142, which stays under the bound n
        // + 2 = 143.
        Num v = S_PnFInt(r * n + 3.0f);
        ASSERT_GE(v, 3.0f);
        ASSERT_LE(v, n + 2.0f) << "seed " << seed << " r " << r;
      }
      counts[static_cast<int>(S_PnFInt(r * 10))]++;
      sum += r;
      // The first eight values of each seed form its opening, and the set of openings must end
      // with 142 entries, one for each seed.
      if (k < 8) opening.push_back(r);
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.03) << "seed " << seed;
    for (int c : counts) EXPECT_NEAR(c, draws / 10, draws / 25) << "seed " << seed;
    openings.insert(opening);
  }
  EXPECT_EQ(openings.size(), 142u) << "two seeds start the same sequence";
}

TEST_F(RandomTest, SameSeedSameSequence) {
  S_PaRandomize(0);
  std::vector<Num> first;
  for (int k = 0; k < 100; ++k) first.push_back(S_PaRnd());
  S_PaRandomize(0);
  for (int k = 0; k < 100; ++k) EXPECT_EQ(S_PaRnd(), first[static_cast<std::size_t>(k)]);
}

// 1 - 2^-24 is the largest float below 1; the check is that rounding largest * 141 + 1 in floats
// does not reach 142.
TEST_F(RandomTest, LargestValueStaysBelowOneInSinglePrecision) {
  // The largest value the generator can give, times the largest range the lessons use.
  Num largest = 1.0f - 1.0f / 16777216.0f;
  EXPECT_LT(largest, 1.0f);
  EXPECT_LT(S_PnFInt(largest * 141 + 1), 142.0f);
}

TEST_F(RandomTest, ScriptedValuesComeFirstThenTheGenerator) {
  S_PaRandomize(5);
  Num expected_first = S_PaRnd();
  // Reseeding after reading the first value shows that the scripted values come out first, and the
  // generator then gives the value it would have given first for seed 5.
  S_PaRandomize(5);
  ScriptRandom({0.25f, 0.5f});
  EXPECT_EQ(S_PaRnd(), 0.25f);
  EXPECT_EQ(S_PaRnd(), 0.5f);
  EXPECT_EQ(S_PaRnd(), expected_first);
  ScriptRandom({});
}

}  // namespace

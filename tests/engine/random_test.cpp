// The random generator over every seed the programs give it (0-141).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/engine.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;

class RandomTest : public testing_support::EngineFixture, public ::testing::Test {};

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
        Num v = S_PnFInt(r * n + 3.0f);
        ASSERT_GE(v, 3.0f);
        ASSERT_LE(v, n + 2.0f) << "seed " << seed << " r " << r;
      }
      counts[static_cast<int>(S_PnFInt(r * 10))]++;
      sum += r;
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

TEST_F(RandomTest, ValuesAreStepsOfTheGeneratorsResolution) {
  // Every value is a multiple of 2^-16: the property the bound below rests on.
  for (int seed : {0, 77, 141}) {
    S_PaRandomize(static_cast<Num>(seed));
    for (int k = 0; k < 2000; ++k) {
      const Num scaled = S_PaRnd() * 65536.0f;
      ASSERT_EQ(scaled, std::floor(scaled)) << "seed " << seed;
    }
  }
}

TEST_F(RandomTest, LargestValueNeverDrawsPastTheRangeInSinglePrecision) {
  // The largest value the generator gives, in every draw INT(RND*n+k) with a range and
  // offset up to the seeds' 141, the multiplication and addition both in single
  // precision (volatile: no fused or wider arithmetic). With 24-bit values RND*2+1
  // rounded up to 3.
  volatile Num largest = 1.0f - 1.0f / 65536.0f;
  for (int n = 1; n <= 141; ++n) {
    for (int k = -141; k <= 141; ++k) {
      volatile Num product = largest * static_cast<Num>(n);
      volatile Num sum = product + static_cast<Num>(k);
      ASSERT_LT(S_PnFInt(sum), static_cast<Num>(n + k)) << "n " << n << " k " << k;
    }
  }
}

TEST_F(RandomTest, ScriptedValuesComeFirstThenTheGenerator) {
  S_PaRandomize(5);
  Num expected_first = S_PaRnd();
  S_PaRandomize(5);
  ScriptRandom({0.25f, 0.5f});
  EXPECT_EQ(S_PaRnd(), 0.25f);
  EXPECT_EQ(S_PaRnd(), 0.5f);
  EXPECT_EQ(S_PaRnd(), expected_first);
  ScriptRandom({});
}

}  // namespace

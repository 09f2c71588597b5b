// A learner hammering the keyboard: long runs of random keys, weighted towards what
// moves through menus and drills (digits, Enter, Space) but with every other key a
// learner can reach (slashes, points, minus, Backspace, character 12, letters,
// full-width digits), must never reach the error screen nor crash the program.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/lessons/first-half/halvane_trace.h"

namespace {

std::string RandomKeys(unsigned seed, int count) {
  // Escapes as lesson-replay reads them.
  static const char* const kKeys[] = {
      "1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "1", "2", "5", "\\r", "\\r", "\\r", "\\r",
      " ", " ", " ", " ", " ", "0", "/", ".", "-", "\\b", "\\f", "a", "x", "１", "１０", "12", "11",
      "9/0", "4/", "--", "0.5", "2.5"};
  std::mt19937 generator(seed);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
  std::string keys;
  for (int i = 0; i < count; ++i) keys += kKeys[pick(generator)];
  // No lone 7: the run should mostly end when its keys run out, not at the end item.
  return keys;
}

class RandomKeys_ : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomKeys_, NeverReachTheErrorScreen) {
  const unsigned seed = GetParam();
  const std::string keys = RandomKeys(seed, 4000);
  const char* times[] = {"00:00:00", "07:31:12", "23:59:59"};
  halvane_test::ReplayResult r = halvane_test::RunHalvane(keys, {}, times[seed % 3]);
  EXPECT_FALSE(r.ReachedErrorScreen()) << "seed " << seed;
  // 0: a 7 at the main menu ended it; 2: the keys ran out at a wait.
  EXPECT_TRUE(r.status == 0 || r.status == 2) << "seed " << seed << ": status " << r.status << "\n"
                                              << r.stderr_text;
  if (r.status == 2) {
    EXPECT_GT(r.KeyWaits(), 100) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys_, ::testing::Range(1u, 9u));

}  // namespace

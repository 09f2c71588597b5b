// A learner hammering the keyboard in topics 2 to 4: long runs of random keys, weighted
// towards what moves through their menus, pages and drills, never reach the error
// screen nor crash the program.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/lessons/second-half/topic2_trace.h"

namespace tessaro_test {
namespace {

std::string RandomKeys(unsigned seed, int count) {
  static const char* const kKeys[] = {
      "2", "3", "4", "1", "2", "3", "4", "5", "5.6", "7", "8", "9", "1", "\\r", "\\r", "\\r", "\\r", " ", " ",
      " ", " ", " ", " ", "0", "/", ".", "-", "\\b", "\\f", "a", "x", "１", "１０", "12", "2.5", "4/0", "5/",
      "0/0", "--", "1.5", "8.5", "99999"};
  std::mt19937 generator(seed);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
  // Into one of the three topics first, then anything.
  std::string keys = std::to_string(2 + seed % 3) + "\\r";
  for (int i = 0; i < count; ++i) keys += kKeys[pick(generator)];
  // No lone 6: the run should mostly end when its keys run out, not at the end item
  // (5.6 still opens item 6 of topic 2's step menu).
  return keys;
}

class RandomKeysInTopics2To4 : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomKeysInTopics2To4, NeverReachTheErrorScreen) {
  const unsigned seed = GetParam();
  const char* times[] = {"00:00:00", "13:31:12", "23:59:59"};
  ReplayResult r = RunTessaro(RandomKeys(seed, 5000), {}, times[seed % 3]);
  EXPECT_FALSE(r.ReachedErrorScreen()) << "seed " << seed;
  // 0: the main menu's end item came up; 2: the keys ran out at a wait.
  EXPECT_TRUE(r.status == 0 || r.status == 2) << "seed " << seed << ": status " << r.status << "\n" << r.stderr_text;
  if (r.status == 2) {
    EXPECT_GT(r.KeyWaits(), 100) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeysInTopics2To4, ::testing::Range(1u, 10u));

}  // namespace
}  // namespace tessaro_test

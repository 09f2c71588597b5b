// A learner hammering the keyboard: long runs of random keys, weighted towards what
// moves through menus and drills, with every other key a learner can reach, never
// reach Tessaro's error screen nor crash it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/lessons/second-half/tessaro_trace.h"

namespace tessaro_test {
namespace {

std::string RandomKeys(unsigned seed, int count) {
  // Escapes as lesson-replay reads them. No lone 6: a run should mostly end when its
  // keys run out, not at the main menu's end item.
  static const char* const kKeys[] = {
      "1", "2", "3", "4", "5", "7", "8", "9", "1", "1", "4", "8", "\\r", "\\r", "\\r", "\\r", " ", " ", " ",
      " ", " ", "0", "/", ".", "-", "\\b", "\\f", "a", "x", "１", "10", "12", "4/0", "5/", "--", "0.5", "7.5"};
  std::mt19937 generator(seed);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
  std::string keys;
  for (int i = 0; i < count; ++i) keys += kKeys[pick(generator)];
  return keys;
}

class TessaroRandomKeys : public ::testing::TestWithParam<unsigned> {};

TEST_P(TessaroRandomKeys, NeverReachTheErrorScreen) {
  const unsigned seed = GetParam();
  const char* times[] = {"00:00:00", "11:22:33", "23:59:59"};
  ReplayResult r = RunTessaro(RandomKeys(seed, 4000), {}, times[seed % 3]);
  EXPECT_FALSE(r.ReachedErrorScreen()) << "seed " << seed;
  // 0: the end item; 2: the keys ran out at a wait.
  EXPECT_TRUE(r.status == 0 || r.status == 2) << "seed " << seed << ": status " << r.status << "\n"
                                              << r.stderr_text;
  if (r.status == 2) {
    EXPECT_GT(r.KeyWaits(), 100) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TessaroRandomKeys, ::testing::Range(1u, 9u));

}  // namespace
}  // namespace tessaro_test

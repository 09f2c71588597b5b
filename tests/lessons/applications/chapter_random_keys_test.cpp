// A learner hammering the keyboard in the moving-point topic and the chapter problems:
// long runs of random keys, weighted towards what moves through menus, animations and
// pages, must never reach the error screen nor crash the program.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/lessons/applications/chapter_trace.h"

namespace {

std::string RandomKeys(unsigned seed, int count) {
  // Escapes as lesson-replay reads them. No 8: the runs should end when their keys run
  // out, not at the end item, so that they stay long.
  static const char* const kKeys[] = {
      "1", "1", "1", "2", "3", "4", "5", "6", "7", "9", "4\\r", "5\\r", "6\\r", "\\r", "\\r", "\\r",
      " ", " ", " ", " ", " ", " ", "x", "k", "0", "/", ".", "-", "\\b", "\\f", "１", "2.5", "4/0",
      "0/0", "5/", "-3", "1.5", "99"};
  std::mt19937 generator(seed);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
  std::string keys;
  for (int i = 0; i < count; ++i) keys += kKeys[pick(generator)];
  return keys;
}

class ChapterRandomKeys : public ::testing::TestWithParam<unsigned> {};

TEST_P(ChapterRandomKeys, NeverReachTheErrorScreen) {
  const unsigned seed = GetParam();
  // Each run starts in one of the three topics.
  const char* starts[] = {"4\\r", "5\\r", "6\\r"};
  const char* times[] = {"00:00:00", "07:31:12", "23:59:59"};
  chapter_test::ReplayResult r =
      chapter_test::RunCorrimel(starts[seed % 3] + RandomKeys(seed, 4000), times[seed % 3]);
  EXPECT_FALSE(r.ReachedErrorScreen()) << "seed " << seed;
  // 2: the keys ran out at a wait; 0: an entry worth 8 ended the program.
  EXPECT_TRUE(r.status == 0 || r.status == 2) << "seed " << seed << ": status " << r.status << "\n"
                                              << r.stderr_text;
  if (r.status == 2) {
    EXPECT_GT(r.KeyWaits(), 100) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChapterRandomKeys, ::testing::Range(1u, 10u));

}  // namespace

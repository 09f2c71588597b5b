// A learner hammering the keyboard: long runs of random keys, weighted towards what
// moves through the menus and steps (digits 1 to 3, Enter, Space) with every other key a
// learner can reach, must never bring Corrimel to the error screen.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/lessons/applications/corrimel_trace.h"

namespace {

std::string RandomKeys(unsigned seed, int count) {
  static const char* const kKeys[] = {
      "1", "2", "3", "1", "2", "3", "4", "5", "6", "7", "9", "\\r", "\\r", "\\r", "\\r", " ", " ", " ", " ", " ",
      " ", " ", "0", "/", ".", "-", "\\b", "\\f", "a", "x", "１", "12", "4/0", "0/0", "5/", "2.5", "1.5", "7.6"};
  std::mt19937 generator(seed);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
  std::string keys;
  // No lone 8: the run should mostly end when its keys run out, not at the end item.
  for (int i = 0; i < count; ++i) keys += kKeys[pick(generator)];
  return keys;
}

class CorrimelRandomKeys : public ::testing::TestWithParam<unsigned> {};

TEST_P(CorrimelRandomKeys, NeverReachTheErrorScreen) {
  const unsigned seed = GetParam();
  const char* times[] = {"00:00:00", "07:31:12", "23:59:59"};
  auto r = corrimel_test::RunCorrimel(RandomKeys(seed, 5000), times[seed % 3]);
  EXPECT_FALSE(r.ReachedErrorScreen()) << "seed " << seed;
  // 0: an entry worth 8 (such as 16/2) ended it at the main menu; 2: the keys ran out.
  EXPECT_TRUE(r.status == 0 || r.status == 2) << "seed " << seed << ": status " << r.status << "\n"
                                              << r.stderr_text;
  if (r.status == 2) {
    EXPECT_GT(r.KeyWaits(), 200) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CorrimelRandomKeys, ::testing::Range(1u, 9u));

// Steps chosen again and again keep the figures' points where they belong: many runs of
// the path task and the box steps in one session draw the same screen as the first.
TEST(CorrimelRepeatedSteps, DrawTheSameScreenEveryTime) {
  std::string keys = "1\\r";
  for (int i = 0; i < 40; ++i) keys += "1\\r" + corrimel_test::Keys(34);
  keys += "3\\r3\\r";
  for (int i = 0; i < 40; ++i) keys += "1\\r" + corrimel_test::Keys(28) + "2\\r" + corrimel_test::Keys(19);
  keys += "3\\r8\\r";
  auto r = corrimel_test::RunCorrimel(keys);
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  const auto s = corrimel_test::Segments(r);
  auto same = [](const corrimel_test::Segment& a, const corrimel_test::Segment& b) {
    if (a.texts.size() != b.texts.size()) return false;
    for (std::size_t i = 0; i < a.texts.size(); ++i)
      if (a.texts[i].fields != b.texts[i].fields) return false;
    return true;
  };
  EXPECT_TRUE(same(s[2], s[41]));
  EXPECT_TRUE(same(s[44], s[44 + 78]));
  EXPECT_TRUE(same(s[45], s[45 + 78]));
}

}  // namespace

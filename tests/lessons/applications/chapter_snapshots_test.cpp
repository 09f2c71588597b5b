// PNG snapshots of the last screen of every step of topic 4 and every page of topics 5
// and 6 (and of the further screens), under the build folder, for a person to look at:
// texts inside their boxes, nothing overlapping, nothing in the prompt bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/lessons/applications/chapter_trace.h"

namespace {

using namespace chapter_test;

struct Shot {
  const char* name;  // begins with its topic
  std::string keys;  // ends at the wait whose screen is kept
};

const std::vector<Shot>& Shots() {
  static const std::vector<Shot> shots = {
      {"topic4_step1_k2", "4\\r1\\r  1" + Keys(22)},
      {"topic4_step1_k0", "4\\r1\\r1" + Keys(22)},
      {"topic4_step1_k6", "4\\r1\\r      1" + Keys(22)},
      {"topic4_step1_animation_k3", "4\\r1\\r   "},
      {"topic4_step2", "4\\r2\\r" + Keys(5) + "1" + Keys(18)},
      {"topic4_step2_animation_k8", "4\\r2\\r" + Keys(5) + Keys(8)},
      {"topic5_page1", "5\\r1\\r"},
      {"topic5_page2", "5\\r2\\r"},
      {"topic5_page3_screen1", "5\\r3\\r"},
      {"topic5_page3_screen2", "5\\r3\\r "},
      {"topic5_page3", "5\\r3\\r  "},
      {"topic5_page4", "5\\r4\\r"},
      {"topic5_page5", "5\\r5\\r" + Keys(11)},
      {"topic5_page6", "5\\r6\\r" + Keys(21)},
      {"topic5_page6_before_first_wipe", "5\\r6\\r" + Keys(15)},
      {"topic5_page1_after_page6", "5\\r6\\r" + Keys(21) + "1\\r"},
      {"topic6_page1_screen1", "6\\r1\\r"},
      {"topic6_page1", "6\\r1\\r "},
      {"topic6_page2", "6\\r2\\r "},
      {"topic6_page3", "6\\r3\\r" + Keys(5)},
  };
  return shots;
}

// One test per topic, so that the topics run side by side.
class ChapterSnapshots : public testing::TestWithParam<std::string> {};

TEST_P(ChapterSnapshots, EveryStepAndPage) {
  namespace fs = std::filesystem;
  const fs::path dir = SnapshotDir("corrimel_topics4to6");
  for (const Shot& s : Shots()) {
    if (std::string(s.name).rfind(GetParam() + "_", 0) != 0) continue;
    SCOPED_TRACE(s.name);
    ReplayOptions options = Corrimel(s.keys);
    options.png_path = (dir / (std::string(s.name) + ".png")).string();
    ReplayResult r = testing_support::Replay(options);
    EXPECT_EQ(r.status, 2) << "the run stops at the wait after the screen";
    EXPECT_FALSE(r.ReachedErrorScreen());
    EXPECT_TRUE(fs::exists(options.png_path));
    // Nothing of the lesson reaches down into the prompt bar.
    for (const TraceEvent& t : r.Texts()) {
      if (t.Get("routine") != "DrawMathText") continue;
      EXPECT_LT(t.Num("y"), 600) << t.Get("text");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Topics, ChapterSnapshots, testing::Values("topic4", "topic5", "topic6"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace

// Walks through every step of topics 2, 3 and 4 from the main menu and out through its
// end item, checking each step by its first text and its key waits; and leaves a PNG of
// every step's last screen to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lessons/second-half/topic2_trace.h"

namespace tessaro_test {
namespace {

struct TopicWalk {
  int main_item;
  int last_item;  // the step-menu item back to the main menu
  const std::vector<StepInfo>* steps;
  std::vector<std::string> goal;  // texts of the goal screen; none for topic 3
};

const std::vector<TopicWalk> kWalks = {
    {2, 9, &kTopic2Steps, {"<めあて>", "①2次方程式をその形に適した方法で解こう。", "②展開・整理して2次方程式を解こう。"}},
    {3, 5, &kTopic3Steps, {}},
    {4, 3, &kTopic4Steps, {"<めあて>", "x^2+ax+b=0 の解からa,bの値を求めよう。"}},
};

std::string WalkKeys() {
  std::string keys;
  for (const TopicWalk& walk : kWalks) {
    keys += std::to_string(walk.main_item) + "\\r";
    for (const StepInfo& step : *walk.steps) keys += StepKeys(walk.main_item, step);
    keys += std::to_string(walk.last_item) + "\\r";
  }
  return keys + "6\\r";
}

class Topics2To4WalkAtTime : public ::testing::TestWithParam<const char*> {};

TEST_P(Topics2To4WalkAtTime, EveryStepWithItsKeyWaitsThenTheEndItem) {
  ReplayResult r = RunTessaro(WalkKeys(), {}, GetParam());
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  EXPECT_FALSE(r.ReachedErrorScreen());
  std::vector<Segment> seg = Segments(r);
  std::size_t at = 1;  // segment 0 is the main menu before the first number
  for (const TopicWalk& walk : kWalks) {
    SCOPED_TRACE("topic " + std::to_string(walk.main_item));
    ASSERT_LT(at, seg.size());
    // The topic's entry: the goal only, no key wait.
    std::vector<std::string> goal;
    for (const TraceEvent& t : seg[at].texts) goal.push_back(t.Get("text"));
    EXPECT_EQ(goal, walk.goal);
    EXPECT_EQ(seg[at].key_waits, 0);
    ++at;
    for (const StepInfo& step : *walk.steps) {
      SCOPED_TRACE("item " + std::to_string(step.item));
      ASSERT_LT(at, seg.size());
      EXPECT_EQ(seg[at].FirstText(), step.first_text);
      EXPECT_EQ(seg[at].key_waits, step.key_waits);
      EXPECT_FALSE(seg[at].error);
      if (!step.mark.empty()) {
        EXPECT_NE(seg[at].Find(step.mark), nullptr);
      }
      ++at;
      if (IsDrill(walk.main_item, step.item)) {
        // After the 1 that ends the drill: only the substitution drill draws more.
        const Segment& after = seg[at];
        EXPECT_EQ(after.key_waits, 0);
        if (step.item == 7) {
          ASSERT_EQ(after.texts.size(), 1u);
          EXPECT_EQ(after.FirstText(), "教科書P83 問2　をしなさい。");
          EXPECT_EQ(after.texts[0].Num("x"), 528);
          EXPECT_EQ(after.texts[0].Num("y"), 570);
        } else {
          EXPECT_TRUE(after.texts.empty());
        }
        ++at;
      }
    }
    ASSERT_LT(at, seg.size());
    EXPECT_EQ(seg[at].FirstText(), kMenuHeading);
    ++at;
  }
  // The end item: nothing more is drawn.
  ASSERT_EQ(at + 1, seg.size());
  EXPECT_TRUE(seg[at].texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Clocks, Topics2To4WalkAtTime, ::testing::Values("00:00:00", "08:45:13", "23:59:59"));

// Every text of every step stays above the prompt bar's band, where the key-wait box
// and the menu line are drawn, and inside the page's width.
TEST(Topics2To4Walk, EveryTextStartsAboveThePromptBar) {
  ReplayResult r = RunTessaro(WalkKeys());
  ASSERT_EQ(r.status, 0);
  for (const TraceEvent& t : r.Texts()) {
    if (t.Get("routine") != "DrawMathText") continue;
    EXPECT_LE(t.Num("y"), 610) << t.Get("text");
    EXPECT_LT(t.Num("x"), 1320) << t.Get("text");
  }
}

// The last screen of every step, as it stands under its menu line, for the eye: one
// test per topic, so that the topics run side by side.
class Topics2To4Snapshots : public testing::TestWithParam<std::size_t> {};

TEST_P(Topics2To4Snapshots, EveryStepsLastScreen) {
  const std::filesystem::path dir = SnapshotDir("tessaro_topics_2_to_4");
  const TopicWalk& walk = kWalks.at(GetParam());
  for (const StepInfo& step : *walk.steps) {
    const std::string name = "topic" + std::to_string(walk.main_item) + "_item" + std::to_string(step.item) + ".png";
    const std::string keys = std::to_string(walk.main_item) + "\\r" + StepKeys(walk.main_item, step);
    ReplayResult r = RunTessaroToPng(keys, (dir / name).string());
    EXPECT_EQ(r.status, 2) << name;  // waits at the step menu again
    EXPECT_FALSE(r.ReachedErrorScreen()) << name;
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Topics, Topics2To4Snapshots, testing::Range<std::size_t>(0, kWalks.size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           return "topic" + std::to_string(kWalks.at(info.param).main_item);
                         });

}  // namespace
}  // namespace tessaro_test

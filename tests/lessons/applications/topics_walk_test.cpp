// A walk through every step of Corrimel's topics 1 to 3 from the main menu, with the
// exact number of key waits each step has, to the end item; and the screens it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lessons/applications/corrimel_trace.h"

namespace {

using corrimel_test::Keys;
using corrimel_test::RunCorrimel;
using corrimel_test::Segment;
using corrimel_test::Segments;

struct StepWalk {
  const char* topic;
  const char* step;
  int key_waits;
  const char* first_text;
  const char* last_text;
};

const StepWalk kSteps[] = {
    {"1", "1", 34, "課　通路の幅を求めよう。", "答　1m"},
    {"1", "2", 8, "<方程式を利用した問題の解き方>", "0<x<10 からx=20は不適"},
    {"2", "1", 19, "課題 ", "教科書P87 問1　をしなさい。"},
    {"2", "2", 13, "<問1 解答>", "10と11と12"},
    {"3", "1", 28, "縦の長さは？", "教科書P88 問2　をしなさい。"},
    {"3", "2", 19, "<教科書P88 問2解答>", "答 4cm"},
};

std::string WalkKeys() {
  std::string keys;
  std::string topic;
  for (const StepWalk& step : kSteps) {
    if (step.topic != topic) {
      if (!topic.empty()) keys += "3\\r";
      topic = step.topic;
      keys += topic + "\\r";
    }
    keys += std::string(step.step) + "\\r" + Keys(step.key_waits);
  }
  return keys + "3\\r8\\r";
}

// The segments of the walk that belong to the steps, in the order of kSteps.
std::vector<Segment> StepSegments(const std::vector<Segment>& all) {
  std::vector<Segment> out;
  std::string topic;
  std::size_t k = 1;
  for (const StepWalk& step : kSteps) {
    if (step.topic != topic) {
      if (!topic.empty()) ++k;  // the step menu's end item
      topic = step.topic;
      ++k;  // the topic chosen in the main menu
    }
    out.push_back(all.at(k++));
  }
  return out;
}

TEST(CorrimelWalk, EveryStepWithItsKeyWaitsAtSeveralTimes) {
  for (const char* time : {"00:00:00", "09:15:42", "23:59:59"}) {
    SCOPED_TRACE(time);
    auto r = RunCorrimel(WalkKeys(), time);
    ASSERT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_FALSE(r.ReachedErrorScreen());
    const auto all = Segments(r);
    ASSERT_TRUE(all.back().program_ended);
    const auto steps = StepSegments(all);
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
      const StepWalk& step = kSteps[i];
      SCOPED_TRACE(std::string("topic ") + step.topic + " step " + step.step);
      EXPECT_EQ(steps[i].typed, step.step);
      EXPECT_EQ(steps[i].key_waits, step.key_waits);
      EXPECT_EQ(steps[i].LastText(), step.last_text);
      // Topic 3's task opens with its figures; its first text is the figure's question.
      if (std::string(step.topic) == "3" && std::string(step.step) == "1") {
        EXPECT_TRUE(steps[i].Has(step.first_text));
      } else {
        EXPECT_EQ(steps[i].FirstText(), step.first_text);
      }
      // Nothing of a step is drawn where it would run into the prompt bar.
      for (const auto& t : steps[i].texts) EXPECT_LE(t.Num("y"), 610) << t.Get("text");
    }
  }
}

// One key too few leaves the step waiting: the step-menu number is eaten by a key wait.
TEST(CorrimelWalk, AStepWaitsForEachOfItsKeys) {
  auto r = RunCorrimel("1\\r2\\r" + Keys(7));
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(r.ReachedErrorScreen());
}

TEST(CorrimelWalk, PathTaskShowsTheLeftColumnBesideTheFigureAtTheEnd) {
  auto r = RunCorrimel("1\\r1\\r" + Keys(34) + "3\\r8\\r");
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  const auto s = Segments(r);
  const Segment& task = s[2];
  // Rows 28 and 29 come with one key; "どちらも" goes on from the line "方程式を解こう".
  const auto* both = task.Find("どちらも x=20,x=1");
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->Num("x"), 30);
  EXPECT_EQ(both->Num("y"), 430);
  // The figure is drawn three times, its labels with it; the continuing texts of the
  // solving column stand at x 704.
  int area_labels = 0;
  for (const auto& t : task.texts) area_labels += t.Get("text") == "面積　90m^2";
  EXPECT_EQ(area_labels, 3);
  const auto* sliding = task.Find("(-x+11)(-x+10)=90");
  ASSERT_NE(sliding, nullptr);
  EXPECT_EQ(sliding->Num("x"), 704);
}

TEST(CorrimelWalk, NumberTaskContinuesTheLinesAfterTheirFirstPiece) {
  auto r = RunCorrimel("2\\r1\\r" + Keys(19) + "3\\r8\\r");
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  const auto s = Segments(r);
  const auto* heading = s[2].Find("課題 ");
  const auto* problem = s[2].Find("大小2つの整数があり、その差は3で、積は28である。");
  const auto* larger = s[2].Find("大きい整数は ");
  const auto* x_plus_3 = s[2].Find("x+3");
  ASSERT_TRUE(heading && problem && larger && x_plus_3);
  // Full-width characters advance 34, half-width ones 27.
  EXPECT_EQ(problem->Num("x"), 40 + 2 * 34 + 27);
  EXPECT_EQ(problem->Num("y"), 30);
  EXPECT_EQ(x_plus_3->Num("x"), 80 + 6 * 34 + 27);  // after a key wait, still on the line
  EXPECT_EQ(x_plus_3->Num("y"), 340);
}

TEST(CorrimelWalk, BoxTaskBlocksGiveTheirLinesBack) {
  auto r = RunCorrimel("3\\r1\\r" + Keys(28) + "3\\r8\\r");
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  const auto s = Segments(r);
  const auto* equation = s[2].Find("3(x-6)(x-2)=96");
  ASSERT_NE(equation, nullptr);
  EXPECT_EQ(equation->Num("y"), 140);  // where the first block's first line stood
  int quadratics = 0;
  for (const auto& t : s[2].texts)
    if (t.Get("text") == "x^2-8x-20=0") {
      ++quadratics;
      EXPECT_TRUE(t.Num("y") == 360 || (t.Num("y") == 195 && t.Num("colour") == 0));
    }
  EXPECT_EQ(quadratics, 2);
  // Exercise 2's text line goes 55 below the heading.
  r = RunCorrimel("3\\r2\\r" + Keys(19) + "3\\r8\\r");
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  const auto segments = Segments(r);  // Find points into it: it must outlive `line`
  const auto* line = segments[2].Find("箱の高さをxcmとすると");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Num("x"), 44);
  EXPECT_EQ(line->Num("y"), 85);
}

// The screens of every step, left as PNGs to look at (under the build tree, one per
// wait): one walk per topic, so that the topics run side by side.
class CorrimelTopicWalk : public testing::TestWithParam<std::string> {};

TEST_P(CorrimelTopicWalk, SnapshotsOfEveryStepsLastScreen) {
  std::string keys = GetParam() + "\\r";
  for (const StepWalk& step : kSteps)
    if (step.topic == GetParam()) keys += std::string(step.step) + "\\r" + Keys(step.key_waits);
  const auto dir = corrimel_test::SnapshotDir("topics1to3/topic" + GetParam());
  auto r = RunCorrimel(keys + "3\\r8\\r", "10:20:30", dir.string());
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  EXPECT_FALSE(std::filesystem::is_empty(dir));
}

INSTANTIATE_TEST_SUITE_P(Topics, CorrimelTopicWalk, testing::Values("1", "2", "3"),
                         [](const testing::TestParamInfo<std::string>& info) { return "topic" + info.param; });

}  // namespace

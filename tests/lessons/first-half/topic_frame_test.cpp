// The frame every topic of Halvane runs in: a step-menu entry that names no item draws
// only the menu line again, so the goal screen, or the last screen of a step, stays on
// the page; choosing a step again draws it again from an erased page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "lessons/first-half/halvane.h"
#include "tests/support/recording_host.h"

namespace {

using testing_support::DrawCall;
using testing_support::EngineFixture;

struct TopicCase {
  const char* name;
  void (*entry)();
  const char* goal;
  const char* menu_line;
  int last_item;
};

const TopicCase kTopics[] = {
    {"topic 1", halvane::QuadraticAndSolutionsTopic, "2次方程式とその解の意味を理解しよう。",
     " ①導入　②意説　③課1　④問1　⑤説　⑥問2　⑦復習　⑧課2　⑨問3　⑩まとめ　⑪終了", 11},
    {"topic 2", halvane::SquareRootMethodTopic, "平方根の考えを使って、２次方程式を解こう。",
     " ①ax^2-b=0　②a√b　③分数　④問1　⑤終了", 5},
    {"topic 3", halvane::SquaredBinomialTopic, "(x+△)^2=○　の形をした2次方程式を解こう。",
     " ①x=a±√b　②x=a±b　③問2　④終了", 4},
};

// What one run of a topic entry drew, the entry returning at its last item.
struct TopicRun {
  int page_erases = 0;  // filled boxes in colour 15 that reach above the prompt bar
  int goal_lines = 0;
  int menu_lines = 0;
  std::vector<std::string> texts;  // UTF-8, in drawing order
};

TopicRun RunTopic(const TopicCase& topic, const std::string& keys) {
  EngineFixture f;
  f.host.Type(keys);
  topic.entry();
  EXPECT_TRUE(f.host.keys.empty()) << "the topic returned before its last item";
  TopicRun run;
  for (const DrawCall& c : f.host.Of(DrawCall::kBox)) {
    const bool erase = c.filled && c.fill == 15 && c.colour == 15;
    if (erase && std::min(c.points[0].y, c.points[1].y) < 639) ++run.page_erases;
  }
  for (const auto& t : f.host.texts) {
    const std::string text = eng::ToUtf8(t.text);
    run.texts.push_back(text);
    run.goal_lines += text == topic.goal;
    run.menu_lines += text == topic.menu_line;
  }
  return run;
}

// Entries that name no item of the menu, whatever the menu's length: below 1 before
// rounding, above the last item before rounding, nothing, and what has no value.
std::vector<std::string> RefusedEntries(int last_item) {
  return {"0", "0.4", "", "-1", std::to_string(last_item) + ".4", std::to_string(last_item + 1),
          "4/0", "0/0", "5/", "/", "-", "."};
}

TEST(TopicFrame, RefusedEntriesLeaveTheGoalOnThePage) {
  for (const TopicCase& topic : kTopics) {
    SCOPED_TRACE(topic.name);
    const std::string last = std::to_string(topic.last_item) + "\r";
    std::string keys;
    const std::vector<std::string> refused = RefusedEntries(topic.last_item);
    for (const std::string& entry : refused) keys += entry + "\r";
    const TopicRun run = RunTopic(topic, keys + last);
    EXPECT_EQ(run.goal_lines, 1) << "the goal is drawn once, when the topic opens";
    EXPECT_EQ(run.menu_lines, static_cast<int>(refused.size()) + 1);
    EXPECT_EQ(run.page_erases, 0) << "a refused entry erased above the prompt bar";
  }
}

TEST(TopicFrame, RefusedEntriesLeaveAStepsLastScreenAndTheSameStepStartsAfresh) {
  // The answer pages: a fixed first piece and a known number of key waits.
  struct StepCase {
    const TopicCase& topic;
    int item;
    int key_waits;
    const char* first_piece;
  };
  const StepCase kSteps[] = {
      {kTopics[0], 6, 4, "問2 解答"},
      {kTopics[1], 4, 16, "問1 解答"},
      {kTopics[2], 3, 16, "問2 解答"},
  };
  for (const StepCase& s : kSteps) {
    SCOPED_TRACE(std::string(s.topic.name) + " item " + std::to_string(s.item));
    const std::string step = std::to_string(s.item) + "\r" + std::string(static_cast<std::size_t>(s.key_waits), ' ');
    const std::string last = std::to_string(s.topic.last_item) + "\r";
    std::string refused;
    for (const std::string& entry : RefusedEntries(s.topic.last_item)) refused += entry + "\r";

    const TopicRun once = RunTopic(s.topic, step + last);
    const TopicRun then_refused = RunTopic(s.topic, step + refused + last);
    const TopicRun twice = RunTopic(s.topic, step + refused + step + last);
    ASSERT_GT(once.page_erases, 0) << "the step erases the page it draws on";
    EXPECT_EQ(then_refused.page_erases, once.page_erases) << "a refused entry erased the step's last screen";
    // Chosen again, the step erases as it did the first time and draws every piece again.
    EXPECT_EQ(twice.page_erases, 2 * once.page_erases);
    int first_pieces = 0;
    for (const std::string& t : twice.texts) first_pieces += t == s.first_piece;
    EXPECT_EQ(first_pieces, 2);
  }
}

}  // namespace

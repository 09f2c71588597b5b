// Topic 3 as a learner walks it: from main-menu item 3 through every step and back,
// the step menu's answer to every sort of typed number, and the next-step prompts.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/lessons/first-half/halvane_trace.h"
#include "tests/lessons/first-half/topic3_trace.h"

namespace {

using namespace topic3_test;

const std::string kMenuLine = " ①x=a±√b　②x=a±b　③問2　④終了";

// Step 1: one key and 1 per kind, then the example's three keys.
const std::string kStep1Keys = "1\r" + std::string(" 1\r") + " 1\r" + " 1\r" + " 1\r" + " 1\r" + "   ";
// Step 2: nine keys, 1, then the example's six keys.
const std::string kStep2Keys = "2\r" + std::string(9, ' ') + "1\r" + std::string(6, ' ');
// Step 3: sixteen keys.
const std::string kStep3Keys = "3\r" + std::string(16, ' ');

bool HasText(const ReplayResult& r, const std::string& text, int colour = -1) {
  for (const auto& e : r.Texts())
    if (e.Get("text") == text && (colour < 0 || e.Num("colour") == colour)) return true;
  return false;
}

TEST(Topic3Walk, EveryStepAndBackToTheMainMenu) {
  for (const char* time : {"00:00:00", "09:41:07", "13:12:55", "23:59:59"}) {
    SCOPED_TRACE(time);
    ReplayResult r = RunHalvane(kOpenTopic + kStep1Keys + kStep2Keys + kStep3Keys + "4\r7\r", time);
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_FALSE(r.ReachedErrorScreen());
    EXPECT_TRUE(HasText(r, "(x+△)^2=○　の形をした2次方程式を解こう。", 0));
    EXPECT_TRUE(HasText(r, kMenuLine, 0));
    // The last piece of each step.
    EXPECT_TRUE(HasText(r, "x=-2@!11ﾝ", 3));
    EXPECT_TRUE(HasText(r, "教科書P75 問2　をしなさい。", 6));
    EXPECT_TRUE(HasText(r, "x=-6@3!2ﾝ", 5));
    // 5 + 3 keys in step 1, 9 + 6 in step 2, 16 in step 3.
    int any_key_waits = 0;
    for (const auto& e : r.events)
      if (e.type == "keywait" && e.Get("routine") == "WaitForAnyKey") ++any_key_waits;
    EXPECT_EQ(any_key_waits, 5 + 3 + 9 + 6 + 16);
  }
}

// The range is checked before rounding (4.4 is above the last item, 0.6 below the
// first); halves are rounded away from zero, as every menu of the program does; an
// entry with a zero divisor reads as 0.
TEST(Topic3StepMenu, TypedValues) {
  halvane_test::CheckStepMenu(3, 4, {"課1 次の", "課2 次の方程式を解きなさい。", "問2 解答"},
                              {
                                  {"1.4", "step 1"},    {"1/1", "step 1"},     {"2", "step 2"},
                                  {"2.5", "step 3"},    {"3.5", "main menu"},  {"3.6", "main menu"},
                                  {"4", "main menu"},   {"4.4", "redraw"},     {"4.6", "redraw"},
                                  {"5", "redraw"},      {"0.6", "redraw"},     {"0", "redraw"},
                                  {"-1", "redraw"},     {"", "redraw"},        {"4/0", "redraw"},
                                  {"0/0", "redraw"},    {"5/", "redraw"},      {"/", "redraw"},
                              });
}

// An invalid entry at a next-step prompt reads as 0: a new problem, never the error screen.
TEST(Topic3NextStepPrompt, InvalidEntriesDrawANewProblem) {
  const std::string entries = std::string("4/0\r") + " 0/0\r" + " 5/\r" + " /\r" + " \r";
  struct Drill {
    const char* name;
    std::string keys;
    std::string marker;
  } drills[] = {
      {"step 1", kOpenTopic + "1\r " + entries, "① "},
      {"step 2", kOpenTopic + "2\r" + std::string(9, ' ') + "4/0\r" + std::string(9, ' ') + "0/0\r" +
                     std::string(9, ' ') + "5/\r" + std::string(9, ' ') + "/\r" + std::string(9, ' ') + "\r",
       "⑦ "},
  };
  for (const auto& d : drills) {
    SCOPED_TRACE(d.name);
    ReplayResult r = RunHalvane(d.keys);
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.ReachedErrorScreen());
    EXPECT_EQ(ProblemGroups(PageTexts(r), d.marker).size(), 6u) << "the first problem and five new ones";
  }
}

// PNG snapshots of step 1 after each kind and of each step's last screen, under the
// build folder, for a person to look at.
TEST(Topic3Walk, Snapshots) {
  namespace fs = std::filesystem;
  const fs::path dir = halvane_test::SnapshotDir("topic3");
  const fs::path raw = dir / "waits";
  fs::remove_all(raw);
  fs::create_directories(raw);
  ReplayOptions options = Halvane(kOpenTopic + kStep1Keys + kStep2Keys + kStep3Keys + "4\r7\r", "10:20:30");
  options.snapshots_dir = raw.string();
  ReplayResult r = testing_support::Replay(options);
  ASSERT_EQ(r.status, 0);
  // The number waits, in order: main menu, step menu, kinds 1-5, step menu (step 1's
  // last screen), step 2's prompt, step menu (step 2's), step menu (step 3's), main menu.
  const char* names[] = {"main_menu",   "goal",        "step1_kind1", "step1_kind2",
                         "step1_kind3", "step1_kind4", "step1_kind5", "step1_last",
                         "step2_drill", "step2_last",  "step3_last",  "main_menu_again"};
  std::size_t i = 0;
  for (const auto& e : r.events) {
    if (e.type != "keywait" || e.Get("routine") == "WaitForAnyKey") continue;
    ASSERT_LT(i, std::size(names));
    char file[16];
    std::snprintf(file, sizeof file, "%04d.png", static_cast<int>(e.Num("n")));
    ASSERT_TRUE(fs::exists(raw / file)) << file;
    fs::copy_file(raw / file, dir / (std::string(names[i++]) + ".png"), fs::copy_options::overwrite_existing);
  }
  EXPECT_EQ(i, std::size(names));
}

}  // namespace

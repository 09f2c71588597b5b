// What every lesson step shares: the step-menu loop (range before rounding, the last
// item returns) and the main menu's number (only the exact end item ends).
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;
using testing_support::EngineFixture;
using testing_support::KeysRanOut;

std::vector<int> ran;
void StepOne() { ran.push_back(1); }
void StepTwo() { ran.push_back(2); }
constexpr Step kSteps[] = {StepOne, StepTwo};

class Lesson : public EngineFixture, public ::testing::Test {
 protected:
  void SetUp() override { ran.clear(); }
};

struct StepMenuCase {
  const char* keys;  // the last entry must end the menu
  std::vector<int> steps_run;
};

TEST_F(Lesson, StepMenuChecksTheRangeBeforeRoundingAndReturnsOnTheLastItem) {
  const StepMenuCase cases[] = {
      {"3\r", {}},                  // the last item returns at once
      {"1\r2\r3\r", {1, 2}},        // every other item runs its step, then reads again
      {"0.4\r1.4\r3\r", {1}},       // 0.4 lies below the range; 1.4 rounds to item 1
      {"0.6\r3\r", {}},             // 0.6 rounds to 1 but lies below the range: refused
      {"2.6\r", {}},                // in range, rounded: 2.6 of three items is the last
      {"3.4\r4\r1.5\r3\r", {2}},    // above the range: refused; 1.5 rounds away from zero
      {"-1\r1/2\r2/1\r3\r", {2}},   // a fraction is its value: 1/2 below the range
  };
  for (const StepMenuCase& c : cases) {
    SCOPED_TRACE(c.keys);
    ran.clear();
    host.keys.clear();
    host.Type(c.keys);
    EXPECT_NO_THROW(RunStepMenu("①②③終了", kSteps));
    EXPECT_EQ(ran, c.steps_run);
    EXPECT_TRUE(host.keys.empty()) << "the menu returned before its last item";
  }
}

TEST_F(Lesson, StepMenuWithoutAnEndKeepsReading) {
  host.Type("1\r2\r");
  EXPECT_THROW(RunStepMenu("①②③終了", kSteps), KeysRanOut);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

struct MenuNumberCase {
  const char* keys;
  bool ends;
  bool chosen;
};

TEST_F(Lesson, MainMenuNumberEndsOnlyOnTheExactEndItem) {
  const MenuNumberCase cases[] = {
      {"7\r", true, false},   {"14/2\r", true, false}, {"6.8\r", false, true},
      {"1\r", false, true},   {"0.6\r", false, false}, {"7.2\r", false, false},
      {"-3\r", false, false},
  };
  for (const MenuNumberCase& c : cases) {
    SCOPED_TRACE(c.keys);
    host.keys.clear();
    host.Type(c.keys);
    bool ended = false;
    bool chosen = false;
    try {
      chosen = ReadMainMenuNumber(7);
    } catch (const ProgramEnd&) {
      ended = true;
    }
    EXPECT_EQ(ended, c.ends);
    EXPECT_EQ(chosen, c.chosen);
  }
}

}  // namespace

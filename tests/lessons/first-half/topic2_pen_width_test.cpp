// The pen width that the first step of topics 1, 2 and 3 leaves set, and the answer
// boxes of the later drills drawn with whichever width is in force.
#include <gtest/gtest.h>

#include <string>

#include "lessons/first-half/topic1.h"
#include "lessons/first-half/topic2.h"
#include "lessons/first-half/topic3.h"
#include "tests/support/recording_host.h"

namespace {

using testing_support::DrawCall;
using testing_support::EngineFixture;

// The widths of the answer boxes (border 3, fill 13) drawn by the calls since `from`.
std::vector<int> AnswerBoxWidths(const testing_support::RecordingHost& host, std::size_t from) {
  std::vector<int> widths;
  for (std::size_t i = from; i < host.calls.size(); ++i) {
    const DrawCall& c = host.calls[i];
    if (c.kind == DrawCall::kBox && c.filled && c.fill == 13 && c.colour == 3) widths.push_back(c.width);
  }
  return widths;
}

// A step run before the drill under test, with the keys that take it to its end.
struct Before {
  const char* name;
  void (*step)();
  std::string keys;
};

const Before kStartUp = {"start-up", nullptr, ""};
const Before kTopic1Intro = {"topic 1's introduction", halvane::PerimeterRectanglesIntroStep, std::string(32, ' ')};
const Before kTopic2First = {"ax^2-b=0", halvane::PureQuadraticDrill, " 1\r 1\r 1\r 1\r 1\r   "};
const Before kTopic3First = {"x=a±√b", halvane::SquareRootFormDrill, " 1\r 1\r 1\r 1\r 1\r   "};

struct Case {
  const Before& before;
  const char* name;
  void (*step)();
  const char* keys;  // one problem of each kind left with 1, then the closing keys
  int width;
};

TEST(Topic2PenWidth, LaterDrillsDrawTheirBoxesWithTheWidthInForce) {
  const Case kCases[] = {
      {kStartUp, "a√b", halvane::RadicalSimplifyDrill, " 1\r 1\r 1\r    ", 3},
      {kTopic2First, "a√b", halvane::RadicalSimplifyDrill, " 1\r 1\r 1\r    ", 5},
      {kStartUp, "fractions", halvane::FractionRootDrill, " 1\r 1\r ", 3},
      {kTopic2First, "fractions", halvane::FractionRootDrill, " 1\r 1\r ", 5},
      {kTopic1Intro, "fractions", halvane::FractionRootDrill, " 1\r 1\r ", 5},
      {kTopic3First, "a√b", halvane::RadicalSimplifyDrill, " 1\r 1\r 1\r    ", 5},
      // The step that sets the width draws its own boxes with it, from its heading on.
      {kStartUp, "x=a±√b", halvane::SquareRootFormDrill, " 1\r 1\r 1\r 1\r 1\r   ", 5},
      {kStartUp, "ax^2-b=0", halvane::PureQuadraticDrill, " 1\r 1\r 1\r 1\r 1\r   ", 5},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " after " + c.before.name);
    EngineFixture fixture;
    if (c.before.step != nullptr) {
      fixture.host.Type(c.before.keys);
      c.before.step();
      EXPECT_EQ(eng::FE_S_GETDRAWWIDTH(), 5);
      EXPECT_TRUE(fixture.host.keys.empty());
    }
    const std::size_t from = fixture.host.calls.size();
    fixture.host.Type(c.keys);
    c.step();
    EXPECT_TRUE(fixture.host.keys.empty());
    std::vector<int> widths = AnswerBoxWidths(fixture.host, from);
    ASSERT_FALSE(widths.empty());
    for (int w : widths) EXPECT_EQ(w, c.width);
    EXPECT_EQ(eng::FE_S_GETDRAWWIDTH(), c.width);
  }
}

}  // namespace

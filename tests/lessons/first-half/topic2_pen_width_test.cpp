// The pen width that topic 2's first drill leaves set, and the answer boxes of the
// later drills drawn with whichever width is in force.
#include <gtest/gtest.h>

#include "lessons/first-half/topic2.h"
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

struct Case {
  const char* name;
  bool after_first_drill;
  void (*step)();
  const char* keys;  // one problem of each kind left with 1, then the closing keys
  int width;
};

TEST(Topic2PenWidth, LaterDrillsDrawTheirBoxesWithTheWidthInForce) {
  const Case kCases[] = {
      {"a√b from start-up", false, halvane::RadicalSimplifyDrill, " 1\r 1\r 1\r    ", 3},
      {"a√b after ax^2-b=0", true, halvane::RadicalSimplifyDrill, " 1\r 1\r 1\r    ", 5},
      {"fractions from start-up", false, halvane::FractionRootDrill, " 1\r 1\r ", 3},
      {"fractions after ax^2-b=0", true, halvane::FractionRootDrill, " 1\r 1\r ", 5},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EngineFixture fixture;
    if (c.after_first_drill) {
      fixture.host.Type(" 1\r 1\r 1\r 1\r 1\r   ");
      halvane::PureQuadraticDrill();
      EXPECT_EQ(eng::FE_S_GETDRAWWIDTH(), 5);
      EXPECT_TRUE(fixture.host.keys.empty());
    }
    const std::size_t from = fixture.host.calls.size();
    fixture.host.Type(c.keys);
    c.step();
    std::vector<int> widths = AnswerBoxWidths(fixture.host, from);
    ASSERT_FALSE(widths.empty());
    for (int w : widths) EXPECT_EQ(w, c.width);
    EXPECT_EQ(eng::FE_S_GETDRAWWIDTH(), c.width);
  }
}

}  // namespace

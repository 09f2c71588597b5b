// Topic 3's drills draw independently: the same draws give the same problem twice in a
// row, whatever topic 2's repeat guard holds, and the guard comes out as it went in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "lessons/first-half/topic3.h"
#include "tests/lessons/first-half/topic3_trace.h"
#include "tests/support/recording_host.h"

namespace {

using testing_support::EngineFixture;
using topic3_test::Rnd;

// The problem lines of the kinds, in drawing order ("① " to "⑦ ").
std::vector<std::string> ProblemLines(const testing_support::RecordingHost& host) {
  const char* kMarkers[] = {"① ", "② ", "③ ", "④ ", "⑤ ", "⑦ "};
  std::vector<std::string> lines;
  for (const auto& t : host.texts) {
    const std::string text = eng::ToUtf8(t.text);
    for (const char* m : kMarkers)
      if (t.y < 639 && text.rfind(m, 0) == 0) lines.push_back(text);
  }
  return lines;
}

TEST(Topic3IndependentDraws, SameDrawsTwiceGiveTheSameProblemTwice) {
  // Each problem's draws, given twice; row 3 and row 1 are what topic 2's guard would
  // replace (guard 3, fallback rows 3 and 1).
  const std::vector<float> kKindOne = {Rnd(3, 7, 1), Rnd(1, 2, 1), Rnd(13, 5, 11)};                // M^2=5
  const std::vector<float> kBinomial = {Rnd(3, 7, 1), Rnd(2, 2, 1), Rnd(2, 5, 1), Rnd(1, 2, 1)};   // (x-2)^2=9
  const std::vector<float> kSolveForX = {Rnd(1, 7, 1), Rnd(4, 5, 1), Rnd(2, 2, 1)};                // (x-4)^2=2
  const std::vector<float> kIntegerRoots = {Rnd(3, 7, 1), Rnd(3, 5, 1), Rnd(1, 2, 1)};             // (x+3)^2=9
  struct Case {
    const char* name;
    void (*step)();
    std::vector<std::vector<float>> problems;  // one problem's draws per kind, in order
    const char* keys;                          // two problems of each kind, then the example
    std::vector<std::string> expected;
  };
  const Case kCases[] = {
      {"x=a±√b", halvane::SquareRootFormDrill,
       {kKindOne, kBinomial, kBinomial, kSolveForX, kSolveForX},
       " 0\r 1\r 0\r 1\r 0\r 1\r 0\r 1\r 0\r 1\r   ",
       {"① M^2=5", "① M^2=5", "② (x-2)^2=9", "② (x-2)^2=9", "③ (x-2)^2=9", "③ (x-2)^2=9",
        "④ (x-4)^2=2", "④ (x-4)^2=2", "⑤ (x-4)^2-2=0", "⑤ (x-4)^2-2=0"}},
      {"x=a±b", halvane::IntegerRootsDrill,
       {kIntegerRoots},
       "         0\r         1\r      ",
       {"⑦ (x+3)^2=9", "⑦ (x+3)^2=9"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EngineFixture f;
    eng::MAESU = 3;
    std::vector<float> rnd;
    for (const auto& problem : c.problems)
      for (int twice = 0; twice < 2; ++twice) rnd.insert(rnd.end(), problem.begin(), problem.end());
    eng::ScriptRandom(rnd);
    f.host.Type(c.keys);
    c.step();
    EXPECT_TRUE(f.host.keys.empty());
    EXPECT_EQ(ProblemLines(f.host), c.expected);
    EXPECT_EQ(eng::MAESU, 3) << "topic 3 touched topic 2's repeat guard";
  }
}

}  // namespace

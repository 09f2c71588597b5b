// Start-up: the state it leaves, the seed it takes from the clock, and the error trap
// it installs first.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;
using testing_support::EngineFixture;
using testing_support::KeysRanOut;

// The shared state as the menu routine sees it inside StartProgram, after start-up has run.
struct Seen {
  Num ccc1, kaix, kaiy, saigo, seed, pen, jyou, hroot, kakko, bun;
  Str title;
  platform::Font font;
  bool arrays;
};
// Global because RecordState is passed as a plain function pointer and cannot capture.
Seen g_seen;

// RecordState snapshots the state, writes at the last index of each array to check their sizes,
// then ends the program through S_PsEND, which the tests expect as ProgramEnd.
void RecordState() {
  g_seen = {CCC1, KAIX, KAIY, SAIGO, A, FE_S_GETDRAWWIDTH(), JYOU, HROOT, KAKKO, BUN, TITLE_S,
            CurrentFont(), T_A.created() && F_A.created() && V_A.created() && G_A.created()};
  // Element 0 and the last element of every array are valid.
  X_A(0) = 1;
  Y_A(0) = 1;
  T_S_A(80) = "a";
  SFU_A(23) = 1;
  TKAI_S_A(5, 2) = "b";
  S_PsEND();
}

class StartUp : public ::testing::Test {
 protected:
  // Each test starts from reset shared state, so values left by another test cannot reach the
  // checks.
  void SetUp() override { ResetSharedState(); }
  EngineFixture fixture;
};

TEST_F(StartUp, LeavesTheStateTheLessonsRelyOn) {
  // This clock gives the seed 12 + 34 + 56 = 102.
  fixture.host.time = "12:34:56";
  ResetSharedState();
  EXPECT_THROW(StartProgram("Halvane", RecordState), ProgramEnd);
  EXPECT_EQ(g_seen.ccc1, 4);
  EXPECT_EQ(g_seen.kaix, 1056);
  EXPECT_EQ(g_seen.kaiy, 648);
  EXPECT_EQ(g_seen.saigo, 23);
  EXPECT_EQ(g_seen.seed, 12 + 34 + 56);
  EXPECT_EQ(g_seen.pen, 3);
  EXPECT_EQ(g_seen.title, "Halvane");
  EXPECT_EQ(g_seen.font.face, platform::Face::kGothic);
  EXPECT_EQ(g_seen.font.size, 16);
  EXPECT_FALSE(g_seen.font.bold);
  EXPECT_FALSE(g_seen.font.italic);
  EXPECT_EQ(g_seen.jyou + g_seen.hroot + g_seen.kakko + g_seen.bun, 0);
  EXPECT_TRUE(g_seen.arrays);
  EXPECT_EQ(T_A.upper1(), 80);
  EXPECT_EQ(F_A.upper1(), 40);
  EXPECT_EQ(G_A.upper2(), 2);
}

TEST_F(StartUp, SeedIsTheSumOfTheClock) {
  struct Case {
    const char* time;
    Num seed;
  } cases[] = {{"00:00:00", 0}, {"23:59:59", 141}, {"10:20:30", 60}, {"30:20:10", 60}};
  for (const auto& c : cases) {
    fixture.host.time = c.time;
    ResetSharedState();
    EXPECT_THROW(StartProgram("Tessaro", RecordState), ProgramEnd);
    EXPECT_EQ(g_seen.seed, c.seed) << c.time;
  }
}

TEST_F(StartUp, SameSeedSameDraws) {
  auto draws = [&](const char* time) {
    fixture.host.time = time;
    ResetSharedState();
    EXPECT_THROW(StartProgram("Corrimel", RecordState), ProgramEnd);
    std::vector<Num> v;
    for (int i = 0; i < 5; ++i) v.push_back(S_PaRnd());
    return v;
  };
  // Clocks with equal sums (1 + 2 + 3 both ways) give equal draws; sums 6 and 7 do not.
  EXPECT_EQ(draws("01:02:03"), draws("03:02:01"));
  EXPECT_NE(draws("01:02:03"), draws("01:02:04"));
}

// Run-time errors raised anywhere in a program end in the error screen with the line
// of the failing operation and the error's number.
int g_line = 0;
// g_line names the next line, so the failing statement must stay directly below it.
void BadIndex() { g_line = __LINE__ + 1;
  // T_A's upper bound is 80, so 81 is out of range.
  T_A(81) = 1; }
void DivideByZero() { g_line = __LINE__ + 1;
  X = Div(1, X); }
void ModZero() { g_line = __LINE__ + 1;
  X = Mod(5, 0.4f); }

TEST_F(StartUp, RunTimeErrorsEndInTheErrorScreen) {
  struct Case {
    void (*menu)();
    ErrorCode code;
  } cases[] = {{BadIndex, ErrorCode::kBadIndex},
               {DivideByZero, ErrorCode::kDivisionByZero},
               {ModZero, ErrorCode::kDivisionByZero}};
  for (const auto& c : cases) {
    fixture.host.calls.clear();
    fixture.host.keys = {"1", "\r"};  // keys typed on the error screen are never read
    ResetSharedState();
    EXPECT_THROW(StartProgram("Halvane", c.menu), KeysRanOut);
    auto texts = fixture.host.Of(testing_support::DrawCall::kText);
    ASSERT_EQ(texts.size(), 1u);
    // The one text expected: the failing line, a comma and the error number, then the message,
    // drawn in colour 4 at (288, 432) after a clear.
    const Str expected = S_PfSTR244(g_line) + "," + S_PfSTR244(static_cast<Num>(c.code)) +
                         ToCp932("エラーが発生しました。マウスで×をクリックして下さい。");
    EXPECT_EQ(texts[0].text, expected);
    EXPECT_EQ(texts[0].colour, 4);
    EXPECT_EQ(texts[0].points[0].x, 288);
    EXPECT_EQ(texts[0].points[0].y, 432);
    EXPECT_EQ(fixture.host.calls.front().kind, testing_support::DrawCall::kClear);
    // Both keys are still queued, so the error screen read none of them.
    EXPECT_EQ(fixture.host.keys.size(), 2u);
  }
}

}  // namespace

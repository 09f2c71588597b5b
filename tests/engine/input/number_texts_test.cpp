// Number texts without their blank.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;
using namespace eng::literals;

TEST(RemoveSpaces, DropsOnlyHalfWidthBlanks) {
  struct Case {
    Str in, out;
  } cases[] = {{"", ""},
               {" 12", "12"},
               {"-3", "-3"},
               {"   ", ""},
               {"１　２"_sj, "１　２"_sj},
               {" x ^2 ", "x^2"}};
  for (const auto& c : cases) {
    A_S = c.in;
    RemoveSpaces();
    EXPECT_EQ(A_S, c.out);
  }
}

TEST(NumbersToTexts, ConvertsEveryElement) {
  testing_support::EngineFixture f;
  T_A(1) = 3;
  T_A(2) = -12;
  T_A(80) = 7;
  F_A(40) = -1;
  T_S_A(0) = "keep";
  F_S_A(0) = "keep";
  NumbersToTexts();
  EXPECT_EQ(T_S_A(1), "3");
  EXPECT_EQ(T_S_A(2), "-12");
  EXPECT_EQ(T_S_A(3), "0");
  EXPECT_EQ(T_S_A(80), "7");
  EXPECT_EQ(F_S_A(40), "-1");
  EXPECT_EQ(T_S_A(0), "keep");
  EXPECT_EQ(F_S_A(0), "keep");
  EXPECT_EQ(A_S, F_S_A(40));
  EXPECT_EQ(I, 41);
}

}  // namespace

// Topic 1's introduction in-process: the pen width it hands on and the figure's point
// table in screen units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lessons/first-half/topic1.h"
#include "tests/support/recording_host.h"

namespace {

TEST(Topic1Intro, LeavesPenWidthFiveAndThePointTableInScreenUnits) {
  testing_support::EngineFixture fixture;
  fixture.host.Type(std::string(32, ' '));
  halvane::PerimeterRectanglesIntroStep();
  EXPECT_TRUE(fixture.host.keys.empty());
  EXPECT_EQ(fixture.host.key_waits.size(), 32u);
  EXPECT_EQ(eng::FE_S_GETDRAWWIDTH(), 5);

  // Rectangle 3 is (6-√2) m high and (6+√2) m wide on 40-unit cells from (760, 70).
  const double root_two = std::sqrt(2.0);
  struct Point {
    int k;
    double x, y;
  };
  const Point kPoints[] = {
      {1, 760, 70},   {3, 1040, 270}, {7, 1160, 390},
      {10, 760, 590}, {18, 1160, 70}, {14, 760, 590 - 40 * (7 + root_two)},
      {15, 760 + 40 * (6 + root_two), 590 - 40 * (7 + root_two)},
      {22, 880, 330}, {24, 880, 150},
  };
  for (const Point& p : kPoints) {
    EXPECT_NEAR(eng::X_A(p.k), p.x, 0.01) << "point " << p.k;
    EXPECT_NEAR(eng::Y_A(p.k), p.y, 0.01) << "point " << p.k;
  }
  // Each rectangle's perimeter is 24 m and its area the one its label names.
  const double areas[] = {35, 20, 32, 34};
  for (int r = 0; r < 4; ++r) {
    const double h = (eng::Y_A(4 * r + 2) - eng::Y_A(4 * r + 1)) / 40;
    const double w = (eng::X_A(4 * r + 3) - eng::X_A(4 * r + 2)) / 40;
    EXPECT_NEAR(2 * (h + w), 24, 1e-4) << "rectangle " << r;
    EXPECT_NEAR(h * w, areas[r], 1e-3) << "rectangle " << r;
  }
}

}  // namespace

// Directions of rays, the mid-direction between them and the angle as text.
#include "tests/engine/figures/figure_test_support.h"

namespace {

using namespace eng;
using namespace figures_test;

class AnglesTest : public FigureTest {
 protected:
  void Rays(Num ox, Num oy, Num ax, Num ay, Num bx, Num by) {
    ZX0 = ox, ZY0 = oy, ZX1 = ax, ZY1 = ay, ZX2 = bx, ZY2 = by;
  }
  // A point 100 units from O = (100, 100) in a direction given in degrees.
  static platform::Pt At(double degrees) {
    return {static_cast<float>(100 + 100 * std::cos(Radians(degrees))),
            static_cast<float>(100 - 100 * std::sin(Radians(degrees)))};
  }
};

TEST_F(AnglesTest, DirectionAndArcPositionOfEachAxisAndOfO) {
  const Num stored_pi = 3.14159f;
  struct Case {
    const char* where;
    Num ax, ay;
    Num direction, arc_position;
  } cases[] = {
      {"right", 200, 100, 0, 1},
      {"left", 0, 100, stored_pi, 0.5f},
      {"up", 100, 0, stored_pi / 2, 0.75f},
      {"down", 100, 200, 3 * stored_pi / 2, 0.25f},
      {"on O", 100, 100, stored_pi, 0.5f},
  };
  for (const Case& c : cases) {
    Rays(100, 100, c.ax, c.ay, 200, 100);
    ComputeRayAngles();
    EXPECT_NEAR(HH3, c.direction, 1e-5) << c.where;
    EXPECT_NEAR(HH1, c.arc_position, 1e-6) << c.where;
    // The second ray is always to the right: its direction is left in HHP.
    EXPECT_EQ(HHP, 0) << c.where;
    EXPECT_EQ(HH2, 1) << c.where;
  }
}

TEST_F(AnglesTest, MidDirectionFollowsTheCounterClockwiseSweep) {
  const Num stored_pi = 3.14159f;
  struct Case {
    const char* what;
    platform::Pt a, b;
    Num iti;
    Num mid;
    const char* degrees_text;
  } cases[] = {
      {"right to left: up", At(0), At(180), 0, stored_pi / 2, "180"},
      {"right to left, other side: down", At(0), At(180), -1, 3 * stored_pi / 2, "180"},
      {"up to right: three quarters", At(90), At(0), 0, stored_pi + stored_pi / 4, "270"},
      {"up to right, other side", At(90), At(0), -1, stored_pi / 4, "90"},
      {"across direction 0", At(350), At(10), 0, 2 * stored_pi, "20"},
      {"same direction", At(30), At(30), 0, Num(Radians(30)), "0"},
      {"half a right angle", At(0), At(22.5), 0, Num(Radians(11.25)), "22.5"},
      // Below one degree the text has no "0" before its point.
      {"half a degree", At(0), At(0.5), 0, Num(Radians(0.25)), ".5"},
  };
  for (const Case& c : cases) {
    Rays(100, 100, c.a.x, c.a.y, c.b.x, c.b.y);
    ITI = c.iti;
    ComputeRayAngles();
    EXPECT_NEAR(HH5, c.mid, 1e-4) << c.what;
    EXPECT_EQ(ITI, c.iti) << c.what;
    AngleDegreesText();
    EXPECT_EQ(KAKUDO_S, c.degrees_text) << c.what;
    EXPECT_EQ(A_S, c.degrees_text) << c.what;
    EXPECT_EQ(ITI, c.iti) << c.what;
  }
}

TEST_F(AnglesTest, VectorAngleUsesTheStoredPi) {
  ZX0 = 100, ZY0 = 100, ZX1 = 110, ZY1 = 90;
  ComputeVectorAngle();
  EXPECT_FLOAT_EQ(HHP, 3.14159f / 2 - std::atan(1.0f));
  // With 3.14159 for pi a 45-degree ray comes out a little short of 45.
  EXPECT_LT(HH, 45);
  EXPECT_GT(HH, 44.999);
}

TEST_F(AnglesTest, EveryRoutineStoresPi) {
  for (auto routine : {ComputeRayAngles, ComputeVectorAngle, AngleDegreesText}) {
    PI = 0;
    Rays(0, 0, 10, 10, 20, 0);
    routine();
    EXPECT_EQ(PI, 3.14159f);
  }
}

}  // namespace

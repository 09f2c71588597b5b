#pragma once
// What the figure tests share: a fixture over the recording host, label geometry,
// and the error a routine ends in.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "tests/support/recording_host.h"

namespace figures_test {

using testing_support::DrawCall;
using testing_support::TextEvent;

inline constexpr double kPi = 3.14159265358979;

class FigureTest : public ::testing::Test {
 protected:
  testing_support::EngineFixture fixture;
  testing_support::RecordingHost& host = fixture.host;

  std::vector<DrawCall> Lines() const { return host.Of(DrawCall::kLine); }
  std::vector<DrawCall> Circles() const { return host.Of(DrawCall::kCircle); }
  std::vector<DrawCall> Polylines() const { return host.Of(DrawCall::kPolygon); }
  // Texts that the formula drawer placed on the page (measuring draws far below it);
  // an empty text shows nothing.
  std::vector<TextEvent> PageTexts() const {
    std::vector<TextEvent> out;
    for (const auto& t : host.texts)
      if (t.y < 1700 && !t.text.empty()) out.push_back(t);
    return out;
  }
  // The one page text that reads `text`; fails the test when there is not exactly one.
  TextEvent TextReading(const eng::Str& text) const {
    TextEvent found{};
    int count = 0;
    for (const auto& t : PageTexts())
      if (t.text == text) found = t, ++count;
    EXPECT_EQ(count, 1) << "text " << text;
    return found;
  }
  // Texts the platform drew directly (the plane and its numbers).
  std::vector<DrawCall> DrawnTexts() const { return host.Of(DrawCall::kText); }
};

// The width the formula drawer gives a text, measured without disturbing X, Y, A$.
inline eng::Num LabelWidth(const eng::Str& text) {
  eng::Str saved = eng::A_S;
  eng::A_S = text;
  eng::MeasureMathText();
  eng::A_S = saved;
  return eng::LLT;
}

// Where a label box w wide and 2h high starts when it is pushed from (ox, oy) in
// direction t (radians) so that its near side stands d away.
inline platform::Pt LabelCorner(double ox, double oy, double t, double d, double w, double h = 22) {
  return {static_cast<float>(ox + d * std::cos(t) + w * (std::cos(t) - 1) / 2),
          static_cast<float>(oy - d * std::sin(t) - h * (1 + std::sin(t)))};
}

// The error code a call ends in; 0 when it returns.
inline int ErrorCodeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const eng::RuntimeError& e) {
    return e.code;
  }
  return 0;
}

template <class P>
::testing::AssertionResult IsAt(const P& p, double x, double y, double tol) {
  if (std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") is not within " << tol
                                       << " of (" << x << ", " << y << ")";
}

inline double Radians(double degrees) { return degrees * kPi / 180; }

}  // namespace figures_test

// Whether a point (anything with x and y) lies within `tol` of (x, y) on both axes.
#define EXPECT_AT(point, ex, ey, tol) EXPECT_TRUE(::figures_test::IsAt((point), (ex), (ey), (tol)))

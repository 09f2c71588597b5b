// Topic 4's area figure and its animations, called in-process on a recording host: the
// figure's points for the origin 704, the boxes each stage draws, the key waits, the
// one-shot ATAI, and the step's layout left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "lessons/first-half/topic4.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;
using namespace eng::literals;
using testing_support::DrawCall;
using testing_support::EngineFixture;

struct Rect {
  float x1, y1, x2, y2;
  int fill;
};

bool operator==(const Rect& a, const Rect& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.fill == b.fill;
}

std::ostream& operator<<(std::ostream& o, const Rect& r) {
  return o << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ") fill " << r.fill;
}

class AreaFigure : public ::testing::Test {
 protected:
  void SetUp() override {
    T_S_A(8) = "6";
    X_A(31) = 704;
    // What the step was doing around the figure, which the figure must leave alone.
    XI1 = 88;
    YI1 = 170;
    XI2 = 321;
    XJ1 = 11;
    YJ1 = 22;
    Y_A(1) = 190;
  }
  // The filled boxes drawn since `from` above the prompt bar, as rectangles.
  std::vector<Rect> FilledBoxes(std::size_t from = 0) const {
    std::vector<Rect> out;
    for (std::size_t i = from; i < fx.host.calls.size(); ++i) {
      const DrawCall& c = fx.host.calls[i];
      if (c.kind == DrawCall::kBox && c.filled && c.points[0].y < 639)
        out.push_back({c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y, c.fill});
    }
    return out;
  }
  void QueueKeys(int n) {
    for (int i = 0; i < n; ++i) fx.host.keys.push_back(" ");
  }
  void ExpectLayoutKept() {
    EXPECT_EQ(XI1, 88);
    EXPECT_EQ(YI1, 170);
    EXPECT_EQ(XI2, 321);
    EXPECT_EQ(XJ1, 11);
    EXPECT_EQ(YJ1, 22);
    EXPECT_EQ(Y_A(1), 190);
  }
  bool Drew(const Rect& r, std::size_t from = 0) const {
    for (const Rect& b : FilledBoxes(from))
      if (b == r) return true;
    return false;
  }

  EngineFixture fx;
};

TEST_F(AreaFigure, PointsAndPiecesForTheOrigin704) {
  ATAI = 1;
  halvane::DrawSquareAreaFigure();
  const float xs[] = {704, 824, 904, 984, 1044, 1071, 1151, 1231};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(X_A(31 + i), xs[i]) << "X(" << 31 + i << ")";
  const float ys[] = {100, 220, 300, 340, 460};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Y_A(31 + i), ys[i]) << "Y(" << 31 + i << ")";

  const std::vector<Rect> expected = {
      {616, 0, 1936, 1800, 15},   // the erase, right of the drill's texts
      {824, 100, 984, 220, 13},   // 2ax
      {704, 100, 824, 220, 11},   // x^2
      {704, 340, 824, 460, 11},   // the target: x^2 part
      {704, 460, 824, 540, 15},   // lower strip
      {824, 340, 904, 460, 15},   // right strip
      {824, 460, 904, 540, 15},   // corner
      {984, 100, 1044, 220, 7},   // a^2
  };
  EXPECT_EQ(FilledBoxes(), expected);
  EXPECT_EQ(ATAI, 0);
  ExpectLayoutKept();
}

// A dotted brace a figure should draw: its dots, the edge it stands on and its apex.
struct ExpectedBrace {
  const char* label;
  int dots;
  float x0, y0, x1, y1;  // the edge
  float apex_x, apex_y;  // the dot 16 off the edge's middle
};

// The dots drawn since `from`, cut into the braces in the order given: each brace has
// its number of dots, all on the apex's side of its edge and at most 16 off it, and
// one dot at the apex.
void ExpectBraces(const std::vector<DrawCall>& calls, std::size_t from, const std::vector<ExpectedBrace>& braces) {
  std::vector<platform::Pt> dots;
  for (std::size_t i = from; i < calls.size(); ++i)
    if (calls[i].kind == DrawCall::kCircle && calls[i].filled && calls[i].radius == 0.5f)
      dots.push_back(calls[i].points[0]);
  std::size_t total = 0;
  for (const ExpectedBrace& b : braces) total += static_cast<std::size_t>(b.dots);
  ASSERT_EQ(dots.size(), total);
  std::size_t next = 0;
  for (const ExpectedBrace& b : braces) {
    SCOPED_TRACE(b.label);
    const float mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
    const float nx = (b.apex_x - mx) / 16, ny = (b.apex_y - my) / 16;  // toward the apex
    float nearest = 1e9f;
    for (int k = 0; k < b.dots; ++k, ++next) {
      const platform::Pt d = dots[next];
      const float off = (d.x - b.x0) * nx + (d.y - b.y0) * ny;
      EXPECT_GE(off, -0.01f) << "(" << d.x << "," << d.y << ")";
      EXPECT_LE(off, 16.01f) << "(" << d.x << "," << d.y << ")";
      nearest = std::min(nearest, std::hypot(d.x - b.apex_x, d.y - b.apex_y));
    }
    // With a dot every 7 degrees the nearest one stands 1 degree from the middle.
    EXPECT_LT(nearest, 1.5f);
  }
}

TEST_F(AreaFigure, BracesOfTheTopRowOutsideAndOfTheTargetInside) {
  ATAI = 0;
  halvane::DrawSquareAreaFigure();
  ExpectBraces(fx.host.calls, 0,
               {
                   {"x, left of the square", 26, 704, 100, 704, 220, 688, 160},
                   {"x, above the square", 31, 704, 100, 824, 100, 764, 84},
                   {"2a, above the rectangle", 31, 824, 100, 984, 100, 904, 84},
                   {"x, inside the target's left edge", 26, 704, 340, 704, 460, 720, 400},
                   {"x, inside the target's top edge", 31, 704, 340, 824, 340, 764, 356},
                   {"①, inside the right strip's top", 23, 824, 340, 904, 340, 864, 356},
                   {"①, inside the lower strip's left", 23, 704, 460, 704, 540, 720, 500},
               });
}

TEST_F(AreaFigure, TheAnimationsMarkBothHalvesWithBraces) {
  using Animation = void (*)();
  const Animation animations[] = {halvane::AnimateSquareCompletion, halvane::AnimateSquareCompletionBothSides};
  const int keys[] = {4, 8};
  for (int i = 0; i < 2; ++i) {
    ATAI = 0;
    halvane::DrawSquareAreaFigure();
    const std::size_t from = fx.host.calls.size();
    QueueKeys(keys[i]);
    T_S = "14";
    animations[i]();
    ExpectBraces(fx.host.calls, from,
                 {
                     {"①, left of the moved half", 21, 704, 220, 704, 300, 688, 260},
                     {"①, inside the left half's top", 21, 824, 100, 904, 100, 864, 116},
                 });
  }
}

TEST_F(AreaFigure, WithoutTheSquarePieceAtaiStaysZero) {
  ATAI = 0;
  halvane::DrawSquareAreaFigure();
  EXPECT_FALSE(Drew({984, 100, 1044, 220, 7}));
  EXPECT_EQ(ATAI, 0);
}

TEST_F(AreaFigure, LabelsOfTheRectangleAndItsBrace) {
  T_S_A(8) = "16";
  ATAI = 0;
  halvane::DrawSquareAreaFigure();
  bool rectangle = false, brace = false;
  for (const auto& t : fx.host.texts) {
    if (t.text == "16x" && t.colour == 0 && t.x >= 824 && t.x < 984 && t.y >= 100 && t.y < 220) rectangle = true;
    // Above the brace's middle (904, 84), starting left of it.
    if (t.text == "16" && t.colour == 3 && t.y < 84 && t.x > 824 && t.x < 904) brace = true;
  }
  EXPECT_TRUE(rectangle);
  EXPECT_TRUE(brace);
}

// The borders take the pen width the earlier steps left in force.
TEST_F(AreaFigure, BordersUseThePenWidthInForce) {
  FE_S_SETDRAWWIDTH(5);
  ATAI = 1;
  halvane::DrawSquareAreaFigure();
  for (const DrawCall& c : fx.host.calls) {
    if (c.kind == DrawCall::kBox && c.fill != 15) {
      EXPECT_EQ(c.width, 5);
    }
  }
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 5);
}

TEST_F(AreaFigure, EquationBeside) {
  ATAI = 0;
  halvane::DrawSquareAreaFigure();
  const std::size_t from = fx.host.calls.size();
  T_S = "14";
  halvane::DrawFigureEquation();
  EXPECT_TRUE(Drew({1071, 100, 1151, 220, 15}, from));
  bool equals = false, value = false;
  for (const auto& t : fx.host.texts) {
    if (t.text == "=" && t.x == 1044 && t.y == 140 && t.colour == 5) equals = true;
    if (t.text == "14" && t.colour == 0 && t.x >= 1071 && t.x < 1151) value = true;
  }
  EXPECT_TRUE(equals);
  EXPECT_TRUE(value);
  ExpectLayoutKept();
}

TEST_F(AreaFigure, CompletionTakesFourKeysAndEmptiesTheSquarePiece) {
  ATAI = 1;
  halvane::DrawSquareAreaFigure();
  const std::size_t from = fx.host.calls.size();
  QueueKeys(4);
  ATAI = 1;
  halvane::AnimateSquareCompletion();
  EXPECT_EQ(fx.host.key_waits.size(), 4u);
  EXPECT_EQ(ATAI, 0);
  const std::vector<Rect> expected = {
      {904, 100, 984, 220, 15},  // the right half emptied
      {824, 100, 904, 220, 13},  // the left half without the label
      {704, 220, 824, 300, 13},  // the half moved under x^2
      {984, 100, 1044, 220, 15},  // the a^2 piece emptied
      {824, 220, 904, 300, 7},   // the corner filled
  };
  EXPECT_EQ(FilledBoxes(from), expected);
  ExpectLayoutKept();
}

TEST_F(AreaFigure, CompletionWithoutTheSquarePieceStillWaitsFourTimes) {
  ATAI = 0;
  halvane::DrawSquareAreaFigure();
  const std::size_t from = fx.host.calls.size();
  QueueKeys(4);
  halvane::AnimateSquareCompletion();
  EXPECT_EQ(fx.host.key_waits.size(), 4u);
  EXPECT_FALSE(Drew({984, 100, 1044, 220, 15}, from));
  EXPECT_EQ(ATAI, 0);
}

TEST_F(AreaFigure, BothSidesTakesEightKeysAndEndsWithTheNewValue) {
  ATAI = 0;
  halvane::DrawSquareAreaFigure();
  T_S = "5";
  halvane::DrawFigureEquation();
  const std::size_t from = fx.host.calls.size();
  QueueKeys(8);
  T_S = "14";
  halvane::AnimateSquareCompletionBothSides();
  EXPECT_EQ(fx.host.key_waits.size(), 8u);
  EXPECT_EQ(ATAI, 0);
  const std::vector<Rect> expected = {
      {904, 100, 984, 220, 15},   {824, 100, 904, 220, 13}, {704, 220, 824, 300, 13},
      {824, 220, 904, 300, 15},   // the corner marked
      {984, 100, 1044, 220, 7},   // a^2 on the left
      {1151, 100, 1211, 220, 7},  // and on the right
      {984, 100, 1044, 220, 15},  // the left one taken
      {824, 220, 904, 300, 7},    // into the corner
  };
  EXPECT_EQ(FilledBoxes(from), expected);
  ASSERT_FALSE(fx.host.texts.empty());
  const auto& last = fx.host.texts.back();
  EXPECT_EQ(last.text, "14");
  EXPECT_EQ(last.x, 1111);
  EXPECT_EQ(last.y, 230);
  EXPECT_EQ(last.colour, 5);
  ExpectLayoutKept();
}

}  // namespace

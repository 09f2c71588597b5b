// The canvas's record of what changed, tile by tile: whatever was marked comes back in
// the rectangles taken (a sample left out would never reach the screen), nothing comes
// back from tiles that were not marked, and taking some rows of tiles leaves the others.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/canvas/canvas.h"

namespace {

using platform::kCanvasHeight;
using platform::kCanvasWidth;
using platform::Rect;
using Tiles = platform::Tiles;

bool Inside(int x, int y, const Rect& r) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; }

// Random marks, from a few samples to most of the page, some over the same tiles.
std::vector<Rect> RandomMarks(std::mt19937& rng) {
  std::uniform_int_distribution<int> count(1, 8), size(1, 400), x(0, kCanvasWidth - 1), y(0, kCanvasHeight - 1);
  std::vector<Rect> marks;
  for (int n = count(rng); n > 0; --n) {
    const int x0 = x(rng), y0 = y(rng);
    marks.push_back({x0, y0, std::min(x0 + size(rng), kCanvasWidth), std::min(y0 + size(rng) / 4 + 1, kCanvasHeight)});
  }
  return marks;
}

// Every marked sample (looked at on a grid and at the marks' corners) lies in a
// rectangle taken, and every rectangle lies in tiles that were marked.
void ExpectTaken(const std::vector<Rect>& marks, const std::vector<Rect>& taken) {
  std::vector<bool> tile_marked(Tiles::kRows * Tiles::kColumns);
  for (const Rect& m : marks)
    for (int ty = m.y0 / Tiles::kSize; ty * Tiles::kSize < m.y1; ++ty)
      for (int tx = m.x0 / Tiles::kSize; tx * Tiles::kSize < m.x1; ++tx) tile_marked[ty * Tiles::kColumns + tx] = true;
  auto covered = [&](int x, int y) {
    for (const Rect& r : taken)
      if (Inside(x, y, r)) return true;
    return false;
  };
  for (const Rect& m : marks) {
    for (int y = m.y0; y < m.y1; y += 7)
      for (int x = m.x0; x < m.x1; x += 7) ASSERT_TRUE(covered(x, y)) << "(" << x << ", " << y << ") left out";
    for (auto [x, y] : {std::pair{m.x0, m.y0}, {m.x1 - 1, m.y0}, {m.x0, m.y1 - 1}, {m.x1 - 1, m.y1 - 1}})
      ASSERT_TRUE(covered(x, y)) << "corner (" << x << ", " << y << ") left out";
  }
  for (const Rect& r : taken) {
    ASSERT_FALSE(r.empty());
    ASSERT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= kCanvasWidth && r.y1 <= kCanvasHeight);
    for (int ty = r.y0 / Tiles::kSize; ty * Tiles::kSize < r.y1; ++ty)
      for (int tx = r.x0 / Tiles::kSize; tx * Tiles::kSize < r.x1; ++tx)
        ASSERT_TRUE(tile_marked[ty * Tiles::kColumns + tx]) << "tile (" << tx << ", " << ty << ") was not marked";
  }
}

TEST(CanvasTiles, WhatWasMarkedIsTakenAndNothingElse) {
  std::mt19937 rng(7);
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    auto tiles = std::make_unique<Tiles>();
    const std::vector<Rect> marks = RandomMarks(rng);
    for (const Rect& m : marks) tiles->Mark(m);
    ExpectTaken(marks, tiles->Take());
    EXPECT_TRUE(tiles->empty());
    EXPECT_TRUE(tiles->Take().empty());
  }
}

// Rows taken apart (as a clear's set-back takes the rows a glyph is written in) give
// what those rows held; the rows left keep their marks, however wide the rows taken
// had been marked before.
TEST(CanvasTiles, TakingSomeRowsLeavesTheOthers) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> row(0, Tiles::kRows - 1);
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    auto tiles = std::make_unique<Tiles>();
    std::vector<Rect> marks = RandomMarks(rng);
    for (const Rect& m : marks) tiles->Mark(m);
    // Marks taken once and marked again narrower must not come back as wide.
    if (trial % 3 == 0) {
      tiles->Take();
      marks = {{100, 100, 110, 110}};
      tiles->Mark(marks[0]);
    }
    const int ty0 = row(rng), ty1 = std::min(ty0 + 1 + row(rng) / 8, Tiles::kRows);
    std::vector<Rect> in_rows, others;
    for (const Rect& m : marks) {
      const Rect top{m.x0, m.y0, m.x1, std::min(m.y1, ty0 * Tiles::kSize)};
      const Rect mid{m.x0, std::max(m.y0, ty0 * Tiles::kSize), m.x1, std::min(m.y1, ty1 * Tiles::kSize)};
      const Rect low{m.x0, std::max(m.y0, ty1 * Tiles::kSize), m.x1, m.y1};
      if (!mid.empty()) in_rows.push_back(mid);
      for (const Rect& r : {top, low})
        if (!r.empty()) others.push_back(r);
    }
    ExpectTaken(in_rows, tiles->TakeRows(ty0, ty1));
    EXPECT_FALSE(tiles->AnyInRows(ty0, ty1));
    EXPECT_EQ(tiles->empty(), others.empty());
    ExpectTaken(others, tiles->Take());
  }
}

}  // namespace

#pragma once
// The canvas's geometry (the logical area, its samples, rectangles of them) and the
// tiles by which the canvas marks what changed.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int kLogicalWidth = 1350;
inline constexpr int kLogicalHeight = 720;

// Samples per logical unit, each way. 3 was chosen over 2 and 4:
// - a window of 1920x1080 shows a logical unit as 1.42 pixels and a 4K screen as
//   2.84; at 3 every display up to 4K gets at least one sample per pixel (2 would
//   stretch samples on 4K screens and leave edges stair-stepped), and the headless
//   1350x720 picture gets 9 samples a pixel, 10 levels of edge coverage;
// - 4 (5400x2880, 15.6 MB) shows no gain below 4K and costs more for every page
//   that changes all over. Measured (CPU time of BM_HeadlessFullPage, a cleared page
//   with a panel, 20 lines and 60 glyphs, and of BM_DrawFormulaPageAndPresent, 30
//   formula lines, each drawn and filtered to 1350x720): 2: 1.3 and 1.8 ms,
//   3: 2.7 and 3.0 ms, 4: 4.5 and 4.2 ms. 3 keeps both within their 5 ms.
inline constexpr int kSamples = 3;
inline constexpr int kCanvasWidth = kLogicalWidth * kSamples;
inline constexpr int kCanvasHeight = kLogicalHeight * kSamples;

// A rectangle of samples (or of output pixels), half-open.
struct Rect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  // The smallest rectangle holding this one and `o`.
  Rect Union(const Rect& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
};

// Samples are marked as changed tile by tile: a page of formula lines stays a set of
// small pieces (its lines' ink) instead of merging into the page's bounding box, so
// a clear and the filter touch only what was drawn. Tiles of 48 x 48 samples (16
// logical units) keep the pieces few; each tile keeps the box of what was marked in
// it, so a line of text 16 units tall costs its own rows, not those of the two or
// three rows of tiles it crosses.
class Tiles {
 public:
  static constexpr int kSize = 48;
  static constexpr int kColumns = (kCanvasWidth + kSize - 1) / kSize;
  static constexpr int kRows = (kCanvasHeight + kSize - 1) / kSize;
  void Mark(const Rect& samples);
  void MarkAll() { Mark({0, 0, kColumns * kSize, kRows * kSize}); }
  bool empty() const { return count_ == 0; }
  // The marked samples as rectangles (each run of marked tiles along a row of tiles,
  // joined with the same run of the rows below, each as the box of what was marked in
  // its tiles), clipped to the canvas; the marks are taken.
  std::vector<Rect> Take();
  // The same for the rows of tiles [ty0, ty1) alone.
  std::vector<Rect> TakeRows(int ty0, int ty1);
  // Whether any tile of the rows [ty0, ty1) is marked.
  bool AnyInRows(int ty0, int ty1) const;
  // Whether sample (x, y) of the canvas lies in the box marked in its tile.
  bool Covers(int x, int y) const {
    const Box& box = marked_[y / kSize][x / kSize];
    const int dx = x % kSize, dy = y % kSize;
    return dx >= box.x0 && dx < box.x1 && dy >= box.y0 && dy < box.y1;
  }
  // The marks of the tiles lying wholly inside `samples` are dropped.
  void DropInside(const Rect& samples);
  // Calls f(tx, ty) for every tile lying wholly inside `samples` (tiles at the
  // canvas's right and bottom edges end with it).
  template <typename F>
  static void ForEachInside(const Rect& samples, F f) {
    for (int ty = std::max((samples.y0 + kSize - 1) / kSize, 0); ty < kRows; ++ty) {
      if (std::min((ty + 1) * kSize, kCanvasHeight) > samples.y1) break;
      for (int tx = std::max((samples.x0 + kSize - 1) / kSize, 0); tx < kColumns; ++tx) {
        if (std::min((tx + 1) * kSize, kCanvasWidth) > samples.x1) break;
        f(tx, ty);
      }
    }
  }

 private:
  // What was marked in one tile, relative to its corner (x1 == 0: nothing).
  struct Box {
    std::uint8_t x0 = kSize, y0 = kSize, x1 = 0, y1 = 0;
  };
  static_assert(kSize <= 255);
  Box marked_[kRows][kColumns] = {};
  int count_ = 0;
  int row_count_[kRows] = {};  // the marked tiles of each row
};

}  // namespace platform

/*
 * Tiles keeps, per tile of the sample grid, the bounding box of everything marked in it, in
 * tile-relative bytes, with a count of marked tiles overall and per row of tiles. A box with x1 ==
 * 0 is an unmarked tile. Mark widens boxes, DropInside clears them, and TakeRows turns a band of
 * rows into rectangles and empties those rows. In TakeRows, runs of adjacent marked tiles become
 * rectangles, and a run whose columns match a run in the row above extends that rectangle
 * downward.
 */
#include "platform/canvas/tiles.h"

namespace platform {

void Tiles::Mark(const Rect& samples) {
  if (samples.empty()) return;
  // Ends round up, so a tile the rectangle only partly covers is marked too. With a tile size of
  // 48, x0 = 50 and x1 = 100 give tiles 1 and 2: tile 1 gets x 2..48 and tile 2 gets x 0..4.
  const int tx1 = std::min((samples.x1 + kSize - 1) / kSize, kColumns);
  const int ty1 = std::min((samples.y1 + kSize - 1) / kSize, kRows);
  const int tx0 = samples.x0 / kSize;
  if (tx0 >= tx1) return;
  for (int ty = samples.y0 / kSize; ty < ty1; ++ty) {
    const int top = ty * kSize;
    // Clamping to 0..kSize keeps the tile-relative edges inside one byte.
    const auto y0 = static_cast<std::uint8_t>(std::max(samples.y0 - top, 0));
    const auto y1 = static_cast<std::uint8_t>(std::min(samples.y1 - top, kSize));
    for (int tx = tx0; tx < tx1; ++tx) {
      const int left = tx * kSize;
      Box& box = marked_[ty][tx];
      // Only a tile's first mark is counted, so the counts stay equal to the number of non-empty
      // boxes.
      if (box.x1 == 0) {
        ++count_;
        ++row_count_[ty];
      }
      box.x0 = std::min(box.x0, static_cast<std::uint8_t>(std::max(samples.x0 - left, 0)));
      box.x1 = std::max(box.x1, static_cast<std::uint8_t>(std::min(samples.x1 - left, kSize)));
      box.y0 = std::min(box.y0, y0);
      box.y1 = std::max(box.y1, y1);
    }
  }
}

std::vector<Rect> Tiles::Take() { return TakeRows(0, kRows); }

std::vector<Rect> Tiles::TakeRows(int ty0, int ty1) {
  std::vector<Rect> rects;
  ty0 = std::max(ty0, 0);
  ty1 = std::min(ty1, kRows);
  if (count_ == 0 || ty0 >= ty1) return rects;
  // The rectangles reaching down to the row above and to this one, with the columns of
  // tiles each was made of.
  struct Open {
    std::size_t rect;
    int tx0, tx1;
  };
  std::vector<Open> above, here;
  for (int ty = ty0; ty < ty1; ++ty) {
    const int top = ty * kSize;
    here.clear();
    // A row with no marks breaks every vertical chain, so runs below it start new rectangles.
    if (row_count_[ty] == 0) {
      above.clear();
      continue;
    }
    // This row's marks are all taken here, so its counts go at once.
    count_ -= row_count_[ty];
    row_count_[ty] = 0;
    const int last = kColumns;
    for (int tx = 0; tx < last;) {
      if (marked_[ty][tx].x1 == 0) {
        ++tx;
        continue;
      }
      int end = tx;
      int y0 = kSize, y1 = 0;
      // The run's vertical extent is the union of its tiles' boxes.
      for (; end < last && marked_[ty][end].x1 != 0; ++end) {
        y0 = std::min(y0, static_cast<int>(marked_[ty][end].y0));
        y1 = std::max(y1, static_cast<int>(marked_[ty][end].y1));
      }
      // The first tile holds the leftmost marks, the last the rightmost.
      const Rect run{tx * kSize + marked_[ty][tx].x0, top + y0,
                     std::min((end - 1) * kSize + marked_[ty][end - 1].x1, kCanvasWidth),
                     std::min(top + y1, kCanvasHeight)};
      std::fill(&marked_[ty][tx], &marked_[ty][end], Box{});
      // Only a run with exactly the same columns joins the rectangle above. Otherwise the union
      // would cover unmarked tiles.
      auto same = std::find_if(above.begin(), above.end(),
                               [&](const Open& o) { return o.tx0 == tx && o.tx1 == end; });
      if (same != above.end()) {
        rects[same->rect] = rects[same->rect].Union(run);
        here.push_back(*same);
      } else {
        here.push_back({rects.size(), tx, end});
        rects.push_back(run);
      }
      tx = end;
    }
    above.swap(here);
  }
  return rects;
}

bool Tiles::AnyInRows(int ty0, int ty1) const {
  // With no marks anywhere, the rows need not be scanned.
  if (count_ == 0) return false;
  for (int ty = std::max(ty0, 0); ty < std::min(ty1, kRows); ++ty)
    if (row_count_[ty] != 0) return true;
  return false;
}

void Tiles::DropInside(const Rect& samples) {
  if (count_ == 0) return;
  ForEachInside(samples, [&](int tx, int ty) {
    // An empty tile is skipped so that it is not uncounted twice.
    if (marked_[ty][tx].x1 == 0) return;
    marked_[ty][tx] = Box{};
    --count_;
    --row_count_[ty];
  });
}

}  // namespace platform

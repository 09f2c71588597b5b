#pragma once
// The canvas's samples as they were when last shown, four bits each (the low bits of
// the stored value name the colour): a page turn redraws its panel, its frame and its
// unchanged lines sample for sample, and comparing them with what was shown finds the
// few places that really changed without filtering the rest again. Half the canvas's
// size: 4.4 MB beside its 8.7 MB.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/zeroed_buffer.h"

namespace platform {

class ShownSamples {
 public:
  // Whether it holds the samples last shown (not before the first Keep).
  bool valid() const { return !packed_.empty(); }
  // Forgets them: the next comparison needs a Keep first.
  void Forget() {
    packed_ = ZeroedBuffer();
    left_.clear();
    left_next_ = 0;
  }
  // Keeps the whole canvas as shown.
  void Keep(Canvas& canvas);
  // Compares the samples of `candidates` (sample rectangles, possibly overlapping: every
  // sample that may have changed since the last call lies in one of them) with those
  // kept, keeps the new ones, and returns rectangles that hold every sample that
  // differed. Needs valid().
  // Once what differs makes up half the canvas or more (a turn from a panel page to the
  // white page), the whole picture is filtered and sent anyway: the rest of the new
  // samples are left to keep without comparing them and the whole canvas is returned.
  // What is left is kept by KeepLeft, which must run before the canvas changes.
  std::vector<Rect> CompareAndKeep(Canvas& canvas, const std::vector<Rect>& candidates);
  // Keeps the samples CompareAndKeep left to keep in the rows before `rows_end`: the
  // filter keeps them band by band as it renders the whole picture, while the rows it
  // just read are in the cache, then the rest.
  void KeepLeft(Canvas& canvas, int rows_end = kCanvasHeight);

  // Samples compared together: a differing sample marks its whole block of the row.
  // Three blocks make one of the canvas's tiles.
  static constexpr int kBlock = 16;
  static_assert(Tiles::kSize % kBlock == 0);
  static constexpr int kBlocksPerRow = (kCanvasWidth + kBlock - 1) / kBlock;
  static constexpr int kRowBytes = kBlocksPerRow * kBlock / 2;

 private:
  ZeroedBuffer packed_;  // row y's block b at y * kRowBytes + b * kBlock / 2
  // Per tile, the one value all its kept samples hold, where known (else 0): a tile
  // the canvas knows to hold that value still needs no comparing.
  std::uint8_t uniform_[Tiles::kRows][Tiles::kColumns] = {};
  // Per tile, whether its packed samples were left unwritten: they are all uniform_'s
  // value, and are written out only when the tile is next compared (a turn to the white
  // page does not write 4 MB of kept samples that the next turn may never read).
  bool unwritten_[Tiles::kRows][Tiles::kColumns] = {};
  // Writes out an unwritten tile's packed samples.
  void WriteOut(int tx, int ty);
  // CompareAndKeep's working sets, empty between calls (kept: they are 15 KB each).
  Tiles look_, differing_;
  std::vector<Rect> found_;  // per tile compared, what differed in it
  std::vector<std::pair<int, int>> spans_;  // the blocks of a piece to compare
  // The blocks of a piece's tile known to differ wholly, and their new packed byte.
  struct Known {
    int from, to;
    std::uint8_t packed;
  };
  std::vector<Known> known_;
  // The samples left to keep: rows [y0, y1) of blocks [from, to), in the order of
  // their first rows; those before left_next_ are kept.
  struct Left {
    int y0, y1, from, to;
  };
  std::vector<Left> left_;
  std::size_t left_next_ = 0;
};

}  // namespace platform

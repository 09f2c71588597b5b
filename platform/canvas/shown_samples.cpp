#include "platform/canvas/shown_samples.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>  // every x86-64 has it
#endif


namespace platform {

namespace {

constexpr int kPacked = ShownSamples::kBlock / 2;  // bytes of one packed block

// The n samples at `s` (n <= kBlock) packed two to a byte, the first in the low bits;
// missing samples at a row's end pack as 0.
void PackTail(const std::uint8_t* s, int n, std::uint8_t* out) {
  std::memset(out, 0, kPacked);
  for (int i = 0; i < n; ++i) out[i / 2] |= static_cast<std::uint8_t>((s[i] & 0xF) << (4 * (i % 2)));
}

// A whole block of kBlock samples packed, the same bytes as PackTail gives, as one
// word (the first byte lowest).
std::uint64_t PackBlock(const std::uint8_t* s) {
#if defined(__SSE2__)
  // Per 16-bit lane, low byte a and high byte b (both 0..15 once masked):
  // lane | lane >> 4 holds a | b << 4 in its low byte.
  __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), _mm_set1_epi8(0x0F));
  v = _mm_and_si128(_mm_or_si128(v, _mm_srli_epi16(v, 4)), _mm_set1_epi16(0x00FF));
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(v, v)));
#else
  std::uint8_t packed[kPacked];
  PackTail(s, ShownSamples::kBlock, packed);
  std::uint64_t word;
  std::memcpy(&word, packed, sizeof word);
  return word;
#endif
}

static_assert(ShownSamples::kBlock == 16 && kPacked == 8, "PackBlock packs one 16-byte load into a word");

constexpr int kWholeBlocks = kCanvasWidth / ShownSamples::kBlock;  // blocks lying wholly inside a row

// Block b of a canvas row packed, the block holding the row's end as PackTail packs it.
std::uint64_t PackAt(const std::uint8_t* row, int b) {
  if (b < kWholeBlocks) return PackBlock(row + b * ShownSamples::kBlock);
  std::uint8_t tail[kPacked];
  PackTail(row + b * ShownSamples::kBlock, kCanvasWidth - b * ShownSamples::kBlock, tail);
  std::uint64_t packed;
  std::memcpy(&packed, tail, sizeof packed);
  return packed;
}

// Blocks [from, to) of a canvas row packed into `shown`, the row's packed blocks: the
// whole blocks without asking each whether it holds the row's end (a whole picture's
// keeping packs 4 MB), then that block, if it is among them.
void PackBlocks(const std::uint8_t* row, int from, int to, std::uint8_t* shown) {
  const int whole_end = std::min(to, kWholeBlocks);
  for (int b = from; b < whole_end; ++b) {
    const std::uint64_t packed = PackBlock(row + b * ShownSamples::kBlock);
    std::memcpy(shown + b * kPacked, &packed, sizeof packed);
  }
  for (int b = std::max(from, whole_end); b < to; ++b) {
    const std::uint64_t packed = PackAt(row, b);
    std::memcpy(shown + b * kPacked, &packed, sizeof packed);
  }
}

}  // namespace

void ShownSamples::Keep(Canvas& canvas) {
  left_.clear();
  left_next_ = 0;
  if (packed_.empty()) packed_ = ZeroedBuffer(static_cast<std::size_t>(kRowBytes) * kCanvasHeight);
  for (int y = 0; y < kCanvasHeight; ++y)
    PackBlocks(canvas.Row(y), 0, kBlocksPerRow, packed_.data() + static_cast<std::ptrdiff_t>(y) * kRowBytes);
  for (int ty = 0; ty < Tiles::kRows; ++ty)
    for (int tx = 0; tx < Tiles::kColumns; ++tx) {
      uniform_[ty][tx] = canvas.UniformValue(tx, ty);
      unwritten_[ty][tx] = false;
    }
}

namespace {

constexpr int kTile = Tiles::kSize;
constexpr int kTileBlocks = kTile / ShownSamples::kBlock;

// The canvas's rows and blocks of tile (tx, ty): rows [y0, y1), blocks [b0, b1).
struct TileSpan {
  int y0, y1, b0, b1;
};
TileSpan SpanOf(int tx, int ty) {
  return {ty * kTile, std::min((ty + 1) * kTile, kCanvasHeight), tx * kTileBlocks,
          std::min((tx + 1) * kTileBlocks, ShownSamples::kBlocksPerRow)};
}

}  // namespace

void ShownSamples::WriteOut(int tx, int ty) {
  unwritten_[ty][tx] = false;
  const TileSpan t = SpanOf(tx, ty);
  // One row of the tile packed, every row alike (the block holding the row's end packs
  // its missing samples as 0, as PackTail does).
  std::uint8_t samples[kTile];
  std::memset(samples, uniform_[ty][tx], sizeof samples);
  std::uint8_t packed[kTileBlocks * kPacked];
  for (int b = t.b0; b < t.b1; ++b)
    PackTail(samples, std::min(kBlock, kCanvasWidth - b * kBlock), packed + (b - t.b0) * kPacked);
  for (int y = t.y0; y < t.y1; ++y)
    std::memcpy(packed_.data() + static_cast<std::ptrdiff_t>(y) * kRowBytes + t.b0 * kPacked, packed,
                static_cast<std::size_t>((t.b1 - t.b0) * kPacked));
}

std::vector<Rect> ShownSamples::CompareAndKeep(Canvas& canvas, const std::vector<Rect>& candidates) {
  // The candidates without overlaps (tile by tile), so that no sample is compared twice.
  for (const Rect& r : candidates) look_.Mark(r);
  // What differs: the tiles kept as one value that now hold another or ink (the latter
  // differ in part only, but a panel written over as a whole is so seen at once), and
  // what the comparison has found so far. From half the canvas on the whole picture is
  // filtered and sent anyway (a turn from a panel page to the white page): the rest is
  // left to keep without comparing.
  constexpr long long kHalf = static_cast<long long>(kCanvasWidth) * kCanvasHeight / 2;
  long long differs = 0;
  // The pieces: each rectangle's band of one row of tiles; each tile's find has its
  // slot in found_.
  struct Piece {
    Rect r;
    int top;
    std::size_t found;  // the slot of the first tile
  };
  std::vector<Piece> pieces;
  std::size_t slots = 0;
  for (const Rect& r : look_.Take()) {
    const std::size_t tiles = static_cast<std::size_t>((r.x1 - 1) / kTile - r.x0 / kTile + 1);
    for (int top = r.y0 - r.y0 % kTile; top < r.y1; top += kTile) {
      pieces.push_back({r, top, slots});
      slots += tiles;
      const int ty = top / kTile;
      for (int tx = r.x0 / kTile; tx <= (r.x1 - 1) / kTile; ++tx) {
        const std::uint8_t value = canvas.UniformValue(tx, ty), was = uniform_[ty][tx];
        if (was != 0 && value != was)
          differs += static_cast<long long>(std::min(kTile, kCanvasWidth - tx * kTile)) *
                     std::min(kTile, kCanvasHeight - ty * kTile);
      }
    }
  }
  bool compare = differs < kHalf;
  found_.assign(slots, Rect{kCanvasWidth, kCanvasHeight, 0, 0});
  for (const Piece& piece : pieces) {
    const Rect& r = piece.r;
    const int top = piece.top, ty = top / kTile;
    const int first_tile = r.x0 / kTile, last_tile = (r.x1 - 1) / kTile;
    const int b0 = r.x0 / kBlock, b1 = (r.x1 + kBlock - 1) / kBlock;
    const int y0 = std::max(r.y0, top), y1 = std::min(r.y1, top + kTile);
    // The last block may hold the row's end: it is packed alone.
    const int whole_end = std::min(b1, kCanvasWidth / kBlock);
    Rect* found = found_.data() + piece.found;  // per tile of the band: what differed in it
    // The blocks to read: all but those of tiles that hold the one value they held when
    // kept. A tile known to hold one value now and another when kept differs wholly: it
    // is kept as that value without reading a sample (unwritten where the piece is the
    // whole tile, else its blocks are written).
    std::vector<std::pair<int, int>>& spans = spans_;  // of blocks, [first, last)
    std::vector<Known>& known = known_;
    spans.clear();
    known.clear();
    std::array<bool, Tiles::kColumns> counted{};  // tiles known to differ: in `differs` already
    for (int tx = first_tile; tx <= last_tile; ++tx) {
      const std::uint8_t value = canvas.UniformValue(tx, ty);
      const std::uint8_t was = uniform_[ty][tx];
      if (value != 0 && value == was) continue;
      const TileSpan t = SpanOf(tx, ty);
      const int from = std::max(b0, t.b0), to = std::min(b1, t.b1);
      if (value != 0 && was != 0) {
        found[tx - first_tile] = {from * kBlock, y0, std::min(to * kBlock, kCanvasWidth), y1};
        counted[static_cast<std::size_t>(tx - first_tile)] = true;
      }
      if (value != 0 && was != 0 && y0 == t.y0 && y1 == t.y1 && from == t.b0 && to == t.b1) {
        uniform_[ty][tx] = value;
        unwritten_[ty][tx] = true;
        continue;
      }
      // Its kept samples are compared or written in part: they are written out first.
      if (unwritten_[ty][tx]) WriteOut(tx, ty);
      uniform_[ty][tx] = value;
      // The block holding the row's end packs as PackTail does: it is read.
      if (value != 0 && was != 0 && to <= whole_end) {
        known.push_back({from, to, static_cast<std::uint8_t>((value & 0xF) * 0x11)});
        continue;
      }
      if (!spans.empty() && spans.back().second == from)
        spans.back().second = to;
      else
        spans.emplace_back(from, to);
    }
    for (const Known& k : known)
      for (int y = y0; y < y1; ++y)
        std::memset(packed_.data() + static_cast<std::ptrdiff_t>(y) * kRowBytes + k.from * kPacked, k.packed,
                    static_cast<std::size_t>((k.to - k.from) * kPacked));
    if (!compare) {
      for (const auto& [from, to] : spans) left_.push_back({y0, y1, from, to});
      continue;
    }
    // Row by row across the rectangle, as the samples lie in memory.
    for (int y = y0; y < y1 && !spans.empty(); ++y) {
      const std::uint8_t* row = canvas.Row(y);
      std::uint8_t* shown = packed_.data() + static_cast<std::ptrdiff_t>(y) * kRowBytes;
      for (const auto& [from, to] : spans) {
        for (int b = from; b < to; ++b) {
          const std::uint64_t packed = PackAt(row, b);
          std::uint8_t* at = shown + b * kPacked;
          std::uint64_t was;
          std::memcpy(&was, at, sizeof was);
          if (packed == was) continue;
          std::memcpy(at, &packed, sizeof packed);
          const int x = b * kBlock;
          Rect& f = found[x / kTile - first_tile];
          f = {std::min(f.x0, x), std::min(f.y0, y), std::max(f.x1, std::min(x + kBlock, kCanvasWidth)), y + 1};
        }
      }
    }
    for (int tx = first_tile; tx <= last_tile; ++tx) {
      const Rect& f = found[tx - first_tile];
      if (!f.empty() && !counted[static_cast<std::size_t>(tx - first_tile)])
        differs += static_cast<long long>(f.x1 - f.x0) * (f.y1 - f.y0);
    }
    compare = differs < kHalf;
  }
  if (!compare) {
    found_.clear();
    std::stable_sort(left_.begin(), left_.end(), [](const Left& a, const Left& b) { return a.y0 < b.y0; });
    return {Rect{0, 0, kCanvasWidth, kCanvasHeight}};
  }
  for (const Rect& f : found_) differing_.Mark(f);  // nothing where nothing differed
  return differing_.Take();
}

void ShownSamples::KeepLeft(Canvas& canvas, int rows_end) {
  // Those begun are kept up to rows_end and begin there, or are done (y0 == y1): the
  // first not begun still begins at or after every row kept so far.
  for (std::size_t i = left_next_; i < left_.size() && left_[i].y0 < rows_end; ++i) {
    Left& left = left_[i];
    const int end = std::min(left.y1, rows_end);
    for (int y = left.y0; y < end; ++y)
      PackBlocks(canvas.Row(y), left.from, left.to, packed_.data() + static_cast<std::ptrdiff_t>(y) * kRowBytes);
    left.y0 = std::max(left.y0, end);
  }
  while (left_next_ < left_.size() && left_[left_next_].y0 >= left_[left_next_].y1) ++left_next_;
  if (left_next_ == left_.size()) {
    left_.clear();
    left_next_ = 0;
  }
}

}  // namespace platform

#include "platform/canvas/shown_samples.h"

#include <algorithm>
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

}  // namespace

void ShownSamples::Keep(Canvas& canvas) {
  if (packed_.empty()) packed_ = ZeroedBuffer(static_cast<std::size_t>(kRowBytes) * kCanvasHeight);
  constexpr int kWhole = kCanvasWidth / kBlock;  // blocks lying wholly inside a row
  for (int y = 0; y < kCanvasHeight; ++y) {
    const std::uint8_t* row = canvas.Row(y);
    std::uint8_t* out = packed_.data() + static_cast<std::ptrdiff_t>(y) * kRowBytes;
    for (int b = 0; b < kWhole; ++b) {
      const std::uint64_t word = PackBlock(row + b * kBlock);
      std::memcpy(out + b * kPacked, &word, sizeof word);
    }
    if (kWhole < kBlocksPerRow) PackTail(row + kWhole * kBlock, kCanvasWidth - kWhole * kBlock, out + kWhole * kPacked);
  }
  for (int ty = 0; ty < Tiles::kRows; ++ty)
    for (int tx = 0; tx < Tiles::kColumns; ++tx) uniform_[ty][tx] = canvas.UniformValue(tx, ty);
}

std::vector<Rect> ShownSamples::TakeDiffering(Canvas& canvas, const std::vector<Rect>& candidates) {
  // The candidates without overlaps (tile by tile), so that no sample is compared twice.
  for (const Rect& r : candidates) look_.Mark(r);
  constexpr int kTile = Tiles::kSize;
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
    }
  }
  found_.assign(slots, Rect{kCanvasWidth, kCanvasHeight, 0, 0});
  for (const Piece& piece : pieces) {
    const Rect& r = piece.r;
    const int top = piece.top, ty = top / kTile;
    const int first_tile = r.x0 / kTile, last_tile = (r.x1 - 1) / kTile;
    const int b0 = r.x0 / kBlock, b1 = (r.x1 + kBlock - 1) / kBlock;
    // The last block may hold the row's end: it is packed alone.
    const int whole_end = std::min(b1, kCanvasWidth / kBlock);
    Rect* found = found_.data() + piece.found;  // per tile of the band: what differed in it
    // The blocks to compare: all but those of tiles that hold the one value they held
    // when kept. A tile known to hold one value now and another when kept differs
    // wholly: its blocks are written as that value without reading a sample.
    std::vector<std::pair<int, int>>& spans = spans_;  // of blocks, [first, last)
    std::vector<Known>& known = known_;
    spans.clear();
    known.clear();
    for (int tx = first_tile; tx <= last_tile; ++tx) {
      const std::uint8_t value = canvas.UniformValue(tx, ty);
      const std::uint8_t was = uniform_[ty][tx];
      uniform_[ty][tx] = value;
      if (value != 0 && value == was) continue;
      const int from = std::max(b0, tx * kTile / kBlock), to = std::min(b1, (tx + 1) * kTile / kBlock);
      // The block holding the row's end packs as PackTail does: it is compared.
      if (value != 0 && was != 0 && to <= whole_end) {
        known.push_back({tx, from, to, static_cast<std::uint8_t>((value & 0xF) * 0x11)});
        continue;
      }
      if (!spans.empty() && spans.back().second == from)
        spans.back().second = to;
      else
        spans.emplace_back(from, to);
    }
    const int y0 = std::max(r.y0, top), y1 = std::min(r.y1, top + kTile);
    for (const Known& k : known) {
      for (int y = y0; y < y1; ++y)
        std::memset(packed_.data() + static_cast<std::ptrdiff_t>(y) * kRowBytes + k.from * kPacked, k.packed,
                    static_cast<std::size_t>((k.to - k.from) * kPacked));
      Rect& f = found[k.tx - first_tile];
      f = f.Union({k.from * kBlock, y0, std::min(k.to * kBlock, kCanvasWidth), y1});
    }
    // Row by row across the rectangle, as the samples lie in memory.
    for (int y = y0; y < y1 && !spans.empty(); ++y) {
      const std::uint8_t* row = canvas.Row(y);
      std::uint8_t* shown = packed_.data() + static_cast<std::ptrdiff_t>(y) * kRowBytes;
      for (const auto& [from, to] : spans) {
        for (int b = from; b < to; ++b) {
          const int x = b * kBlock;
          std::uint64_t packed;
          if (b < whole_end) {
            packed = PackBlock(row + x);
          } else {
            std::uint8_t tail[kPacked];
            PackTail(row + x, kCanvasWidth - x, tail);
            std::memcpy(&packed, tail, sizeof packed);
          }
          std::uint8_t* at = shown + b * kPacked;
          std::uint64_t was;
          std::memcpy(&was, at, sizeof was);
          if (packed == was) continue;
          std::memcpy(at, &packed, sizeof packed);
          Rect& f = found[x / kTile - first_tile];
          f = {std::min(f.x0, x), std::min(f.y0, y), std::max(f.x1, std::min(x + kBlock, kCanvasWidth)), y + 1};
        }
      }
    }
  }
  for (const Rect& f : found_) differing_.Mark(f);  // nothing where nothing differed
  return differing_.Take();
}

}  // namespace platform

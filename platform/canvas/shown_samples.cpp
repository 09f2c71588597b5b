#include "platform/canvas/shown_samples.h"

#include <algorithm>
#include <cstring>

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

// A whole block of kBlock samples packed, the same bytes as PackTail gives.
void PackBlock(const std::uint8_t* s, std::uint8_t* out) {
#if defined(__SSE2__)
  // Per 16-bit lane, low byte a and high byte b (both 0..15 once masked): lane | lane >> 4
  // holds a | b << 4 in its low byte.
  __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), _mm_set1_epi8(0x0F));
  v = _mm_and_si128(_mm_or_si128(v, _mm_srli_epi16(v, 4)), _mm_set1_epi16(0x00FF));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(v, v));
#else
  PackTail(s, ShownSamples::kBlock, out);
#endif
}

static_assert(ShownSamples::kBlock == 16, "PackBlock packs one 16-byte load");

}  // namespace

void ShownSamples::Keep(const Canvas& canvas) {
  packed_.resize(static_cast<std::size_t>(kRowBytes) * kCanvasHeight);
  constexpr int kWhole = kCanvasWidth / kBlock;  // blocks lying wholly inside a row
  for (int y = 0; y < kCanvasHeight; ++y) {
    const std::uint8_t* row = canvas.Row(y);
    std::uint8_t* out = packed_.data() + static_cast<std::ptrdiff_t>(y) * kRowBytes;
    for (int b = 0; b < kWhole; ++b) PackBlock(row + b * kBlock, out + b * kPacked);
    if (kWhole < kBlocksPerRow) PackTail(row + kWhole * kBlock, kCanvasWidth - kWhole * kBlock, out + kWhole * kPacked);
  }
}

std::vector<Rect> ShownSamples::TakeDiffering(const Canvas& canvas, const std::vector<Rect>& candidates) {
  // The candidates without overlaps (tile by tile), so that no sample is compared twice.
  Canvas::Tiles look;
  for (const Rect& r : candidates) look.Mark(r);
  Canvas::Tiles differing;
  constexpr int kTile = Canvas::Tiles::kSize;
  for (const Rect& r : look.Take()) {
    // Tile by tile, so that each tile's differing blocks are marked at once.
    for (int top = r.y0 - r.y0 % kTile; top < r.y1; top += kTile) {
      const int y0 = std::max(r.y0, top), y1 = std::min(r.y1, top + kTile);
      for (int left = r.x0 - r.x0 % kTile; left < r.x1; left += kTile) {
        const int b0 = std::max(r.x0, left) / kBlock;
        const int b1 = (std::min(r.x1, left + kTile) + kBlock - 1) / kBlock;
        Rect found{kCanvasWidth, kCanvasHeight, 0, 0};
        for (int y = y0; y < y1; ++y) {
          const std::uint8_t* row = canvas.Row(y);
          std::uint8_t* shown = packed_.data() + static_cast<std::ptrdiff_t>(y) * kRowBytes;
          for (int b = b0; b < b1; ++b) {
            const int x = b * kBlock;
            std::uint8_t packed[kPacked];
            if (x + kBlock <= kCanvasWidth)
              PackBlock(row + x, packed);
            else
              PackTail(row + x, kCanvasWidth - x, packed);
            std::uint8_t* at = shown + b * kPacked;
            if (std::memcmp(packed, at, kPacked) == 0) continue;
            std::memcpy(at, packed, kPacked);
            found = {std::min(found.x0, x), std::min(found.y0, y), std::max(found.x1, std::min(x + kBlock, kCanvasWidth)),
                     y + 1};
          }
        }
        differing.Mark(found);  // nothing when empty
      }
    }
  }
  return differing.Take();
}

}  // namespace platform

// The filter's arithmetic: the tables, the sample ranges of each output pixel, and
// Render with its paths (whole factors, any size through the wide kernel, the plain
// loops), which all give the plain sums' pixels (RenderBySamples).
#include "platform/canvas/filter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>  // every x86-64 has it
#endif

#include "platform/canvas/filter_simd.h"
#include "platform/canvas/palette.h"

namespace platform {

namespace {

// A palette colour spread over one 64-bit word (red, green and blue 21 bits apart), so
// that summing the samples of a pixel is one addition a sample.
constexpr int kShiftG = 21;
constexpr int kShiftB = 42;
constexpr std::uint64_t kField = (1u << 21) - 1;

const std::array<std::uint64_t, 256>& Spread() {
  static const std::array<std::uint64_t, 256> table = [] {
    std::array<std::uint64_t, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
      std::size_t index = i - Canvas::kStoredOffset;
      const Rgb& c = kPalette[index < kPalette.size() ? index : kBackground];
      t[i] = c.r | (static_cast<std::uint64_t>(c.g) << kShiftG) |
             (static_cast<std::uint64_t>(c.b) << kShiftB);
    }
    return t;
  }();
  return table;
}

// The colour one sample shows, as the filter writes a pixel.
const std::array<std::uint32_t, 256>& SampleColour() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
      std::uint64_t s = Spread()[i];
      t[i] = static_cast<std::uint32_t>(((s & kField) << 16) | (((s >> kShiftG) & kField) << 8) |
                                        ((s >> kShiftB) & kField));
    }
    return t;
  }();
  return table;
}

// Samples hold palette index + kStoredOffset, 1 to 16, so the low four bits name the
// colour (16, the background, as 0). The sums of K samples side by side, for every
// combination of their colours, indexed by those four bits of each: one look-up for
// a row of a pixel's samples instead of one per sample (16^3 words for K = 3, 32 KB,
// which stays in the first-level cache).
static_assert(Canvas::kStoredOffset == 1 && kPalette.size() == 16);

// The four low bits of each of K samples side by side, the last sample's lowest.
template <int K>
int GroupIndex(const std::uint8_t* p) {
  int index = 0;
  for (int k = 0; k < K; ++k) index = (index << 4) | (p[k] & 0xF);
  return index;
}

// The same for three samples from one load of four bytes (the fourth unused: the
// caller makes sure that it lies inside the row): one multiplication gathers the three
// nibbles into bits 16-27, the sums of its other terms staying below bit 16 or above
// bit 27 without carrying into them.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

int GroupIndexOfThree(const std::uint8_t* p, std::uint32_t mask = 0x0F0F0Fu) {
  std::uint32_t w;
  std::memcpy(&w, p, sizeof w);
  if constexpr (kLittleEndian)
    return static_cast<int>((((w & mask) * 0x1001001u) >> 16) & 0xFFFu);
  else
    return GroupIndex<3>(p);
}

template <int K>
const std::vector<std::uint64_t>& GroupSums() {
  static const std::vector<std::uint64_t> table = [] {
    std::vector<std::uint64_t> t(std::size_t{1} << (4 * K));
    for (std::size_t index = 0; index < t.size(); ++index) {
      std::uint64_t sum = 0;
      for (int k = 0; k < K; ++k) {
        const std::size_t code = (index >> (4 * k)) & 0xF;  // any order: it is a sum
        sum += Spread()[code == 0 ? 16 : code];
      }
      t[index] = sum;
    }
    return t;
  }();
  return table;
}

// For pixels 1, 2 or 3 samples wide: the sums over the first w of the samples whose
// index GroupIndexOfThree gives from a load masked to w bytes (the first sample in
// bits 8-11, the second in 4-7, the third in 0-3).
const std::uint64_t* LeadingSums(int w) {
  static const std::array<std::vector<std::uint64_t>, 4> tables = [] {
    std::array<std::vector<std::uint64_t>, 4> t;
    for (int width = 1; width <= 3; ++width) {
      t[static_cast<std::size_t>(width)].resize(4096);
      for (std::size_t index = 0; index < 4096; ++index) {
        std::uint64_t sum = 0;
        for (int k = 0; k < width; ++k) {
          const std::size_t code = (index >> (8 - 4 * k)) & 0xF;
          sum += Spread()[code == 0 ? 16 : code];
        }
        t[static_cast<std::size_t>(width)][index] = sum;
      }
    }
    return t;
  }();
  return tables[static_cast<std::size_t>(w)].data();
}

// The pixel whose samples' spread colours sum to `s`, through the mean table of their
// count.
std::uint32_t PixelOf(std::uint64_t s, const std::uint8_t* mean) {
  return (static_cast<std::uint32_t>(mean[s & kField]) << 16) |
         (static_cast<std::uint32_t>(mean[(s >> kShiftG) & kField]) << 8) | mean[s >> kShiftB];
}

// Sample counts above this divide instead of looking the mean up: their tables would be
// large, and only tiny outputs (under a quarter of the logical size) have them.
constexpr int kMaxTableSamples = 256;

// The one rounding of a mean, also used to fill the tables, so that every path gives
// the same pixel.
std::uint32_t RoundedMean(std::uint64_t channel_sum, double inverse) {
  return static_cast<std::uint32_t>(static_cast<double>(channel_sum) * inverse + 0.5);
}

// The wide kernel for 3 x 3 pixels, where its integer mean is the table's rounding for
// every sum (else the plain loops).
wide::ThirdsKernel WideThirds() {
  static const bool exact = [] {
    for (int sum = 0; sum <= 9 * 255; ++sum)
      if (static_cast<std::uint32_t>(wide::MeanOfNine(sum)) != RoundedMean(static_cast<std::uint64_t>(sum), 1.0 / 9))
        return false;
    return true;
  }();
  return exact ? wide::Thirds() : nullptr;
}

// Whether the n bytes at p all equal v: most of a page is runs of one colour (the
// background, box fills), whose pixels need no filtering.
bool AllEqual(const std::uint8_t* p, int n, std::uint8_t v) {
#if defined(__SSE2__)
  if (n >= 16) {  // 16 at a time, the last 16 overlapping the ones before
    const __m128i pattern = _mm_set1_epi8(static_cast<char>(v));
    __m128i same = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16)), pattern);
    for (int i = 0; i + 16 < n; i += 16)
      same = _mm_and_si128(same, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), pattern));
    return _mm_movemask_epi8(same) == 0xFFFF;
  }
#endif
  const std::uint64_t pattern = 0x0101010101010101ull * v;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, sizeof w);
    if (w != pattern) return false;
  }
  for (; i < n; ++i)
    if (p[i] != v) return false;
  return true;
}

// The rows of samples a pixel of any size may take for its sums to be run along the
// row; taller pixels (outputs under a third of the canvas's height) add up sample by
// sample.
constexpr int kMaxRowsWithoutDivision = 8;

// Whether samples [c0, c1) of rows [sy0, sy1) all hold v.
bool Uniform(Canvas& canvas, int sy0, int sy1, int c0, int c1, std::uint8_t v) {
  for (int sy = sy0; sy < sy1; ++sy)
    if (!AllEqual(canvas.Row(sy) + c0, c1 - c0, v)) return false;
  return true;
}

// n pixels of one colour, eight at a time where it can: wide stores, not one a pixel.
void FillPixels(std::uint32_t* dst, int n, std::uint32_t colour) {
  std::uint32_t eight[8];
  std::fill(eight, eight + 8, colour);
  int i = 0;
  for (; i + 8 <= n; i += 8) std::memcpy(dst + i, eight, sizeof eight);
  for (; i < n; ++i) dst[i] = colour;
}

// Fills at least this long a row bypass the cache (shorter ones are read by the screen
// soon after, from the cache).
constexpr int kStreamedPixels = 256;

// The same by stores that bypass the cache, for the long stretches a page's known tiles
// give (a turn to the white page writes most of a 31 MB picture at 4K): no line of the
// picture is read in before it is overwritten. The caller ends with StreamedFillsDone.
void StreamPixels(std::uint32_t* dst, int n, std::uint32_t colour) {
#if defined(__SSE2__)
  int i = 0;
  for (; i < n && (reinterpret_cast<std::uintptr_t>(dst + i) & 15) != 0; ++i) dst[i] = colour;
  const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
  for (; i + 4 <= n; i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), four);
  for (; i < n; ++i) dst[i] = colour;
#else
  FillPixels(dst, n, colour);
#endif
}
void StreamedFillsDone() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

// Output pixels looked at together first, for a stretch of one colour (the page, a
// box's fill) filled in one go.
constexpr int kBlockPixels = 64;

// Output pixels looked at together for a run of one colour: whole words of samples
// for every whole factor.
constexpr int kRunPixels = 8;
static_assert(kRunPixels % 8 == 0 && kBlockPixels % kRunPixels == 0);

// Sample ranges per output pixel: pixel p takes the samples whose index s has
// p*samples <= s*pixels < (p+1)*samples. Where the output is larger than the canvas
// every pixel is narrower than a sample and holds one such index or none: each takes
// the one sample under its centre instead, (2p+1)*samples / (2*pixels) rounded down,
// so that an edge between samples falls on the pixel nearest to it.
std::vector<int> Starts(int samples, int pixels) {
  std::vector<int> start(static_cast<std::size_t>(pixels) + 1);
  const long long s = samples, n = pixels;
  for (long long p = 0; p <= n; ++p)
    start[static_cast<std::size_t>(p)] = static_cast<int>(
        pixels <= samples ? (p * s + n - 1) / n : p == n ? s : (2 * p + 1) * s / (2 * n));
  return start;
}

// The samples pixel p takes along one axis, never none.
std::pair<int, int> SampleRange(const std::vector<int>& start, int p, int samples) {
  int s0 = std::min(start[static_cast<std::size_t>(p)], samples - 1);
  int s1 = std::max(start[static_cast<std::size_t>(p) + 1], s0 + 1);
  return {s0, s1};
}

}  // namespace

Downsampler::Downsampler(int out_width, int out_height, bool plain)
    : out_w_(std::max(out_width, 1)),
      out_h_(std::max(out_height, 1)),
      plain_(plain),
      col_start_(Starts(kCanvasWidth, out_w_)),
      row_start_(Starts(kCanvasHeight, out_h_)) {
  if (kCanvasWidth % out_w_ == 0 && kCanvasHeight % out_h_ == 0 &&
      kCanvasWidth / out_w_ == kCanvasHeight / out_h_)
    factor_ = kCanvasWidth / out_w_;
  drawn_.assign(1, Rect{0, 0, out_w_, out_h_});
  // The sample columns of each output column, worked out once, and for pixels up to 3
  // samples wide (every screen up to twice the canvas's width in pixels) the mask and
  // table that sum a row of them with one look-up.
  const auto columns = static_cast<std::size_t>(out_w_);
  col_s0_.resize(columns);
  col_s1_.resize(columns);
  col_mask_.assign(columns, 0);
  col_sums_.assign(columns, nullptr);
  for (std::size_t c = 0; c < columns; ++c) {
    auto [s0, s1] = SampleRange(col_start_, static_cast<int>(c), kCanvasWidth);
    col_s0_[c] = s0;
    col_s1_[c] = s1;
    // The four bytes loaded must lie inside the row.
    if (kLittleEndian && s1 - s0 <= 3 && s0 + 4 <= kCanvasWidth) {
      col_mask_[c] = 0x0F0F0Fu >> (8 * (3 - (s1 - s0)));
      col_sums_[c] = LeadingSums(s1 - s0);
    }
  }
  // The sample counts that occur: a pixel is one of at most two widths by one of at
  // most two heights.
  std::vector<int> widths, heights;
  for (int x = 0; x < out_w_; ++x) {
    auto [s0, s1] = SampleRange(col_start_, x, kCanvasWidth);
    if (std::find(widths.begin(), widths.end(), s1 - s0) == widths.end()) widths.push_back(s1 - s0);
  }
  for (int y = 0; y < out_h_; ++y) {
    auto [s0, s1] = SampleRange(row_start_, y, kCanvasHeight);
    if (std::find(heights.begin(), heights.end(), s1 - s0) == heights.end()) heights.push_back(s1 - s0);
  }
  for (int w : widths)
    for (int h : heights) {
      int n = w * h;
      if (n > kMaxTableSamples) {
        all_tables_ = false;
        continue;
      }
      if (mean_.size() <= static_cast<std::size_t>(n)) mean_.resize(static_cast<std::size_t>(n) + 1);
      std::vector<std::uint8_t>& table = mean_[static_cast<std::size_t>(n)];
      if (!table.empty()) continue;
      table.resize(255 * static_cast<std::size_t>(n) + 1);
      const double inverse = 1.0 / n;
      for (std::size_t sum = 0; sum < table.size(); ++sum)
        table[sum] = static_cast<std::uint8_t>(RoundedMean(sum, inverse));
    }
  wide::Divisions division{};
  for (int n = 1; n < static_cast<int>(division.size()); ++n)
    division[static_cast<std::size_t>(n)] = wide::DivisionFor(n, MeanTable(n));
  pixel_groups_ = wide::PixelGroups(col_s0_, col_s1_, kCanvasWidth, division);
  for (int t = 0; t <= Tiles::kColumns; ++t) {
    const int s = std::min(t * Tiles::kSize, kCanvasWidth);
    tile_first_px_.push_back(static_cast<int>(std::lower_bound(col_s0_.begin(), col_s0_.end(), s) - col_s0_.begin()));
    tile_end_px_.push_back(static_cast<int>(std::upper_bound(col_s1_.begin(), col_s1_.end(), s) - col_s1_.begin()));
  }
}

void Downsampler::RenderKnowing(Canvas& canvas, const Rect& out, std::uint32_t* pixels, int stride_words) const {
  // What is rendered starts and ends on the wide kernel's groups of columns, but at the
  // rectangle's own ends; a rectangle too narrow to leave a group to fill is rendered.
  constexpr int kAlign = wide::kGroupPixels;
  if (out.x1 - out.x0 < 3 * kAlign || out.empty()) return Render(canvas, out, pixels, stride_words);
  constexpr int kTile = Tiles::kSize;
  const int ty0 = SampleRange(row_start_, out.y0, kCanvasHeight).first / kTile;
  const int ty1 = (SampleRange(row_start_, out.y1 - 1, kCanvasHeight).second - 1) / kTile;
  const int tx0 = col_s0_[static_cast<std::size_t>(out.x0)] / kTile;
  const int tx1 = (col_s1_[static_cast<std::size_t>(out.x1) - 1] - 1) / kTile;
  // The one value all tiles of column tx in these rows hold, where known (else 0).
  const auto known = [&](int tx) {
    const std::uint8_t v = canvas.UniformValue(tx, ty0);
    for (int ty = ty0 + 1; ty <= ty1 && v != 0; ++ty)
      if (canvas.UniformValue(tx, ty) != v) return std::uint8_t{0};
    return v;
  };
  const auto& colour = SampleColour();
  int x = out.x0;  // the pixels before x are written
  bool streamed = false;
  for (int tx = tx0; tx <= tx1;) {
    const std::uint8_t v = known(tx);
    int end = tx + 1;  // the run of tile columns [tx, end) holding v
    if (v != 0)
      while (end <= tx1 && known(end) == v) ++end;
    if (v != 0) {
      // The pixels whose samples all lie in tiles [tx, end).
      int f0 = std::max(tile_first_px_[static_cast<std::size_t>(tx)], out.x0);
      int f1 = std::min(tile_end_px_[static_cast<std::size_t>(end)], out.x1);
      if (f0 > out.x0) f0 = (f0 + kAlign - 1) / kAlign * kAlign;
      if (f1 < out.x1) f1 = f1 / kAlign * kAlign;
      if (f1 - f0 >= kAlign) {
        Render(canvas, Rect{x, out.y0, f0, out.y1}, pixels, stride_words);
        const bool stream = f1 - f0 >= kStreamedPixels;
        for (int y = out.y0; y < out.y1; ++y)
          (stream ? StreamPixels : FillPixels)(pixels + static_cast<std::ptrdiff_t>(y) * stride_words + f0, f1 - f0,
                                               colour[v]);
        streamed = streamed || stream;
        x = f1;
      }
    }
    tx = end;
  }
  Render(canvas, Rect{x, out.y0, out.x1, out.y1}, pixels, stride_words);
  if (streamed) StreamedFillsDone();
}

const std::uint8_t* Downsampler::MeanTable(int n) const {
  if (static_cast<std::size_t>(n) >= mean_.size() || mean_[static_cast<std::size_t>(n)].empty())
    return nullptr;
  return mean_[static_cast<std::size_t>(n)].data();
}

Rect Downsampler::WorkRect(const Rect& changed) const {
  Rect out = OutputRect(changed);
  if (out.empty()) return out;
  // The wide kernels take rows in whole blocks (3 x 3 pixels: from any column; other
  // sizes: groups of columns from a multiple of the group); what is left over goes
  // through the plain loops, pixel by pixel. A few pixels more of a block cost less.
  if (factor_ == 3 && WideThirds() != nullptr) {
    const int block = wide::kThirdsBlock;
    const int width = std::min((out.x1 - out.x0 + block - 1) / block * block, out_w_);
    out.x1 = out.x0 + width;
    if (out.x1 > out_w_) {
      out.x0 = out_w_ - width;
      out.x1 = out_w_;
    }
  } else if (factor_ == 0 && wide::Groups() != nullptr) {
    const int group = wide::kGroupPixels;
    out.x0 = out.x0 / group * group;
    out.x1 = std::min((out.x1 + group - 1) / group * group, out_w_);
  }
  return out;
}

Rect Downsampler::OutputRect(const Rect& changed) const {
  // The pixels whose samples reach into `changed`: a pixel's first and last samples
  // grow with it, so they are those from the first whose samples end after
  // changed.x0 to the last whose samples begin before changed.x1.
  auto span = [](const std::vector<int>& start, int samples, int pixels, int s0, int s1) {
    const auto first = [&](auto&& past) {  // the first pixel p for which past(p)
      int lo = 0, hi = pixels;
      while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (past(mid))
          hi = mid;
        else
          lo = mid + 1;
      }
      return lo;
    };
    const int p0 = first([&](int p) { return SampleRange(start, p, samples).second > s0; });
    const int p1 = first([&](int p) { return SampleRange(start, p, samples).first >= s1; });
    return std::pair{p0, std::max(p0, p1)};
  };
  const auto [x0, x1] = span(col_start_, kCanvasWidth, out_w_, changed.x0, changed.x1);
  const auto [y0, y1] = span(row_start_, kCanvasHeight, out_h_, changed.y0, changed.y1);
  return Rect{x0, y0, x1, y1};
}

void Downsampler::Render(Canvas& canvas, const Rect& out, std::uint32_t* pixels,
                         int stride_words) const {
  if (out.empty()) return;
  RenderAt(canvas, out,
           pixels + static_cast<std::ptrdiff_t>(out.y0) * stride_words + out.x0, stride_words);
}

void Downsampler::RenderAt(Canvas& canvas, const Rect& out, std::uint32_t* at, int stride_words) const {
  switch (factor_) {
    case 1: RenderWholeFactor<1>(canvas, out, at, stride_words); break;
    case 2: RenderWholeFactor<2>(canvas, out, at, stride_words); break;
    case 3: RenderWholeFactor<3>(canvas, out, at, stride_words); break;
    default: RenderAnySize(canvas, out, at, stride_words); break;
  }
}

// Every pixel takes kFactor x kFactor samples (the headless picture: 3 x 3): one
// group look-up a row of samples.
template <int kFactor>
void Downsampler::RenderWholeFactor(Canvas& canvas, const Rect& out, std::uint32_t* at,
                                    int stride_words) const {
  const std::uint64_t* group = GroupSums<kFactor>().data();
  const auto& colour = SampleColour();
  const std::uint8_t* mean = MeanTable(kFactor * kFactor);
  const wide::ThirdsKernel thirds = kFactor == 3 ? WideThirds() : nullptr;
  for (int py = out.y0; py < out.y1; ++py) {
    const std::uint8_t* rows[kFactor];
    for (int k = 0; k < kFactor; ++k) rows[k] = canvas.Row(py * kFactor + k);
    // Pixel x of the row is dst[x - out.x0].
    std::uint32_t* dst = at + static_cast<std::ptrdiff_t>(py - out.y0) * stride_words;
    const int x_at = out.x0;
    int x = out.x0;
    if (thirds != nullptr) {  // all but the last few pixels of the row
      const int blocks = (out.x1 - x) / wide::kThirdsBlock;
      const std::uint8_t* const at[3] = {rows[0] + x * kFactor, rows[1 % kFactor] + x * kFactor,
                                         rows[2 % kFactor] + x * kFactor};
      thirds(at, blocks, dst);
      x += blocks * wide::kThirdsBlock;
    }
    while (x < out.x1) {
      const int block_end = std::min(x + kBlockPixels, out.x1);
      if (block_end - x == kBlockPixels) {
        const std::uint8_t v = rows[0][x * kFactor];
        if (Uniform(canvas, py * kFactor, (py + 1) * kFactor, x * kFactor, block_end * kFactor, v)) {
          FillPixels(dst + (x - x_at), block_end - x, colour[v]);
          x = block_end;
          continue;
        }
      }
      for (; x < block_end; x += kRunPixels) {
        const int run = std::min(kRunPixels, block_end - x);
        const int s0 = x * kFactor;
        const std::uint8_t v = rows[0][s0];
        bool uniform;
        if (run == kRunPixels) {  // a whole number of words a row, compared without a branch
          const std::uint64_t pattern = 0x0101010101010101ull * v;
          std::uint64_t diff = 0;
          for (int k = 0; k < kFactor; ++k)
            for (int j = 0; j < kRunPixels * kFactor / 8; ++j) {
              std::uint64_t w;
              std::memcpy(&w, rows[k] + s0 + 8 * j, sizeof w);
              diff |= w ^ pattern;
            }
          uniform = diff == 0;
        } else {
          uniform = true;
          for (int k = 0; k < kFactor && uniform; ++k) uniform = AllEqual(rows[k] + s0, run * kFactor, v);
        }
        if (uniform) {
          FillPixels(dst + (x - x_at), run, colour[v]);
          continue;
        }
        int i = x;
        if constexpr (kFactor == 3) {
          // Pixels whose four-byte loads stay inside the row.
          for (const int wide_end = std::min(x + run, (kCanvasWidth - 4) / kFactor + 1); i < wide_end; ++i) {
            const int b = i * kFactor;
            dst[i - x_at] = PixelOf(group[GroupIndexOfThree(rows[0] + b)] + group[GroupIndexOfThree(rows[1] + b)] +
                                 group[GroupIndexOfThree(rows[2] + b)],
                             mean);
          }
        }
        for (; i < x + run; ++i) {
          const int b = i * kFactor;
          std::uint64_t s = 0;
          for (int k = 0; k < kFactor; ++k) s += group[GroupIndex<kFactor>(rows[k] + b)];
          dst[i - x_at] = PixelOf(s, mean);
        }
      }
    }
  }
}

// Rows of pixels up to 4 x 4 samples go to the wide kernel group by group; the pixels
// before the first whole group, after the last and in groups it cannot take go to the
// plain loops.
void Downsampler::RenderAnySize(Canvas& canvas, const Rect& out, std::uint32_t* at,
                                int stride_words) const {
  const wide::GroupsKernel kernel = wide::Groups();
  if (kernel == nullptr) return RenderAnySizePlain(canvas, out, at, stride_words);
  constexpr int kGroup = wide::kGroupPixels;
  for (int py = out.y0; py < out.y1; ++py) {
    auto [sy0, sy1] = SampleRange(row_start_, py, kCanvasHeight);
    // Pixel x of the row is dst[x - out.x0].
    std::uint32_t* dst = at + static_cast<std::ptrdiff_t>(py - out.y0) * stride_words;
    const auto plain = [&](int x0, int x1) {
      if (x1 > x0) RenderAnySizePlain(canvas, Rect{x0, py, x1, py + 1}, dst + (x0 - out.x0), stride_words);
    };
    const int h = sy1 - sy0;
    // Only the rows the kernel reads: each Row asks whether a clear left its row of
    // tiles to set back (taller pixels never reach the kernel).
    const std::uint8_t* rows[wide::kMaxSide] = {};
    if (h <= wide::kMaxSide)
      for (int k = 0; k < h; ++k) rows[k] = canvas.Row(sy0 + k);
    const auto taken = [&](int g) {
      return h <= wide::kMaxSide && (pixel_groups_[static_cast<std::size_t>(g)].heights >> h & 1u) != 0;
    };
    int x = out.x0;
    const int g_end = out.x1 / kGroup;
    for (int g = (out.x0 + kGroup - 1) / kGroup; g < g_end;) {
      if (!taken(g)) {
        ++g;
        continue;
      }
      int run_end = g + 1;
      while (run_end < g_end && taken(run_end)) ++run_end;
      plain(x, g * kGroup);
      kernel(rows, h, &pixel_groups_[static_cast<std::size_t>(g)], run_end - g, dst + (g * kGroup - out.x0));
      x = run_end * kGroup;
      g = run_end;
    }
    plain(x, out.x1);
  }
}

void Downsampler::RenderAnySizePlain(Canvas& canvas, const Rect& out, std::uint32_t* at,
                                     int stride_words) const {
  const auto& spread = Spread();
  const auto& colour = SampleColour();
  const int width = out.x1 - out.x0;
  const int* sx0 = col_s0_.data() + out.x0;
  const int* sx1 = col_s1_.data() + out.x0;
  const std::uint32_t* mask = col_mask_.data() + out.x0;
  const std::uint64_t* const* sums = col_sums_.data() + out.x0;
  // Running sums of the spread colours of a run's sample columns: a pixel's sum is the
  // difference of two of them, whatever its width. The fields overflow into one another
  // along a long run, but a difference of two sums is exact in 64-bit arithmetic.
  std::vector<std::uint64_t> running;  // sized when first needed: most screens never need it
  const std::uint8_t* rows[kMaxRowsWithoutDivision];
  for (int py = out.y0; py < out.y1; ++py) {
    auto [sy0, sy1] = SampleRange(row_start_, py, kCanvasHeight);
    const int h = sy1 - sy0;
    const bool summed = h <= kMaxRowsWithoutDivision && all_tables_;
    if (summed)
      for (int k = 0; k < h; ++k) rows[k] = canvas.Row(sy0 + k);
    std::uint32_t* dst = at + static_cast<std::ptrdiff_t>(py - out.y0) * stride_words;
    for (int x = 0; x < width;) {
      const int block_end = std::min(x + kBlockPixels, width);
      if (block_end - x == kBlockPixels) {
        const int c0 = sx0[static_cast<std::size_t>(x)];
        const std::uint8_t v = canvas.Row(sy0)[c0];
        if (Uniform(canvas, sy0, sy1, c0, sx1[static_cast<std::size_t>(block_end - 1)], v)) {
          FillPixels(dst + x, block_end - x, colour[v]);
          x = block_end;
          continue;
        }
      }
      for (; x < block_end; x += kRunPixels) {
        const int run = std::min(kRunPixels, block_end - x);
        // The samples of the whole run hold those of each of its pixels.
        const int c0 = sx0[static_cast<std::size_t>(x)];
        const int c1 = sx1[static_cast<std::size_t>(x + run - 1)];
        const std::uint8_t v = canvas.Row(sy0)[c0];
        if (Uniform(canvas, sy0, sy1, c0, c1, v)) {
          FillPixels(dst + x, run, colour[v]);
          continue;
        }
        if (!summed) {
          for (int i = x; i < x + run; ++i)
            dst[i] = PixelBySamples(canvas, sx0[static_cast<std::size_t>(i)],
                                    sx1[static_cast<std::size_t>(i)], sy0, sy1);
          continue;
        }
        bool looked_up = true;
        for (int i = x; i < x + run; ++i)
          looked_up = looked_up && sums[static_cast<std::size_t>(i)] != nullptr;
        if (looked_up) {
          for (int i = x; i < x + run; ++i) {
            const auto c = static_cast<std::size_t>(i);
            const std::uint64_t* table = sums[c];
            std::uint64_t s = 0;
            for (int k = 0; k < h; ++k) s += table[GroupIndexOfThree(rows[k] + sx0[c], mask[c])];
            dst[i] = PixelOf(s, mean_[static_cast<std::size_t>((sx1[c] - sx0[c]) * h)].data());
          }
          continue;
        }
        // As long as the run's samples (not the canvas's width: this runs for every
        // small rectangle of a turn, and zeroing 32 KB each time cost more than the sums).
        if (running.size() < static_cast<std::size_t>(c1 - c0) + 1) running.resize(static_cast<std::size_t>(c1 - c0) + 1);
        std::uint64_t sum = 0;
        for (int j = c0; j < c1; ++j) {
          for (int k = 0; k < h; ++k) sum += spread[rows[k][j]];
          running[static_cast<std::size_t>(j - c0) + 1] = sum;
        }
        running[0] = 0;
        for (int i = x; i < x + run; ++i) {
          const int a = sx0[static_cast<std::size_t>(i)], b = sx1[static_cast<std::size_t>(i)];
          const std::uint64_t s =
              running[static_cast<std::size_t>(b - c0)] - running[static_cast<std::size_t>(a - c0)];
          dst[i] = PixelOf(s, mean_[static_cast<std::size_t>((b - a) * h)].data());
        }
      }
    }
  }
}

std::uint32_t Downsampler::PixelBySamples(Canvas& canvas, int sx0, int sx1, int sy0, int sy1) const {
  // One row's spread colours fit their 21-bit fields (a row holds at most
  // kCanvasWidth samples of 255 at most each); the rows' sums are added channel by
  // channel, which no pixel's size can overflow.
  static_assert(static_cast<std::uint64_t>(kCanvasWidth) * 255 <= kField);
  const auto& spread = Spread();
  std::uint64_t sum[3] = {0, 0, 0};
  for (int sy = sy0; sy < sy1; ++sy) {
    const std::uint8_t* row = canvas.Row(sy);
    std::uint64_t s = 0;
    for (int sx = sx0; sx < sx1; ++sx) s += spread[row[sx]];
    sum[0] += s & kField;
    sum[1] += (s >> kShiftG) & kField;
    sum[2] += s >> kShiftB;
  }
  const int n = (sx1 - sx0) * (sy1 - sy0);
  const std::uint8_t* mean = MeanTable(n);
  const double inverse = 1.0 / n;
  const auto channel = [&](std::uint64_t c) { return mean != nullptr ? mean[c] : RoundedMean(c, inverse); };
  return (channel(sum[0]) << 16) | (channel(sum[1]) << 8) | channel(sum[2]);
}

void Downsampler::RenderBySamples(Canvas& canvas, const Rect& out, std::uint32_t* pixels,
                                  int stride_words) const {
  for (int py = out.y0; py < out.y1; ++py) {
    auto [sy0, sy1] = SampleRange(row_start_, py, kCanvasHeight);
    std::uint32_t* dst = pixels + static_cast<std::ptrdiff_t>(py) * stride_words;
    for (int px = out.x0; px < out.x1; ++px) {
      auto [sx0, sx1] = SampleRange(col_start_, px, kCanvasWidth);
      dst[px] = PixelBySamples(canvas, sx0, sx1, sy0, sy1);
    }
  }
}

}  // namespace platform

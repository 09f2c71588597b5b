#include "platform/canvas/filter_simd.h"

#include <array>
#include <cstddef>

#include "platform/canvas/palette.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define PLATFORM_FILTER_X86_KERNELS 1
#include <immintrin.h>
#endif

namespace platform::wide {

namespace {

bool forced_plain = false;
bool forced_without_avx2 = false;

// The four low bits of a sample name its colour (palette index + 1, the background's
// 16 as 0): one channel of each, as a 16-entry table for byte shuffles.
using ChannelTable = std::array<std::uint8_t, 16>;

template <std::uint8_t Rgb::*kChannel>
constexpr ChannelTable Channel() {
  ChannelTable t{};
  for (std::size_t code = 0; code < t.size(); ++code) t[code] = kPalette[(code + 15) % 16].*kChannel;
  return t;
}

constexpr ChannelTable kRed = Channel<&Rgb::r>();
constexpr ChannelTable kGreen = Channel<&Rgb::g>();
constexpr ChannelTable kBlue = Channel<&Rgb::b>();

constexpr std::array<std::uint32_t, 16> kColourOfCode = [] {
  std::array<std::uint32_t, 16> t{};
  for (std::size_t code = 0; code < t.size(); ++code)
    t[code] = static_cast<std::uint32_t>(kRed[code] << 16 | kGreen[code] << 8 | kBlue[code]);
  return t;
}();

// Shuffles that take the samples of one phase (positions 3i + phase, i = 0..15) out of
// 48 consecutive samples loaded as three 16-byte pieces: piece k gives those that lie
// in it, the other bytes of the shuffle are 0x80 (zero).
using Shuffle = std::array<std::uint8_t, 16>;

constexpr Shuffle PhaseShuffle(int piece, int phase) {
  Shuffle s{};
  for (int i = 0; i < 16; ++i) {
    const int at = 3 * i + phase - 16 * piece;
    s[static_cast<std::size_t>(i)] = at >= 0 && at < 16 ? static_cast<std::uint8_t>(at) : 0x80;
  }
  return s;
}

constexpr std::array<std::array<Shuffle, 3>, 3> kPhases = {{
    {{PhaseShuffle(0, 0), PhaseShuffle(1, 0), PhaseShuffle(2, 0)}},
    {{PhaseShuffle(0, 1), PhaseShuffle(1, 1), PhaseShuffle(2, 1)}},
    {{PhaseShuffle(0, 2), PhaseShuffle(1, 2), PhaseShuffle(2, 2)}},
}};

static_assert(MeanOfNine(0) == 0 && MeanOfNine(9 * 255) == 255);

constexpr ChannelTable kCodes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// A pixel of nine samples of two colours a and b, n of them b, is each channel's
// MeanOfNine((9 - n) * a + n * b): the three channels of every count, per pair of codes.
struct PairMeans {
  ChannelTable red{}, green{}, blue{};
};

constexpr std::array<PairMeans, 256> kPairMeans = [] {
  std::array<PairMeans, 256> t{};
  for (std::size_t a = 0; a < 16; ++a)
    for (std::size_t b = 0; b < 16; ++b) {
      PairMeans& m = t[a * 16 + b];
      for (int n = 0; n <= 9; ++n) {
        const auto mean = [&](const ChannelTable& c) {
          return static_cast<std::uint8_t>(MeanOfNine((9 - n) * c[a] + n * c[b]));
        };
        m.red[static_cast<std::size_t>(n)] = mean(kRed);
        m.green[static_cast<std::size_t>(n)] = mean(kGreen);
        m.blue[static_cast<std::size_t>(n)] = mean(kBlue);
      }
    }
  return t;
}();

#if PLATFORM_FILTER_X86_KERNELS

// Each 128-bit lane works on 16 pixels of its own: the low lane on the block's first
// 16, the high lane on the next 16.
__attribute__((target("avx2"))) inline __m256i Broadcast(const std::array<std::uint8_t, 16>& bytes) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data())));
}

__attribute__((target("avx2"))) inline __m256i LoadLanes(const std::uint8_t* low) {
  return _mm256_inserti128_si256(
      _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low))),
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(low + 48)), 1);
}

// The sums of one channel over each pixel's nine samples, 16-bit, rounded to the mean:
// `pairs` hold the pixels' sample codes two by two (first 8 pixels of each lane in
// `lo`, the others in `hi`), a code with its top bit set counting as nothing.
__attribute__((target("avx2"))) inline void MeanChannel(const __m256i (&lo)[5], const __m256i (&hi)[5],
                                                        __m256i table, __m256i& mean_lo, __m256i& mean_hi) {
  const __m256i ones = _mm256_set1_epi8(1);
  __m256i sum_lo = _mm256_maddubs_epi16(_mm256_shuffle_epi8(table, lo[0]), ones);
  __m256i sum_hi = _mm256_maddubs_epi16(_mm256_shuffle_epi8(table, hi[0]), ones);
  #pragma GCC unroll 9
  for (int j = 1; j < 5; ++j) {
    sum_lo = _mm256_add_epi16(sum_lo, _mm256_maddubs_epi16(_mm256_shuffle_epi8(table, lo[j]), ones));
    sum_hi = _mm256_add_epi16(sum_hi, _mm256_maddubs_epi16(_mm256_shuffle_epi8(table, hi[j]), ones));
  }
  // MeanOfNine, 16 lanes at a time.
  const __m256i four = _mm256_set1_epi16(4);
  const __m256i ninth = _mm256_set1_epi16(7282);
  mean_lo = _mm256_mulhi_epu16(_mm256_add_epi16(sum_lo, four), ninth);
  mean_hi = _mm256_mulhi_epu16(_mm256_add_epi16(sum_hi, four), ninth);
}

// Writes the 32 pixels of four words w0 to w3 (pixels 0-3, 4-7, 8-11 and 12-15 of each
// lane) in order.
__attribute__((target("avx2"))) inline void StoreLanes(__m256i w0, __m256i w1, __m256i w2, __m256i w3,
                                                       std::uint32_t* dst) {
  auto* out = reinterpret_cast<__m256i*>(dst);
  _mm256_storeu_si256(out, _mm256_permute2x128_si256(w0, w1, 0x20));
  _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(w2, w3, 0x20));
  _mm256_storeu_si256(out + 2, _mm256_permute2x128_si256(w0, w1, 0x31));
  _mm256_storeu_si256(out + 3, _mm256_permute2x128_si256(w2, w3, 0x31));
}

// A block of two colours (a text's ink on the page, a line on a panel: most blocks that
// are not one colour) needs no sums: each pixel is the mean of its count of the second
// colour's samples, looked up. `raw[r][k]` are the block's samples (row r, bytes 32k
// on), `first` the first one's code, and `differ` the or of every code xor `first`:
// where there are two codes, their xor. Writes the block and returns true when every
// code is `first` or `first ^ differ`, else leaves the block to the sums.
__attribute__((target("avx2"))) inline bool TwoColours(const __m256i (&raw)[3][3], int first, int differ,
                                                       const __m256i (&phase)[3][3], std::uint32_t* dst) {
  const int other = first ^ differ;
  const __m256i low_bits = _mm256_set1_epi8(0x0F);
  const __m256i b = _mm256_set1_epi8(static_cast<char>(other));
  // With one bit of difference every code is one of the two already; else any other
  // code looks up as not 0 here.
  if ((differ & (differ - 1)) != 0) {
    const __m256i codes_in_order = Broadcast(kCodes);
    const __m256i neither = _mm256_xor_si256(
        _mm256_or_si256(_mm256_cmpeq_epi8(codes_in_order, _mm256_set1_epi8(static_cast<char>(first))),
                        _mm256_cmpeq_epi8(codes_in_order, b)),
        _mm256_set1_epi8(-1));
    __m256i strays = _mm256_setzero_si256();
#pragma GCC unroll 9
    for (int r = 0; r < 3; ++r)
#pragma GCC unroll 9
      for (int k = 0; k < 3; ++k)
        strays = _mm256_or_si256(strays, _mm256_shuffle_epi8(neither, _mm256_and_si256(raw[r][k], low_bits)));
    if (!_mm256_testz_si256(strays, strays)) return false;
  }
  // Each byte of `column[k]`: minus how many of the three rows hold b there.
  __m256i column[3];
#pragma GCC unroll 9
  for (int k = 0; k < 3; ++k) {
    column[k] = _mm256_setzero_si256();
#pragma GCC unroll 9
    for (int r = 0; r < 3; ++r)
      column[k] = _mm256_add_epi8(column[k], _mm256_cmpeq_epi8(_mm256_and_si256(raw[r][k], low_bits), b));
  }
  // As LoadLanes arranges them: each lane's 48 bytes, 16 at a time.
  const __m256i counts[3] = {_mm256_permute2x128_si256(column[0], column[1], 0x30),
                             _mm256_permute2x128_si256(column[0], column[2], 0x21),
                             _mm256_permute2x128_si256(column[1], column[2], 0x30)};
  // Each pixel's three columns of counts added: minus its count of b, 0 to 9.
  __m256i minus = _mm256_setzero_si256();
#pragma GCC unroll 9
  for (int p = 0; p < 3; ++p)
    minus = _mm256_add_epi8(minus, _mm256_or_si256(_mm256_or_si256(_mm256_shuffle_epi8(counts[0], phase[p][0]),
                                                                   _mm256_shuffle_epi8(counts[1], phase[p][1])),
                                                   _mm256_shuffle_epi8(counts[2], phase[p][2])));
  const __m256i n = _mm256_sub_epi8(_mm256_setzero_si256(), minus);
  const PairMeans& means = kPairMeans[static_cast<std::size_t>(first * 16 + other)];
  const __m256i red = _mm256_shuffle_epi8(Broadcast(means.red), n);
  const __m256i green = _mm256_shuffle_epi8(Broadcast(means.green), n);
  const __m256i blue = _mm256_shuffle_epi8(Broadcast(means.blue), n);
  // 0x00RRGGBB: blue and green as the low 16 bits, red (with a zero byte) as the high.
  const __m256i zero = _mm256_setzero_si256();
  const __m256i gb_lo = _mm256_unpacklo_epi8(blue, green), gb_hi = _mm256_unpackhi_epi8(blue, green);
  const __m256i r_lo = _mm256_unpacklo_epi8(red, zero), r_hi = _mm256_unpackhi_epi8(red, zero);
  StoreLanes(_mm256_unpacklo_epi16(gb_lo, r_lo), _mm256_unpackhi_epi16(gb_lo, r_lo), _mm256_unpacklo_epi16(gb_hi, r_hi),
             _mm256_unpackhi_epi16(gb_hi, r_hi), dst);
  return true;
}

__attribute__((target("avx2"))) void ThirdsAvx2(const std::uint8_t* const rows[3], int blocks,
                                                std::uint32_t* dst) {
  const __m256i low_bits = _mm256_set1_epi8(0x0F);
  const __m256i nothing = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i red = Broadcast(kRed), green = Broadcast(kGreen), blue = Broadcast(kBlue);
  __m256i phase[3][3];
  #pragma GCC unroll 9
  for (int p = 0; p < 3; ++p)
    #pragma GCC unroll 9
    for (int k = 0; k < 3; ++k) phase[p][k] = Broadcast(kPhases[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)]);
  for (int b = 0; b < blocks; ++b, dst += kThirdsBlock) {
    // Most blocks are one colour (the page, a box's fill): filled, not summed.
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(b) * 3 * kThirdsBlock;
    const std::uint8_t v = rows[0][first];
    const __m256i same = _mm256_set1_epi8(static_cast<char>(v));
    // Every sample xor the first: all 0 for one colour, and where there are two, their
    // codes' xor in the low bits.
    __m256i raw[3][3], other = _mm256_setzero_si256();
#pragma GCC unroll 9
    for (int r = 0; r < 3; ++r)
#pragma GCC unroll 9
      for (int k = 0; k < 3; ++k) {
        raw[r][k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[r] + first + 32 * k));
        other = _mm256_or_si256(other, _mm256_xor_si256(raw[r][k], same));
      }
    if (_mm256_testz_si256(other, other)) {
      const __m256i fill = _mm256_set1_epi32(static_cast<int>(kColourOfCode[v & 0xF]));
      auto* out = reinterpret_cast<__m256i*>(dst);
#pragma GCC unroll 9
      for (int k = 0; k < 4; ++k) _mm256_storeu_si256(out + k, fill);
      continue;
    }
    __m128i folded = _mm_or_si128(_mm256_castsi256_si128(other), _mm256_extracti128_si256(other, 1));
    folded = _mm_or_si128(folded, _mm_srli_si128(folded, 8));
    folded = _mm_or_si128(folded, _mm_srli_si128(folded, 4));
    folded = _mm_or_si128(folded, _mm_srli_si128(folded, 2));
    folded = _mm_or_si128(folded, _mm_srli_si128(folded, 1));
    if (TwoColours(raw, v & 0xF, _mm_cvtsi128_si32(folded) & 0xF, phase, dst)) continue;
    // codes[3 * row + phase]: the codes of one sample of each of the lane's 16 pixels.
    __m256i codes[9];
    #pragma GCC unroll 9
    for (int r = 0; r < 3; ++r) {
      const std::uint8_t* at = rows[r] + first;
      __m256i piece[3];
      #pragma GCC unroll 9
      for (int k = 0; k < 3; ++k) piece[k] = _mm256_and_si256(LoadLanes(at + 16 * k), low_bits);
      #pragma GCC unroll 9
      for (int p = 0; p < 3; ++p)
        codes[3 * r + p] = _mm256_or_si256(
            _mm256_or_si256(_mm256_shuffle_epi8(piece[0], phase[p][0]), _mm256_shuffle_epi8(piece[1], phase[p][1])),
            _mm256_shuffle_epi8(piece[2], phase[p][2]));
    }
    // Two codes of each pixel side by side, so that one multiply-add sums their channel
    // values into 16 bits; the ninth goes with nothing.
    __m256i lo[5], hi[5];
    #pragma GCC unroll 9
    for (int j = 0; j < 4; ++j) {
      lo[j] = _mm256_unpacklo_epi8(codes[2 * j], codes[2 * j + 1]);
      hi[j] = _mm256_unpackhi_epi8(codes[2 * j], codes[2 * j + 1]);
    }
    lo[4] = _mm256_unpacklo_epi8(codes[8], nothing);
    hi[4] = _mm256_unpackhi_epi8(codes[8], nothing);
    __m256i r_lo, r_hi, g_lo, g_hi, b_lo, b_hi;
    MeanChannel(lo, hi, red, r_lo, r_hi);
    MeanChannel(lo, hi, green, g_lo, g_hi);
    MeanChannel(lo, hi, blue, b_lo, b_hi);
    // 0x00RRGGBB: green and blue as the low 16 bits, red as the high.
    const __m256i gb_lo = _mm256_or_si256(_mm256_slli_epi16(g_lo, 8), b_lo);
    const __m256i gb_hi = _mm256_or_si256(_mm256_slli_epi16(g_hi, 8), b_hi);
    const __m256i w0 = _mm256_unpacklo_epi16(gb_lo, r_lo);  // pixels 0-3 of each lane
    const __m256i w1 = _mm256_unpackhi_epi16(gb_lo, r_lo);  // 4-7
    const __m256i w2 = _mm256_unpacklo_epi16(gb_hi, r_hi);  // 8-11
    const __m256i w3 = _mm256_unpackhi_epi16(gb_hi, r_hi);  // 12-15
    StoreLanes(w0, w1, w2, w3, dst);
  }
}

// The pixel groups' kernel, compiled twice: for SSSE3, which every x86-64 processor of
// the last fifteen years has, and for AVX2, whose encoding of the same 128-bit work
// (three operands, no copies of registers) and one store for eight pixels of one
// colour take 5 to 13% fewer instructions a turn (the near-identical turn, 1280 to
// 5120 wide).
#define PLATFORM_GROUPS_TARGET "ssse3"
namespace ssse3 {
__attribute__((target("ssse3"))) inline void FillEight(std::uint32_t* dst, std::uint32_t colour) {
  const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), four);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst) + 1, four);
}
#include "platform/canvas/filter_groups_kernel.inc"
}  // namespace ssse3
#undef PLATFORM_GROUPS_TARGET
#define PLATFORM_GROUPS_TARGET "avx2"
namespace avx2 {
__attribute__((target("avx2"))) inline void FillEight(std::uint32_t* dst, std::uint32_t colour) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_set1_epi32(static_cast<int>(colour)));
}
#include "platform/canvas/filter_groups_kernel.inc"
}  // namespace avx2
#undef PLATFORM_GROUPS_TARGET

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

bool HasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}

#else

bool HasAvx2() { return false; }
bool HasSsse3() { return false; }
constexpr ThirdsKernel ThirdsAvx2 = nullptr;
namespace ssse3 {
constexpr GroupsKernel Kernel = nullptr;
}
namespace avx2 {
constexpr GroupsKernel Kernel = nullptr;
}

#endif

// `kernel` where the processor has the instructions it needs and neither the plain
// loops nor a processor without AVX2 are forced.
template <class Kernel>
Kernel Chosen(Kernel kernel, bool has) {
  return !forced_plain && has ? kernel : nullptr;
}

}  // namespace

ThirdsKernel Thirds() { return Chosen(ThirdsAvx2, HasAvx2() && !forced_without_avx2); }

GroupsKernel Groups() {
  const bool avx2 = HasAvx2() && !forced_without_avx2;
  return Chosen(avx2 ? avx2::Kernel : ssse3::Kernel, avx2 || HasSsse3());
}

Division DivisionFor(int n, const std::uint8_t* table) {
  if (table == nullptr || n < 1 || n > 255) return {};
  const int top = 255 * n;
  for (int round = 0; round <= n; ++round)
    for (long long multiplier : {65536LL / n, 65536LL / n + 1, 65535LL}) {
      if (multiplier > 65535 || (top + round) > 65535) continue;
      bool exact = true;
      for (int sum = 0; sum <= top && exact; ++sum)
        exact = ((sum + round) * multiplier) >> 16 == table[sum];
      if (exact) return {static_cast<std::uint16_t>(round), static_cast<std::uint16_t>(multiplier)};
    }
  return {};
}

std::vector<PixelGroup> PixelGroups(const std::vector<int>& s0, const std::vector<int>& s1, int samples_per_row,
                                    const Divisions& division) {
  std::vector<PixelGroup> groups(s0.size() / kGroupPixels);
  bool whole_rows = true;  // every group fits, but those whose loads pass the row's end
  for (std::size_t g = 0; g < groups.size(); ++g) {
    PixelGroup& group = groups[g];
    bool fits = true, past_end = false;
    group.heights = 0b11110;
    for (std::size_t k = 0; k < 2 && fits; ++k) {
      const std::size_t first = g * kGroupPixels + 4 * k;
      const int base = s0[first];
      past_end = base + 16 > samples_per_row;
      fits = !past_end;
      for (std::size_t i = 0; i < 4 && fits; ++i) {
        const int a = s0[first + i], w = s1[first + i] - a;
        fits = a >= base && w >= 1 && w <= kMaxSide && a + w - base <= 16;
        if (!fits) break;
        for (std::size_t j = 0; j < 4; ++j) {
          const bool sample = static_cast<int>(j) < w;
          group.shuffle[k][4 * i + j] = sample ? static_cast<std::uint8_t>(a + static_cast<int>(j) - base) : 0x80;
          group.none[k][4 * i + j] = sample ? 0 : 0x80;
        }
        for (int h = 1; h <= kMaxSide; ++h) {
          const Division& d = division[static_cast<std::size_t>(w * h)];
          if (d.multiplier == 0) group.heights &= ~(1u << h);
          group.round[static_cast<std::size_t>(h - 1)][4 * k + i] = d.round;
          group.multiplier[static_cast<std::size_t>(h - 1)][4 * k + i] = d.multiplier;
        }
      }
      group.base[k] = base;
    }
    if (!fits || group.heights == 0) {
      group = PixelGroup{};
      whole_rows = whole_rows && past_end;
    }
  }
  // The plain loops are quicker along a whole row than in pieces between groups: the
  // kernel takes all of a row (but the last groups, whose loads would pass the row's
  // end: two at 1920 pixels, three at 5120) or none of it.
  if (!whole_rows) groups.assign(groups.size(), PixelGroup{});
  return groups;
}

bool ForcePlain(bool plain) {
  const bool before = forced_plain;
  forced_plain = plain;
  return before;
}

bool ForceWithoutAvx2(bool without) {
  const bool before = forced_without_avx2;
  forced_without_avx2 = without;
  return before;
}

}  // namespace platform::wide

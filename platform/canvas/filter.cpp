// Which pixels a present brings up to date: the changed rectangles taken from the
// canvas, the background set back after a clear, the kept samples compared, and the
// rectangles written and sent (the arithmetic of each pixel is filter_render.cpp's).
#include "platform/canvas/filter.h"

#include <algorithm>
#include <utility>

#include "platform/canvas/palette.h"

namespace platform {

namespace {

// More rectangles than this drawn on one page are kept as the one that holds them all.
constexpr std::size_t kMaxDrawn = 256;

long long Area(const Rect& r) { return static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0); }

// Merges rectangles whose bounding box is no larger than the two together (one inside
// the other, the same drawn again, neighbours that line up), so that no pixel is sent
// to the screen twice for them. One pass, each rectangle against those after it (a
// page turn brings a few hundred of them; trying every pair anew after each merge
// cost more than the pixels it saved).
void Coalesce(std::vector<Rect>& rects) {
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = i + 1; j < rects.size();) {
      const Rect both = rects[i].Union(rects[j]);
      if (Area(both) <= Area(rects[i]) + Area(rects[j])) {
        rects[i] = both;
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        j = i + 1;  // the grown one may now take in those it passed
      } else {
        ++j;
      }
    }
}

}  // namespace

void Downsampler::NoteDrawn(const std::vector<Rect>& rects) {
  drawn_.insert(drawn_.end(), rects.begin(), rects.end());
  if (drawn_.size() > kMaxDrawn) {
    Rect all = drawn_.front();
    for (const Rect& r : drawn_) all = all.Union(r);
    drawn_.assign(1, all);
  }
}

std::vector<Rect> Downsampler::UpdateDiffering(Canvas& canvas, std::uint32_t* pixels, int stride_words) {
  // A program waiting for a key presents again and again with nothing new.
  if (!canvas.HasChanges()) return {};
  if (plain_ || !shown_.valid()) {
    RenderAll(canvas, pixels, stride_words);
    return {Rect{0, 0, out_w_, out_h_}};
  }
  return UpdateShown(canvas, pixels, stride_words);
}

namespace {

// Output rows rendered together: every rectangle's part in one band is rendered before
// the next band's, so that the sample rows of neighbouring rectangles are read while
// they are still in the cache (a page turn brings hundreds of rectangles side by side).
constexpr int kBandRows = 16;

// The bands of kBandRows rows that `outs` reach, [first, last).
struct Bands {
  int first = 0, last = 0;
};

Bands BandsOf(const std::vector<Rect>& outs) {
  Bands b;
  if (outs.empty()) return b;
  int top = outs.front().y0, bottom = outs.front().y1;
  for (const Rect& r : outs) {
    top = std::min(top, r.y0);
    bottom = std::max(bottom, r.y1);
  }
  b.first = top / kBandRows;
  b.last = (bottom + kBandRows - 1) / kBandRows;
  return b;
}

}  // namespace

void Downsampler::RenderBands(Canvas& canvas, const std::vector<Rect>& outs, std::uint32_t* pixels,
                              int stride_words, ShownSamples* keeping) const {
  const Bands bands = BandsOf(outs);
  const int count = bands.last - bands.first;
  // Each band's rectangles (the indices of those reaching into band i are
  // in_band[start[i]] to in_band[start[i + 1] - 1]): a page turn brings a thousand
  // small ones, each in a few of the bands.
  std::vector<int> start(static_cast<std::size_t>(count) + 1, 0), in_band;
  const auto band_range = [&](const Rect& r) {
    return std::pair{r.y0 / kBandRows - bands.first, (r.y1 - 1) / kBandRows - bands.first + 1};
  };
  for (const Rect& r : outs) {
    if (r.empty()) continue;
    const auto [b0, b1] = band_range(r);
    for (int b = b0; b < b1; ++b) ++start[static_cast<std::size_t>(b) + 1];
  }
  for (int b = 0; b < count; ++b) start[static_cast<std::size_t>(b) + 1] += start[static_cast<std::size_t>(b)];
  in_band.resize(static_cast<std::size_t>(start.back()));
  std::vector<int> next(start.begin(), start.end() - 1);
  for (std::size_t i = 0; i < outs.size(); ++i) {
    if (outs[i].empty()) continue;
    const auto [b0, b1] = band_range(outs[i]);
    for (int b = b0; b < b1; ++b) in_band[static_cast<std::size_t>(next[static_cast<std::size_t>(b)]++)] = static_cast<int>(i);
  }
  for (int i = 0; i < count; ++i) {
    const int y = (bands.first + i) * kBandRows;
    for (int k = start[static_cast<std::size_t>(i)]; k < start[static_cast<std::size_t>(i) + 1]; ++k) {
      const Rect& r = outs[static_cast<std::size_t>(in_band[static_cast<std::size_t>(k)])];
      RenderKnowing(canvas, Rect{r.x0, std::max(y, r.y0), r.x1, std::min(y + kBandRows, r.y1)}, pixels, stride_words);
    }
    if (keeping != nullptr)
      keeping->KeepLeft(canvas, row_start_[static_cast<std::size_t>(std::min(y + kBandRows, out_h_))]);
  }
}

// What was written since the last call, each piece as the box of its differing pixels
// (a page's scattered changes are sent as themselves, not as the rows they span), or
// the whole picture where they cover half of it or more: the screen takes one
// rectangle faster than a dozen that cover most of it (a turn from the main menu to a
// lesson page, in the window: 2.37 ms against 2.78 at 1920x1080, 6.29 against 7.22
// at 4K).
std::vector<Rect> Downsampler::TakeToSend() {
  Coalesce(differing_);
  long long area = 0;
  for (const Rect& r : differing_) area += Area(r);
  if (2 * area >= static_cast<long long>(out_w_) * out_h_) {
    differing_.clear();
    return {Rect{0, 0, out_w_, out_h_}};
  }
  return std::exchange(differing_, {});
}

std::vector<Rect> Downsampler::UpdateShown(Canvas& canvas, std::uint32_t* pixels, int stride_words) {
  Canvas::Changes changes = canvas.TakeChanged();
  // Kept up to date for a later Update, which fills what the last page drew.
  std::vector<Rect> drawn;
  for (const Rect& r : changes.rects) {
    const Rect out = WorkRect(r);
    if (!out.empty()) drawn.push_back(out);
  }
  if (changes.cleared) drawn_.clear();
  NoteDrawn(drawn);
  std::vector<Rect>& look = changes.rects;
  look.insert(look.end(), changes.reset.begin(), changes.reset.end());
  std::vector<Rect> outs;
  // The pixels that the differing samples fall in are rendered straight into the
  // pixels shown and sent: nothing else can differ. Both go by the few rectangles the
  // differing tiles make up (the pixels between are rendered and sent as they were).
  // The work is widened to the kernels' blocks; the pixels it adds are as shown already.
  for (const Rect& samples : shown_.CompareAndKeep(canvas, look)) {
    const Rect out = OutputRect(samples);
    if (!out.empty()) differing_.push_back(out);
    const Rect work = WorkRect(samples);
    if (!work.empty()) outs.push_back(work);
  }
  RenderBands(canvas, outs, pixels, stride_words, &shown_);
  shown_.KeepLeft(canvas);
  return TakeToSend();
}

std::vector<Rect> Downsampler::Update(Canvas& canvas, std::uint32_t* pixels, int stride_words) {
  // A program waiting for a key presents again and again with nothing new.
  if (!canvas.HasChanges()) return {};
  if (plain_) {
    RenderAll(canvas, pixels, stride_words);
    return {Rect{0, 0, out_w_, out_h_}};
  }
  shown_.Forget();
  Canvas::Changes changes = canvas.TakeChanged();
  std::vector<Rect> drawn;
  for (const Rect& r : changes.rects) {
    const Rect out = WorkRect(r);
    if (!out.empty()) drawn.push_back(out);
  }
  std::vector<Rect> written;
  if (changes.cleared) {
    // The picture is the background already but where the last page was drawn; of
    // that, only what nothing was drawn over since is set back to the background (the
    // rest is rendered below).
    const Rgb& bg = kPalette[kBackground];
    const std::uint32_t background = static_cast<std::uint32_t>(bg.r << 16 | bg.g << 8 | bg.b);
    std::vector<std::pair<int, int>> spans;
    std::vector<const Rect*> over;  // the new rectangles that overlap the old one
    for (const Rect& old : drawn_) {
      over.clear();
      for (const Rect& out : drawn)
        if (out.y1 > old.y0 && out.y0 < old.y1 && out.x1 > old.x0 && out.x0 < old.x1) over.push_back(&out);
      for (int y = old.y0; y < old.y1; ++y) {
        spans.clear();
        for (const Rect* out : over)
          if (y >= out->y0 && y < out->y1) spans.emplace_back(out->x0, out->x1);
        std::sort(spans.begin(), spans.end());
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride_words;
        int x = old.x0;
        for (const auto& [x0, x1] : spans) {
          if (x0 > x) std::fill(row + x, row + x0, background);
          x = std::max(x, x1);
        }
        if (x < old.x1) std::fill(row + x, row + old.x1, background);
      }
    }
    written.swap(drawn_);
  }
  RenderBands(canvas, drawn, pixels, stride_words);
  NoteDrawn(drawn);
  written.insert(written.end(), drawn.begin(), drawn.end());
  return written;
}

void Downsampler::RenderAll(Canvas& canvas, std::uint32_t* pixels, int stride_words) {
  canvas.TakeChanged();
  const Rect all{0, 0, out_w_, out_h_};
  if (plain_) return RenderAnySizePlain(canvas, all, pixels, stride_words);
  RenderBands(canvas, {all}, pixels, stride_words);
  drawn_.assign(1, all);
  shown_.Keep(canvas);
}

}  // namespace platform

#pragma once
// Filters the canvas down (or up) to an image of the whole logical area at any pixel
// size: each output pixel is the mean colour of the samples under it. The headless
// host uses it at 1350x720 and the window host at the letterboxed size of the window,
// so both show one picture.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/filter_simd.h"
#include "platform/canvas/zeroed_buffer.h"
#include "platform/canvas/shown_samples.h"

namespace platform {

class Downsampler {
 public:
  // `plain` (see PlainPipeline): every update filters the whole picture by the plain
  // loops and returns it whole.
  explicit Downsampler(int out_width = kLogicalWidth, int out_height = kLogicalHeight,
                       bool plain = PlainPipeline());
  int width() const { return out_w_; }
  int height() const { return out_h_; }

  // Brings `pixels` (the whole output, row y at pixels + y * stride_words, as this
  // downsampler last left them) up to date with what changed on the canvas since its
  // last TakeChanged; returns the output rectangles written (none: nothing changed;
  // they may overlap).
  // After a clear only what the last page drew on is set back to the background.
  std::vector<Rect> Update(Canvas& canvas, std::uint32_t* pixels, int stride_words);
  // The same pixels as Update, but the rectangles returned hold only what differs from
  // what was shown: a page turn that keeps its panel sends the screen its new texts,
  // not the panel again. The samples shown are kept (ShownSamples), so that only the
  // pixels of samples that differ are filtered again and returned: a panel drawn anew
  // sample for sample costs a comparison, not its filtering. Before any samples are
  // kept (no RenderAll yet, or an Update since) the whole output is written afresh
  // and returned.
  std::vector<Rect> UpdateDiffering(Canvas& canvas, std::uint32_t* pixels, int stride_words);
  // Writes the whole output afresh (pixels of any content before), takes the canvas's
  // changes and keeps its samples as shown.
  void RenderAll(Canvas& canvas, std::uint32_t* pixels, int stride_words);

  // The output pixels that the samples of `changed` fall in.
  Rect OutputRect(const Rect& changed) const;
  // Writes the output pixels of `out` (from OutputRect) as 0x00RRGGBB words into
  // `pixels`, whose row `y` begins at pixels + y * stride_words.
  void Render(Canvas& canvas, const Rect& out, std::uint32_t* pixels,
              int stride_words) const;
  // The same pixels as Render, each added up sample by sample: the plain arithmetic
  // that Render's faster paths (colour groups looked up, runs of one colour, running
  // sums) must give exactly. Slow; for tests.
  void RenderBySamples(Canvas& canvas, const Rect& out, std::uint32_t* pixels,
                       int stride_words) const;

 private:
  // What UpdateShown wrote since the last call, as the rectangles to send.
  std::vector<Rect> TakeToSend();
  // The output pixels filtered again for a change of the samples of `changed`: those
  // they fall in, widened where the filter does whole blocks faster.
  Rect WorkRect(const Rect& changed) const;
  // UpdateDiffering once the samples shown are kept.
  std::vector<Rect> UpdateShown(Canvas& canvas, std::uint32_t* pixels, int stride_words);
  ShownSamples shown_;
  // Renders `outs` (possibly overlapping) band by band; with `keeping`, keeps what it
  // left to keep in the sample rows of each band rendered.
  void RenderBands(Canvas& canvas, const std::vector<Rect>& outs, std::uint32_t* pixels, int stride_words,
                   ShownSamples* keeping = nullptr) const;
  // What changed since the last TakeToSend: the pixels of the samples that
  // differed from those shown.
  std::vector<Rect> differing_;

  // Render for `out` within one band of rows, but the pixels whose samples all lie in
  // tiles the canvas knows to hold one value (the white page, a panel's fill) are
  // filled with its colour, their samples not read (nor set back after a clear).
  void RenderKnowing(Canvas& canvas, const Rect& out, std::uint32_t* pixels, int stride_words) const;
  // Per boundary between columns of tiles (0 to Tiles::kColumns): the first output
  // column whose samples begin at or after it, and the first whose samples end after it.
  std::vector<int> tile_first_px_, tile_end_px_;
  // Render's work, `at` addressing the pixel (out.x0, out.y0).
  void RenderAt(Canvas& canvas, const Rect& out, std::uint32_t* at, int stride_words) const;
  template <int kFactor>
  void RenderWholeFactor(Canvas& canvas, const Rect& out, std::uint32_t* at, int stride_words) const;
  void RenderAnySize(Canvas& canvas, const Rect& out, std::uint32_t* at, int stride_words) const;
  void RenderAnySizePlain(Canvas& canvas, const Rect& out, std::uint32_t* at, int stride_words) const;
  std::uint32_t PixelBySamples(Canvas& canvas, int sx0, int sx1, int sy0, int sy1) const;
  // Rounds the summed channels of n samples to their mean (nullptr: n is too large for
  // a table and the mean is divided out).
  const std::uint8_t* MeanTable(int n) const;

  int out_w_, out_h_;
  bool plain_;
  int factor_ = 0;  // samples per pixel each way when both ways are the same whole number
  // out_w_ + 1 sample columns: pixel x takes [start[x], start[x+1]) (but a pixel
  // narrower than a sample: SampleRange in filter_render.cpp)
  std::vector<int> col_start_;
  std::vector<int> row_start_;
  // Per output column: its samples [col_s0_, col_s1_), and for pixels up to 3 samples
  // wide the mask and table of RenderAnySizePlain's one look-up a row (else nullptr).
  std::vector<int> col_s0_, col_s1_;
  std::vector<std::uint32_t> col_mask_;
  std::vector<const std::uint64_t*> col_sums_;
  // The output columns 8 by 8 for the pixel groups' kernel (all left to the plain
  // loops where the pixels are too wide for it).
  std::vector<wide::PixelGroup> pixel_groups_;
  // mean_[n][sum of one channel over n samples]: the few sample counts a pixel can have
  std::vector<std::vector<std::uint8_t>> mean_;
  bool all_tables_ = true;  // whether every sample count a pixel has has its table
  // The output rectangles drawn since the last clear (at first: all of it, whatever
  // the pixels hold): outside them the pixels are the background.
  std::vector<Rect> drawn_;
  void NoteDrawn(const std::vector<Rect>& rects);
};

}  // namespace platform

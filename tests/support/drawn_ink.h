#pragma once
// Which draw left which ink on a headless canvas: every text an engine text routine
// was given (with its bars and frames) and every pass of a figure keeps the samples it
// last wrote, so a test can name two pieces of a screen and measure how far apart
// their ink stands, even when they share a colour.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/recorder.h"
#include "tests/support/ink.h"

namespace testing_support {

class DrawnInk : public platform::CanvasObserver, public platform::Recorder {
 public:
  // Attached to `canvas` and as the run's recorder from here on (passing the run's
  // events on to the recorder it replaces); detached again when destroyed.
  explicit DrawnInk(platform::Canvas& canvas);
  ~DrawnInk() override;
  DrawnInk(const DrawnInk&) = delete;
  DrawnInk& operator=(const DrawnInk&) = delete;

  struct Piece {
    bool text = false;   // an engine text; else one pass of a figure
    std::string utf8;    // a text as the lesson gave it (formula markup, UTF-8)
    int colour = 0;
    bool fill = false;   // a figure's fill, or else its outline
    Shape shape = Shape::kLine;
  };
  const std::vector<Piece>& pieces() const { return pieces_; }

  // The pieces that still show ink: texts reading `utf8` (any colour when `colour` is
  // negative); a figure's outlines in `colour` with ink inside `area`, either its
  // dots and circles or else its lines (lines, box edges, polygon edges).
  std::vector<int> Texts(const std::string& utf8, int colour = -1) const;
  std::vector<int> Outlines(int colour, Area area, bool dots) const;
  // Every text still showing ink inside `area`.
  std::vector<int> TextsIn(Area area) const;

  // The bounds of what a piece still shows, in logical units (empty when nothing).
  Area InkBox(int id) const;
  // The least distance between the ink the two pieces still show, in logical units.
  float Distance(int a, int b) const;
  // The least of the distances from `a` to each of `others`.
  float Distance(int a, const std::vector<int>& others) const;
  // How far `left`'s ink on the rows of `right`'s ink ends before `right`'s ink
  // begins, in logical units: negative when they overlap, `limit` when `left` has no
  // ink on those rows.
  float RowGap(int right, int left, float limit = 1000) const;

  // Recorder
  void OnText(const char* routine, float x, float y, int colour, const std::string& cp932) override;
  void OnKeyWait(const char* routine) override;
  void OnNumberRead(const std::string& typed_cp932, float value) override;
  void OnErrorScreen(int line, int code) override;
  void OnEnd(int status) override;

  // CanvasObserver
  void OnClear() override;
  void OnText(platform::Pt at, int mag_x, int mag_y, int colour, const platform::Font& font,
              const std::string& text) override;
  void OnGlyph(int colour, int gx, int gy, const platform::GlyphCache::Image& image) override;
  void OnShape(const ShapeInk& ink) override;

 private:
  struct Samples {
    int x0, y0, x1, y1;  // half-open, in samples
  };
  std::uint32_t NewPiece(Piece p);
  // The piece a canvas draw belongs to: the engine text running, else a new one.
  std::uint32_t Owner(Piece p);
  void Take(int x, int y, std::uint32_t id);
  // The samples a piece still owns, as (x, y) pairs.
  std::vector<std::pair<int, int>> Live(int id) const;

  platform::Canvas& canvas_;
  platform::Recorder* passed_on_;
  std::uint32_t text_ = 0;  // the engine text last begun
  std::vector<std::uint32_t> owner_;  // per sample: 1 + the piece's index; 0 none
  std::vector<Piece> pieces_;
  std::vector<Samples> bounds_;
  std::uint32_t glyphs_of_ = 0;  // the piece the canvas text being drawn belongs to
};

}  // namespace testing_support

#pragma once
// The screen audit: attached to a canvas, it keeps which draw left which ink (one
// owner per sample) and, at every screen the learner is shown, measures the texts
// that screen added: their contrast against what lies behind them, whether their ink
// comes closer to another piece's ink than the two may come, and what erases left behind.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "platform/canvas/canvas.h"

namespace audit {

enum class Category {
  kContrast,        // a text under its WCAG AA ratio against what is behind it
  kFigureContrast,  // a stroke or dot under 3:1 against what it crosses
  kGlyphs,          // glyphs at their advances: in one text (with its own signs and bars),
                    // or two texts continuing one line; a sign too near a bar
  kTexts,           // two texts the lessons place on each other, or a glyph on a text's box
  kFigure,          // a text and a figure's stroke, box edge or dot
  kLineOfAnother,   // a text and a figure's line, polygon or box edge of another colour
  kLabels,          // two labels of a figure near enough to read as one
  kLabelByText,     // a figure's label in the rows of a text of the page, near enough to go on it
  kOtherFigure,     // a label nearer to another figure's line than to its own figure's
  kEdge,            // ink near the screen's edge
  kLeftover,        // ink an erase was meant to clear, left beside it
};
const char* CategoryName(Category c);

// One finding, named as the allow-list names it.
struct Finding {
  Category category = Category::kContrast;
  std::string where;  // the place of the walk: "topic 4 ⑦"
  std::string a, b;   // the text (UTF-8, as the lesson gives it); the other text or figure
  std::string detail;  // ratios, colours, glyphs, places in logical units
  std::string screen;  // the first screen showing it: place and key wait
  std::string keys;    // the keys that reach that screen
  int more = 0;        // further screens showing it
};

// One pairing of colours the contrast measure met: an ink on a colour behind it.
struct Pairing {
  enum Kind { kText, kLargeText, kFigure };
  Kind kind = kText;
  int ink = 0, ground = 15;
  double ratio = 0, needed = 0;
  int met = 0;           // texts and figures met so, over all screens
  std::string example;   // the first text or figure met so, and where
  auto Key() const { return std::tuple(kind, ink, ground); }
};

class ScreenAudit : public platform::CanvasObserver {
 public:
  explicit ScreenAudit(const platform::Canvas& canvas);

  // An engine text routine starts (the outermost one): the canvas texts and the
  // figures drawn until it ends belong to it.
  void BeginText(const std::string& routine, float x, float y, int colour, const std::string& cp932);
  // The screen as the learner sees it at a key wait: measures what it added.
  void Screen(const std::string& where, const std::string& label, const std::string& keys);
  // While false, screens are not measured (the pieces are still kept).
  void SetMeasuring(bool on) { measuring_ = on; }

  const std::vector<Finding>& findings() const { return findings_; }
  // Every pairing of an ink and the colour behind it that was measured, passing or not.
  std::vector<Pairing> pairings() const;
  int screens() const { return screens_; }
  int texts() const { return texts_counted_; }

  // CanvasObserver
  void OnClear() override;
  void OnText(platform::Pt at, int mag_x, int mag_y, int colour, const platform::Font& font,
              const std::string& text) override;
  void OnGlyph(int colour, int gx, int gy, const platform::GlyphCache::Image& image) override;
  void OnShape(const ShapeInk& ink) override;

 private:
  enum class Ink : std::uint8_t { kGlyph, kStroke, kDot, kFill };
  // What a piece of a formula is to the gaps: a sign ("-", "+", "=", "±", "×", "÷"),
  // a bar (a fraction's bar, a root's sign and bar), or anything else.
  enum class Role : std::uint8_t { kOther, kSign, kBar };
  // One owner of samples: a glyph, or one pass (outline or fill) of a figure.
  struct Piece {
    Ink ink = Ink::kFill;
    std::uint8_t colour = 15;
    Shape shape = Shape::kLine;
    Role role = Role::kOther;
    int text = -1;  // the engine text it belongs to; -1: a figure
    bool mark = false;  // a small circle, filled or not: a point's dot, a brace's dot
    int chain = -1;  // figures' marks: the run of them drawn one after another it is in
    std::uint32_t over = 0;  // marks: the figure piece drawn over (a corner, a line)
    int run = -1;   // glyphs: their canvas text
    std::string glyph;  // glyphs: the character (UTF-8)
    int live = 0;
    int erased = 0;  // samples erases took
    int erased_stamp = -1;  // the screen count when an erase last took some of it
    bool reported_leftover = false;
    platform::Rect bounds{};
  };
  // One canvas text: glyphs of one face, size and colour.
  struct Run {
    int text;
    int colour;
    float height;  // logical units
    std::uint32_t first = 0, last = 0;  // its pieces
  };
  struct Text {
    std::string utf8;
    int colour;
    float x, y;
    bool prompt = false;  // the program's prompt bar or menu line, not a page's text
    // The figure pieces drawn just before it, [first, last): a label's dot, brace or
    // outline, which tell its own figure.
    std::uint32_t anchor_first = 0, anchor_last = 0;
  };

  bool IsInk(std::uint32_t id) const { return id != 0 && pieces_[id].ink != Ink::kFill; }
  void Cover(int y, int x0, int x1, std::uint32_t id, bool erase);
  void Grow(const platform::Rect& r, bool erase);
  std::uint32_t NewPiece(Piece p);
  int CurrentText();
  void AddText(Text t);

  static bool CanCollide(const Piece& a, const Piece& b);
  Category Classify(std::uint32_t a, std::uint32_t b) const;
  // The least distance (in samples) the inks of two pieces that may collide keep.
  int Gap(std::uint32_t a, std::uint32_t b, Category c) const;
  void FindCollisions(const std::string& where, const std::string& label, const std::string& keys);
  void FindLabelsReadAsOne(const std::string& where, const std::string& label, const std::string& keys);
  void FindInkAtTheEdge(const std::string& where, const std::string& label, const std::string& keys);
  // Figures: the outlines and areas whose inks touch are one figure.
  void JoinFigures();
  std::uint32_t FigureOf(std::uint32_t id);
  // A line of a figure, to what labels stand by: a stroke, or a brace's run of dots.
  bool IsLine(std::uint32_t id) const;
  void FindLabelNearerAnotherFigure(int text, const platform::Rect& box, const std::string& where,
                                    const std::string& label, const std::string& keys);
  // Whether figure ink (a stroke, dot or fill no text drew) lies within `reach` samples of `r`.
  bool NearFigure(const platform::Rect& r, int reach) const;
  // Whether a text is a figure's label: near its ink, or drawn with a piece of it nearby.
  bool IsLabel(int text, const platform::Rect& ink) const;
  // Whether piece `id` is a figure's piece a label may be drawn with, inside `reach`.
  bool AnchorWithin(std::uint32_t id, const platform::Rect& reach) const;
  // Whether a line (a stroke, not a dot) of a figure, or a frame of another text than
  // texts `text_a` and `text_b`, has ink inside `r`.
  bool LineWithin(const platform::Rect& r, int text_a, int text_b) const;
  // The area (a figure's fill) around most of the ink in `r`; 0: none, the page.
  std::uint32_t AreaAround(const platform::Rect& r) const;
  void MeasureContrast(const std::string& where, const std::string& label, const std::string& keys);
  void FindLeftovers(const std::string& where, const std::string& label, const std::string& keys);
  // The colours behind the ink of pieces [first, last): those around the ink that no
  // other ink covers, with their share.
  std::vector<std::pair<int, double>> Behind(std::uint32_t first, std::uint32_t last,
                                             platform::Rect bounds) const;
  std::string Describe(std::uint32_t id) const;
  std::string TextOf(std::uint32_t id) const;
  void Add(Finding f);
  void Met(Pairing::Kind kind, int ink, int ground, double ratio, double needed, const std::string& example);

  const platform::Canvas& canvas_;
  std::vector<std::uint32_t> owner_;  // per sample; 0: no draw's ink
  std::vector<Piece> pieces_;         // [0] stands for nothing
  std::vector<Run> runs_;
  std::vector<Text> texts_;
  int current_text_ = -1;  // of the engine text routine last begun
  // The run of figure pieces last drawn (since the last screen), and whether a text
  // came after it; the number of dots of each run of dots.
  std::uint32_t figure_run_first_ = 0, figure_run_last_ = 0;
  bool text_after_run_ = false;
  std::vector<int> chain_dots_;
  std::vector<std::uint32_t> chain_first_;
  std::vector<std::uint32_t> figure_parent_;  // per piece: the figure it joins
  std::uint32_t joined_up_to_ = 1;  // pieces before this one are in their figures
  // Whether the ink of this glyph lies wholly on fills (boxes, areas) that no other ink covers.
  bool OnAFill(int gx, int gy, const platform::GlyphCache::Image& image) const;

  // The canvas text being drawn: in colour 15 (an erase, but for its glyphs that land
  // on a fill: those are a text, and the run is kept from the first of them), and its
  // characters that have glyphs, in order.
  bool run_erases_ = false;
  bool run_pending_ = false;
  Run pending_run_{};
  std::vector<std::string> run_chars_;
  std::size_t run_next_char_ = 0;
  bool measuring_ = true;
  int screens_ = 0;
  int texts_counted_ = 0;

  // Since the last screen: where ink came, the first new run and piece, what erases took.
  platform::Rect dirty_{};
  std::size_t first_new_run_ = 0;
  std::uint32_t first_new_piece_ = 1;
  std::vector<std::uint32_t> erased_;

  std::set<std::pair<std::uint32_t, std::uint32_t>> pairs_seen_;
  // Findings by their identity: where they are, and the last screen counted.
  std::map<std::string, std::pair<std::size_t, int>> reported_;
  std::vector<Finding> findings_;
  std::map<std::tuple<Pairing::Kind, int, int>, Pairing> pairings_;
};

// WCAG 2 contrast ratio of two palette colours.
double ContrastRatio(int colour_a, int colour_b);

}  // namespace audit

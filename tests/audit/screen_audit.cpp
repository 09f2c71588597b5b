#include "tests/audit/screen_audit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/basic.h"
#include "engine/text/text_call.h"
#include "platform/canvas/palette.h"

namespace audit {

namespace {

using platform::kCanvasHeight;
using platform::kCanvasWidth;
using platform::kSamples;
using platform::Rect;

// Glyphs set at their advances (one text, or two texts going on along one line) touch
// when their inks come within one logical unit (three samples) each way: at 1350x720
// they share a pixel or stand in neighbouring ones, and read as one mark.
constexpr int kTouch = kSamples;
// Pieces placed apart (texts on texts, texts on figures, frames and dots) need a
// clear gap of four units between their inks, each way, to read as two; a sign and
// the fraction bar or root bar beside it, three: a minus a unit above the end of a
// bar reads as a step of it.
constexpr int kApart = 4 * kSamples;
constexpr int kSignToBar = 3 * kSamples;
// A stroke of a text this thick (in samples) or thicker is a sign ("-", "+", drawn
// with a pen of 5); a thinner level one is a bar (fractions' 4, roots' 3).
constexpr int kSignStroke = 5 * kSamples - 1;
// What lies this far (in samples) around a piece's ink is what it is read against.
constexpr int kAround = 2;
// A colour counts as behind a piece when at least this share of its surroundings has it.
constexpr double kBehindShare = 0.15;
// A filled circle up to this radius is a dot (ink); larger fills are areas behind things.
constexpr float kDotRadius = 8;
// What an erase leaves of a figure, up to this size each way (samples), is a speck;
// fewer than three samples (a third of a pixel) do not show.
constexpr int kSpeck = 3 * kSamples;
// A text with figure ink this near (samples) is a label of that figure.
constexpr int kLabelReach = 16 * kSamples;
// Two labels of a figure one above the other, under this gap (samples), read as two
// lines of one text: the text column's lines keep 14-23 units between their inks.
constexpr int kLabelsStacked = 24 * kSamples;
// Two labels on one area and one line, under this gap, read as one line of text: the
// column's pieces stand a blank (27 units) apart; three full-width characters read as apart.
constexpr int kLabelsInLine = 3 * 34 * kSamples;
// Two labels of different colours (a point's letter and a length) on one line, under
// this gap, read as one name: "Qx".
constexpr int kLabelsOfTwoColours = 16 * kSamples;
// A figure's label in the rows of a text of the page, under this gap, reads as going on
// with it: the column's pieces stand a blank apart and more.
constexpr int kLabelByText = 24 * kSamples;
// A label is read with the nearest line within this reach; its own figure's lines are
// looked for this far out.
constexpr int kLineReach = 24 * kSamples;
constexpr int kOwnLineReach = 64 * kSamples;
// Dots drawn one after another, this many or more, are a brace: a line of its own.
constexpr int kBraceDots = 3;
// Ink keeps this far inside the screen's edges: nearer, a text reads as cut off.
constexpr int kEdgeMargin = 8 * kSamples;
// Texts whose tops lie this close (logical units) stand on one line.
constexpr float kSameLine = 4;
// Text of this cell height (logical units) and taller is large text.
constexpr float kLargeText = 24;
constexpr double kNormalRatio = 4.5, kLargeRatio = 3.0, kFigureRatio = 3.0;

Rect Union(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Rect Clamp(Rect r) {
  return {std::clamp(r.x0, 0, kCanvasWidth), std::clamp(r.y0, 0, kCanvasHeight),
          std::clamp(r.x1, 0, kCanvasWidth), std::clamp(r.y1, 0, kCanvasHeight)};
}

double Linear(std::uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(int colour) {
  const platform::Rgb& c = platform::kPalette[static_cast<std::size_t>(colour)];
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

std::string Format(const char* fmt, double a, double b = 0, double c = 0, double d = 0, double e = 0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, fmt, a, b, c, d, e);
  return buf;
}

// A place in logical units, from a sample.
std::string At(int sx, int sy) { return Format("(%.0f,%.0f)", sx / kSamples, sy / kSamples); }

std::string Area(const Rect& r) {
  return Format("(%.0f,%.0f)-(%.0f,%.0f)", r.x0 / kSamples, r.y0 / kSamples, (r.x1 - 1) / kSamples,
                (r.y1 - 1) / kSamples);
}

bool IsSignGlyph(const std::string& g) {
  static const char* const kSigns[] = {"+", "-", "=", "\u2212", "\uFF0B", "\uFF0D", "\uFF1D", "\u00B1", "\u00D7", "\u00F7"};
  for (const char* sign : kSigns)
    if (g == sign) return true;
  return false;
}

Finding NewFinding(Category category, const std::string& where, const std::string& label,
                   const std::string& keys) {
  Finding f;
  f.category = category;
  f.where = where;
  f.screen = label;
  f.keys = keys;
  return f;
}

}  // namespace

const char* CategoryName(Category c) {
  switch (c) {
    case Category::kContrast: return "contrast";
    case Category::kFigureContrast: return "figure contrast";
    case Category::kGlyphs: return "glyphs";
    case Category::kTexts: return "text on text";
    case Category::kFigure: return "text on figure";
    case Category::kLineOfAnother: return "text on a line of another colour";
    case Category::kLabels: return "labels read as one";
    case Category::kLabelByText: return "label by a text";
    case Category::kOtherFigure: return "label by another figure";
    case Category::kEdge: return "ink at the screen's edge";
    case Category::kLeftover: return "leftover of an erase";
  }
  return "?";
}

double ContrastRatio(int colour_a, int colour_b) {
  const double la = Luminance(colour_a), lb = Luminance(colour_b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ScreenAudit::ScreenAudit(const platform::Canvas& canvas)
    : canvas_(canvas), owner_(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight, 0) {
  pieces_.push_back(Piece{});
  figure_parent_.push_back(0);
}

void ScreenAudit::BeginText(const std::string& routine, float x, float y, int colour,
                            const std::string& cp932) {
  AddText({eng::ToUtf8(cp932), colour, x, y, routine == "DrawPlainText"});
  current_text_ = static_cast<int>(texts_.size()) - 1;
}

void ScreenAudit::AddText(Text t) {
  // A dot or a brace has one label, the text drawn next; an outline has a letter at
  // each corner, drawn one after another.
  const bool marks = figure_run_last_ > figure_run_first_ && pieces_[figure_run_last_ - 1].mark;
  if (!text_after_run_ || !marks) {
    t.anchor_first = figure_run_first_;
    t.anchor_last = figure_run_last_;
  }
  texts_.push_back(std::move(t));
  text_after_run_ = true;
}

int ScreenAudit::CurrentText() {
  return eng::text_detail::TextRoutineRunning() ? current_text_ : -1;
}

std::uint32_t ScreenAudit::NewPiece(Piece p) {
  const auto id = static_cast<std::uint32_t>(pieces_.size());
  if (p.text < 0) {
    const bool goes_on = !text_after_run_ && figure_run_last_ == id;
    if (p.mark) {
      if (goes_on && pieces_[id - 1].chain >= 0) {
        p.chain = pieces_[id - 1].chain;
      } else {
        p.chain = static_cast<int>(chain_dots_.size());
        chain_dots_.push_back(0);
        chain_first_.push_back(id);
      }
      ++chain_dots_[static_cast<std::size_t>(p.chain)];
    }
    if (!goes_on) figure_run_first_ = id;
    figure_run_last_ = id + 1;
    text_after_run_ = false;
  }
  pieces_.push_back(std::move(p));
  figure_parent_.push_back(id);
  return id;
}

void ScreenAudit::Cover(int y, int x0, int x1, std::uint32_t id, bool erase) {
  if (y < 0 || y >= kCanvasHeight) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, kCanvasWidth);
  std::uint32_t* row = owner_.data() + static_cast<std::ptrdiff_t>(y) * kCanvasWidth;
  for (int x = x0; x < x1; ++x) {
    const std::uint32_t old = row[x];
    if (old == id) continue;
    if (old != 0) {
      Piece& p = pieces_[old];
      if (id != 0 && pieces_[id].mark && p.text < 0 && (p.mark ? p.over : old) != 0)
        pieces_[id].over = p.mark ? p.over : old;
      --p.live;
      if (erase) ++p.erased;
      if (erase && p.erased_stamp != screens_) {
        p.erased_stamp = screens_;
        erased_.push_back(old);
      }
    }
    row[x] = id;
    if (id != 0) ++pieces_[id].live;
  }
}

void ScreenAudit::Grow(const Rect& r, bool erase) {
  if (!erase) dirty_ = Union(dirty_, Clamp(r));
}

void ScreenAudit::OnClear() {
  std::fill(owner_.begin(), owner_.end(), 0);
  for (Piece& p : pieces_) p.live = 0;
  erased_.clear();
  dirty_ = {};
}

void ScreenAudit::OnText(platform::Pt at, int /*mag_x*/, int mag_y, int colour,
                         const platform::Font& font, const std::string& text) {
  run_erases_ = colour == platform::kBackground;
  run_pending_ = false;
  run_chars_.clear();
  run_next_char_ = 0;
  // The characters the layout gives glyphs to: all but blanks.
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t len = eng::CharLength(text, pos);
    const std::string ch = text.substr(pos, len);
    pos += len;
    const char32_t cp = eng::Cp932CharToCodePoint(ch);
    if (cp > U' ' && cp != U'\u3000') run_chars_.push_back(eng::ToUtf8(ch));
  }
  int owner_text = CurrentText();
  if (owner_text < 0) {  // drawn straight on the canvas, outside the text routines
    AddText({eng::ToUtf8(text), colour, at.x, at.y});
    owner_text = static_cast<int>(texts_.size()) - 1;
  }
  const auto first = static_cast<std::uint32_t>(pieces_.size());
  const Run run{owner_text, colour, font.size * static_cast<float>(mag_y), first, first};
  // Text in the background colour erases, unless it lands on a fill: a white label
  // on a dark box is a text like any other. Its glyphs tell which it is.
  if (run_erases_) {
    pending_run_ = run;
    run_pending_ = true;
  } else {
    runs_.push_back(run);
  }
}

bool ScreenAudit::OnAFill(int gx, int gy, const platform::GlyphCache::Image& image) const {
  long on_fill = 0, total = 0;
  for (const platform::GlyphCache::Run& r : image.runs) {
    const int y = gy + r.dy;
    if (y < 0 || y >= kCanvasHeight) continue;
    for (int x = std::max(gx + r.dx0, 0); x < std::min(gx + r.dx1, kCanvasWidth); ++x) {
      const std::uint32_t id = owner_[static_cast<std::size_t>(y) * kCanvasWidth + x];
      ++total;
      if (id != 0 && pieces_[id].ink == Ink::kFill) ++on_fill;
    }
  }
  return total > 0 && on_fill == total;
}

void ScreenAudit::OnGlyph(int colour, int gx, int gy, const platform::GlyphCache::Image& image) {
  std::uint32_t id = 0;
  bool text = !run_erases_;
  if (run_erases_ && OnAFill(gx, gy, image)) {
    if (run_pending_) {
      pending_run_.first = pending_run_.last = static_cast<std::uint32_t>(pieces_.size());
      runs_.push_back(pending_run_);
      run_pending_ = false;
    }
    text = true;
  }
  if (text && !runs_.empty()) {
    Piece p;
    p.ink = Ink::kGlyph;
    p.colour = static_cast<std::uint8_t>(colour);
    p.text = runs_.back().text;
    p.run = static_cast<int>(runs_.size()) - 1;
    if (run_next_char_ < run_chars_.size()) p.glyph = run_chars_[run_next_char_];
    if (IsSignGlyph(p.glyph)) p.role = Role::kSign;
    p.bounds = Clamp({gx + image.x0, gy + image.y0, gx + image.x1, gy + image.y1});
    id = NewPiece(std::move(p));
    runs_.back().last = id + 1;
  }
  ++run_next_char_;
  for (const platform::GlyphCache::Run& r : image.runs) Cover(gy + r.dy, gx + r.dx0, gx + r.dx1, id, id == 0);
  Grow({gx + image.x0, gy + image.y0, gx + image.x1, gy + image.y1}, id == 0);
}

void ScreenAudit::OnShape(const ShapeInk& ink) {
  const bool erase = ink.colour == platform::kBackground;
  std::uint32_t id = 0;
  if (!erase) {
    Piece p;
    p.ink = ink.fill ? (ink.shape == Shape::kCircle && ink.radius <= kDotRadius ? Ink::kDot : Ink::kFill)
                     : Ink::kStroke;
    p.colour = static_cast<std::uint8_t>(ink.colour);
    p.shape = ink.shape;
    p.mark = ink.shape == Shape::kCircle && ink.radius <= kDotRadius;
    p.text = CurrentText();
    p.bounds = ink.bounds;
    if (p.text >= 0 && p.ink == Ink::kStroke) {
      // The bounds take a sample more than the pen on each side.
      const int w = ink.bounds.x1 - ink.bounds.x0 - 2, h = ink.bounds.y1 - ink.bounds.y0 - 2;
      if (ink.shape == Shape::kPolygon) p.role = Role::kBar;
      if (ink.shape == Shape::kLine) {
        if (std::min(w, h) >= kSignStroke) p.role = Role::kSign;
        else if (w > h) p.role = Role::kBar;
      }
    }
    id = NewPiece(std::move(p));
  }
  for (int y = ink.bounds.y0; y < ink.bounds.y1; ++y) {
    const std::uint8_t* row = ink.mask + static_cast<std::ptrdiff_t>(y) * ink.stride;
    for (int x = ink.bounds.x0; x < ink.bounds.x1;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      int end = x;
      while (end < ink.bounds.x1 && row[end] != 0) ++end;
      Cover(y, x, end, id, erase);
      x = end;
    }
  }
  Grow(ink.bounds, erase);
}

std::string ScreenAudit::TextOf(std::uint32_t id) const {
  const Piece& p = pieces_[id];
  return p.text >= 0 ? texts_[static_cast<std::size_t>(p.text)].utf8 : std::string();
}

std::string ScreenAudit::Describe(std::uint32_t id) const {
  const Piece& p = pieces_[id];
  if (p.ink == Ink::kGlyph) return "\"" + p.glyph + "\"";
  std::string shape;
  switch (p.shape) {
    case Shape::kLine: shape = p.text >= 0 ? "sign or bar" : "line"; break;
    case Shape::kBox: shape = p.ink == Ink::kStroke ? "box edge" : "box"; break;
    case Shape::kCircle: shape = p.ink == Ink::kDot ? "dot" : "circle"; break;
    case Shape::kPolygon: shape = p.text >= 0 ? "root sign" : "polygon edge"; break;
  }
  // A figure by its colour, which tells it from the others; a text's own stroke by its kind.
  return p.text >= 0 ? shape : shape + " " + std::to_string(p.colour);
}

void ScreenAudit::Add(Finding f) {
  // What the palette and the glyphs decide is the same wherever the text stands: one
  // finding per pair of colours or of glyphs, counted on every screen. What the places
  // decide is one finding a place.
  std::string identity = std::string(CategoryName(f.category)) + "\x1f";
  switch (f.category) {
    case Category::kGlyphs: identity += f.detail; break;
    case Category::kContrast:
    case Category::kFigureContrast: identity += f.a + "\x1f" + f.b; break;
    default: identity += f.a + "\x1f" + f.b + "\x1f" + f.where; break;
  }
  const auto [it, added] = reported_.emplace(identity, std::make_pair(findings_.size(), screens_));
  if (added) {
    findings_.push_back(std::move(f));
  } else if (it->second.second != screens_) {
    it->second.second = screens_;
    ++findings_[it->second.first].more;
  }
}

void ScreenAudit::Met(Pairing::Kind kind, int ink, int ground, double ratio, double needed,
                      const std::string& example) {
  auto [it, added] = pairings_.try_emplace({kind, ink, ground});
  Pairing& p = it->second;
  if (added) p = Pairing{kind, ink, ground, ratio, needed, 0, example};
  ++p.met;
}

std::vector<Pairing> ScreenAudit::pairings() const {
  std::vector<Pairing> out;
  for (const auto& [key, p] : pairings_) out.push_back(p);
  return out;
}

void ScreenAudit::Screen(const std::string& where, const std::string& label, const std::string& keys) {
  if (measuring_) {
    ++screens_;
    FindCollisions(where, label, keys);
    JoinFigures();
    FindLabelsReadAsOne(where, label, keys);
    FindInkAtTheEdge(where, label, keys);
    MeasureContrast(where, label, keys);
    FindLeftovers(where, label, keys);
  }
  if (!measuring_) JoinFigures();
  dirty_ = {};
  figure_run_first_ = figure_run_last_ = 0;
  text_after_run_ = false;
  first_new_run_ = runs_.size();
  first_new_piece_ = static_cast<std::uint32_t>(pieces_.size());
  erased_.clear();
}

void ScreenAudit::FindCollisions(const std::string& where, const std::string& label,
                                 const std::string& keys) {
  if (dirty_.empty()) return;
  constexpr int kReach = std::max({kTouch, kApart, kSignToBar});
  const Rect r = Clamp({dirty_.x0 - kReach, dirty_.y0 - kReach, dirty_.x1 + kReach, dirty_.y1 + kReach});
  for (int y = r.y0; y < r.y1; ++y) {
    const std::uint32_t* row = owner_.data() + static_cast<std::ptrdiff_t>(y) * kCanvasWidth;
    for (int x = r.x0; x < r.x1; ++x) {
      const std::uint32_t a = row[x];
      if (!IsInk(a)) continue;
      // Only the edge of a piece's ink can be nearest to another piece.
      if (x > 0 && x + 1 < kCanvasWidth && y > 0 && y + 1 < kCanvasHeight && row[x - 1] == a && row[x + 1] == a &&
          row[x - kCanvasWidth] == a && row[x + kCanvasWidth] == a)
        continue;
      // The half of the neighbourhood after this sample: each pair of samples once.
      for (int dy = 0; dy <= kReach && y + dy < kCanvasHeight; ++dy) {
        const std::uint32_t* nrow = row + static_cast<std::ptrdiff_t>(dy) * kCanvasWidth;
        for (int dx = dy == 0 ? 1 : -kReach; dx <= kReach; ++dx) {
          if (x + dx < 0 || x + dx >= kCanvasWidth) continue;
          const std::uint32_t b = nrow[x + dx];
          if (b == a || !IsInk(b)) continue;
          const Piece& pa = pieces_[a];
          const Piece& pb = pieces_[b];
          if (!CanCollide(pa, pb)) continue;
          const Category category = Classify(a, b);
          const int gap = Gap(a, b, category);
          if (std::abs(dx) > gap || dy > gap) continue;
          if (!pairs_seen_.insert({std::min(a, b), std::max(a, b)}).second) continue;
          Finding f = NewFinding(category, where, label, keys);
          const std::string at = " at " + At(x + dx, y + dy);
          if (pa.text == pb.text) {
            f.a = TextOf(a);
            const bool a_first = a < b;
            f.detail = Describe(a_first ? a : b) + " and " + Describe(a_first ? b : a);
          } else if (pa.text >= 0 && pb.text >= 0) {
            const bool a_first = pa.text < pb.text;
            f.a = TextOf(a_first ? a : b);
            f.b = TextOf(a_first ? b : a);
            f.detail = Describe(a_first ? a : b) + " and " + Describe(a_first ? b : a);
            if (f.category != Category::kGlyphs) f.detail += at;
          } else {
            const std::uint32_t t = pa.text >= 0 ? a : b, g = pa.text >= 0 ? b : a;
            f.a = TextOf(t);
            f.b = Describe(g);
            f.detail = Describe(t) + at;
          }
          Add(std::move(f));
        }
      }
    }
  }
}

bool ScreenAudit::NearFigure(const Rect& r, int reach) const {
  const Rect around = Clamp({r.x0 - reach, r.y0 - reach, r.x1 + reach, r.y1 + reach});
  std::set<std::uint32_t> seen;
  for (int y = around.y0; y < around.y1; ++y) {
    const std::uint32_t* row = owner_.data() + static_cast<std::ptrdiff_t>(y) * kCanvasWidth;
    for (int x = around.x0; x < around.x1; ++x) {
      const std::uint32_t id = row[x];
      if (id == 0 || !seen.insert(id).second) continue;
      const Piece& p = pieces_[id];
      if (p.text >= 0) continue;
      // A figure is drawn with dots, outlines and areas; a level line alone is a
      // formula's bar or a rule, and the texts about it are a formula's pieces.
      const int w = p.bounds.x1 - p.bounds.x0, h = p.bounds.y1 - p.bounds.y0;
      const bool level_line = p.shape == Shape::kLine && 8 * h < w;
      const bool panel = p.shape == Shape::kBox && p.ink == Ink::kFill;
      if (!level_line && !panel) return true;
    }
  }
  return false;
}

bool ScreenAudit::IsLabel(int text, const Rect& ink) const {
  if (NearFigure(ink, kLabelReach)) return true;
  // Drawn with its figure's piece, a letter set well off its dot or corner is its label.
  const Text& t = texts_[static_cast<std::size_t>(text)];
  const Rect reach = {ink.x0 - kOwnLineReach, ink.y0 - kOwnLineReach, ink.x1 + kOwnLineReach, ink.y1 + kOwnLineReach};
  for (std::uint32_t id = t.anchor_first; id < t.anchor_last; ++id)
    if (AnchorWithin(id, reach)) return true;
  return false;
}

bool ScreenAudit::AnchorWithin(std::uint32_t id, const Rect& reach) const {
  // A dot, a brace, an outline; not a panel, a frame or a rule, which texts are set on.
  const Piece& p = pieces_[id];
  const int w = p.bounds.x1 - p.bounds.x0, h = p.bounds.y1 - p.bounds.y0;
  const bool level_line = p.shape == Shape::kLine && 8 * h < w;
  if (p.ink == Ink::kFill || p.shape == Shape::kBox || level_line) return false;
  const Rect& b = p.bounds;
  return b.x0 < reach.x1 && reach.x0 < b.x1 && b.y0 < reach.y1 && reach.y0 < b.y1;
}

bool ScreenAudit::LineWithin(const Rect& r, int text_a, int text_b) const {
  const Rect in = Clamp(r);
  for (int y = in.y0; y < in.y1; ++y)
    for (int x = in.x0; x < in.x1; ++x) {
      const std::uint32_t id = owner_[static_cast<std::size_t>(y) * kCanvasWidth + x];
      const Piece& p = pieces_[id];
      if (id != 0 && p.ink == Ink::kStroke && p.shape != Shape::kCircle && p.text != text_a && p.text != text_b)
        return true;
    }
  return false;
}

std::uint32_t ScreenAudit::AreaAround(const Rect& r) const {
  // The ring just outside the ink's box: what the text is read on.
  const Rect ring = Clamp({r.x0 - kAround, r.y0 - kAround, r.x1 + kAround, r.y1 + kAround});
  std::map<std::uint32_t, int> count;
  int total = 0;
  auto at = [&](int x, int y) {
    const std::uint32_t id = owner_[static_cast<std::size_t>(y) * kCanvasWidth + x];
    ++total;
    if (id != 0 && pieces_[id].ink == Ink::kFill && pieces_[id].text < 0) ++count[id];
  };
  for (int x = ring.x0; x < ring.x1; ++x) {
    at(x, ring.y0);
    at(x, ring.y1 - 1);
  }
  for (int y = ring.y0; y < ring.y1; ++y) {
    at(ring.x0, y);
    at(ring.x1 - 1, y);
  }
  for (const auto& [id, n] : count)
    if (2 * n > total) return id;
  return 0;
}

void ScreenAudit::FindLabelsReadAsOne(const std::string& where, const std::string& label,
                                      const std::string& keys) {
  // The ink of every text on the screen, and whether it came since the last screen.
  struct TextInk {
    Rect box{};
    bool fresh = false;
  };
  std::map<int, TextInk> inks;
  for (std::uint32_t id = 1; id < pieces_.size(); ++id) {
    const Piece& p = pieces_[id];
    if (p.ink != Ink::kGlyph || p.live == 0) continue;
    TextInk& ink = inks[p.text];
    ink.box = Union(ink.box, p.bounds);
    ink.fresh = ink.fresh || id >= first_new_piece_;
  }
  std::vector<std::pair<int, TextInk>> labels, page;
  for (const auto& [text, ink] : inks) {
    if (texts_[static_cast<std::size_t>(text)].prompt) continue;
    (IsLabel(text, ink.box) ? labels : page).emplace_back(text, ink);
  }
  auto utf8 = [&](int text) { return texts_[static_cast<std::size_t>(text)].utf8; };
  auto units = [](int samples) { return samples / static_cast<double>(kSamples); };
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Rect& a = labels[i].second.box;
    // What stands around a label new or changed: the lines it is read with.
    const Rect reach{a.x0 - kOwnLineReach, a.y0 - kOwnLineReach, a.x1 + kOwnLineReach, a.y1 + kOwnLineReach};
    const bool near_new = !dirty_.empty() && dirty_.x0 < reach.x1 && reach.x0 < dirty_.x1 &&
                          dirty_.y0 < reach.y1 && reach.y0 < dirty_.y1;
    if (labels[i].second.fresh || near_new) FindLabelNearerAnotherFigure(labels[i].first, a, where, label, keys);
    // A label in the rows of a statement or a formula reads as going on with it.
    for (const auto& [text, ink] : page) {
      if (!labels[i].second.fresh && !ink.fresh) continue;
      const Rect& b = ink.box;
      const int down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
      const int dx = std::max(b.x0 - a.x1, a.x0 - b.x1);
      if (down <= 0 || dx >= kLabelByText) continue;
      Finding f = NewFinding(Category::kLabelByText, where, label, keys);
      f.a = utf8(labels[i].first);
      f.b = utf8(text);
      f.detail = Format("%.0f units apart in the same rows", units(std::max(dx, 0))) + " at " + Area(a) + " and " +
                 Area(b);
      Add(std::move(f));
    }
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const Rect& b = labels[j].second.box;
      if (!labels[i].second.fresh && !labels[j].second.fresh) continue;
      const int across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
      const int down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
      const int dx = std::max(b.x0 - a.x1, a.x0 - b.x1), dy = std::max(b.y0 - a.y1, a.y0 - b.y1);
      // Closer than four units they collide, and the collisions say so. One above the
      // other: they share half the narrower one's width; on one line, two thirds of the
      // lower one's height.
      const int narrower = std::min(a.x1 - a.x0, b.x1 - b.x0);
      const bool stacked = 2 * across >= narrower && dy >= kApart && dy < kLabelsStacked;
      const int lower = std::min(a.y1 - a.y0, b.y1 - b.y0);
      const bool one_line = 3 * down >= 2 * lower && dx >= kApart;
      const bool in_line =
          one_line && dx < kLabelsInLine && AreaAround(a) != 0 && AreaAround(a) == AreaAround(b);
      // A point's letter and a length in another colour beside it read as one name.
      const bool two_colours = one_line && dx < kLabelsOfTwoColours &&
                               texts_[static_cast<std::size_t>(labels[i].first)].colour !=
                                   texts_[static_cast<std::size_t>(labels[j].first)].colour;
      if (!stacked && !in_line && !two_colours) continue;
      // A line between them (a figure's edge, a box's frame) keeps them apart.
      const Rect between = stacked ? Rect{std::max(a.x0, b.x0), std::min(a.y1, b.y1), std::min(a.x1, b.x1),
                                          std::max(a.y0, b.y0)}
                                   : Rect{std::min(a.x1, b.x1), std::max(a.y0, b.y0), std::max(a.x0, b.x0),
                                          std::min(a.y1, b.y1)};
      if (LineWithin(between, labels[i].first, labels[j].first)) continue;
      Finding f = NewFinding(Category::kLabels, where, label, keys);
      f.a = utf8(labels[i].first);
      f.b = utf8(labels[j].first);
      const char* how = stacked     ? "one above the other, %.0f units apart"
                        : in_line ? "on one line of one area, %.0f units apart"
                                  : "on one line in two colours, %.0f units apart";
      f.detail = Format(how, units(stacked ? dy : dx)) + " at " + Area(a) + " and " + Area(b);
      Add(std::move(f));
    }
  }
}

std::uint32_t ScreenAudit::FigureOf(std::uint32_t id) {
  std::uint32_t root = id;
  while (figure_parent_[root] != root) root = figure_parent_[root];
  while (figure_parent_[id] != root) id = std::exchange(figure_parent_[id], root);
  return root;
}

void ScreenAudit::JoinFigures() {
  // A point's dot joins the lines it stands on (it covers where they meet); a brace's
  // dots, which run from one figure to another, join nothing.
  auto outline_or_area = [&](std::uint32_t id) {
    const Piece& p = pieces_[id];
    return id != 0 && p.text < 0 && !(p.mark && IsLine(id));
  };
  for (std::uint32_t id = joined_up_to_; id < pieces_.size(); ++id) {
    if (!outline_or_area(id) || pieces_[id].live == 0) continue;
    const Rect r = Clamp(pieces_[id].bounds);
    for (int y = r.y0; y < r.y1; ++y) {
      const std::uint32_t* row = owner_.data() + static_cast<std::ptrdiff_t>(y) * kCanvasWidth;
      for (int x = r.x0; x < r.x1; ++x) {
        if (row[x] != id) continue;
        // Its ink meets another's where a neighbouring sample is the other's.
        const std::uint32_t next[] = {x > 0 ? row[x - 1] : 0, x + 1 < kCanvasWidth ? row[x + 1] : 0,
                                      y > 0 ? row[x - kCanvasWidth] : 0,
                                      y + 1 < kCanvasHeight ? row[x + kCanvasWidth] : 0};
        for (std::uint32_t n : next)
          if (n != id && outline_or_area(n)) figure_parent_[FigureOf(n)] = FigureOf(id);
      }
    }
  }
  joined_up_to_ = static_cast<std::uint32_t>(pieces_.size());
}

bool ScreenAudit::IsLine(std::uint32_t id) const {
  const Piece& p = pieces_[id];
  if (id == 0 || p.text >= 0) return false;
  if (p.mark) return chain_dots_[static_cast<std::size_t>(p.chain)] >= kBraceDots;
  return p.ink == Ink::kStroke && p.shape != Shape::kCircle;
}

void ScreenAudit::FindLabelNearerAnotherFigure(int text, const Rect& box, const std::string& where,
                                               const std::string& label, const std::string& keys) {
  const Text& t = texts_[static_cast<std::size_t>(text)];
  // Its own figure: that of the outline, dot or brace drawn just before it (a brace's
  // end dots, a point's dot, stand on the figure they belong to); its own brace.
  std::set<std::uint32_t> own_figures;
  std::set<int> own_braces;
  const Rect reach{box.x0 - kOwnLineReach, box.y0 - kOwnLineReach, box.x1 + kOwnLineReach, box.y1 + kOwnLineReach};
  for (std::uint32_t id = t.anchor_first; id < t.anchor_last; ++id) {
    const Piece& p = pieces_[id];
    if (!p.mark) {
      // An outline's letters: its sides, the level ones too, and what they joined.
      if (p.live > 0 && p.ink == Ink::kStroke) own_figures.insert(FigureOf(id));
      continue;
    }
    if (!AnchorWithin(id, reach)) continue;
    if (IsLine(id)) {
      own_braces.insert(p.chain);
      continue;
    }
    if (p.over != 0) own_figures.insert(FigureOf(p.over));
    // A point's dot covers where the lines it stands on meet: they show a little way out.
    const Rect around = Clamp({p.bounds.x0 - kApart, p.bounds.y0 - kApart, p.bounds.x1 + kApart,
                               p.bounds.y1 + kApart});
    for (int y = around.y0; y < around.y1; ++y)
      for (int x = around.x0; x < around.x1; ++x) {
        const std::uint32_t n = owner_[static_cast<std::size_t>(y) * kCanvasWidth + x];
        if (n != 0 && pieces_[n].text < 0 && !pieces_[n].mark) own_figures.insert(FigureOf(n));
      }
  }
  // A brace's end dots are drawn over the corners of the figure it measures.
  for (int chain : own_braces) {
    const auto c = static_cast<std::size_t>(chain);
    for (std::uint32_t id = chain_first_[c]; id < chain_first_[c] + static_cast<std::uint32_t>(chain_dots_[c]); ++id)
      if (pieces_[id].over != 0) own_figures.insert(FigureOf(pieces_[id].over));
  }
  if (own_figures.empty() && own_braces.empty()) return;
  // The nearest line of its own figure and of another, outlines and braces apart (a
  // brace's label is nearest its own dots, and still reads as naming another figure's
  // edge that stands nearer than its own figure's), measured from the label's middle:
  // a label is read with what it stands beside, not with what one corner touches.
  // Another's line counts within reach of the label's ink.
  struct Nearest {
    double own = 1e9, other = 1e9;
    std::uint32_t other_id = 0;
  };
  Nearest outlines, braces;
  const double cx = (box.x0 + box.x1) / 2.0, cy = (box.y0 + box.y1) / 2.0;
  const Rect window = Clamp({box.x0 - kOwnLineReach, box.y0 - kOwnLineReach, box.x1 + kOwnLineReach,
                             box.y1 + kOwnLineReach});
  // Sampled a unit apart: distances to the unit are what is wanted.
  for (int y = window.y0; y < window.y1; y += kSamples)
    for (int x = window.x0; x < window.x1; x += kSamples) {
      const std::uint32_t n = owner_[static_cast<std::size_t>(y) * kCanvasWidth + x];
      const bool point = n >= t.anchor_first && n < t.anchor_last && pieces_[n].mark && !IsLine(n);
      if (!point && !IsLine(n)) continue;
      const double d = std::hypot(x - cx, y - cy);
      // A point's letter is read with its dot as much as with the figure's lines.
      if (point) {
        outlines.own = std::min(outlines.own, d);
        continue;
      }
      const Piece& p = pieces_[n];
      Nearest& slot = p.mark ? braces : outlines;
      if (p.mark ? own_braces.count(p.chain) > 0 : own_figures.count(FigureOf(n)) > 0) {
        slot.own = std::min(slot.own, d);
        continue;
      }
      const int dx = std::max({box.x0 - x, 0, x - (box.x1 - 1)}), dy = std::max({box.y0 - y, 0, y - (box.y1 - 1)});
      if (std::max(dx, dy) < kLineReach && d < slot.other) {
        slot.other = d;
        slot.other_id = n;
      }
    }
  for (const Nearest* slot : {&outlines, &braces}) {
    const bool has_own = slot == &outlines ? !own_figures.empty() : !own_braces.empty();
    if (!has_own || slot->other + kApart >= slot->own) continue;
    Finding f = NewFinding(Category::kOtherFigure, where, label, keys);
    f.a = t.utf8;
    f.b = slot == &braces ? "brace " + std::to_string(pieces_[slot->other_id].colour) : Describe(slot->other_id);
    f.detail = Format("its middle %.0f units from it", slot->other / kSamples) +
               (slot->own < 1e9 ? Format(", %.0f from its own figure's", slot->own / kSamples)
                                : Format(", over %.0f from its own figure's", kOwnLineReach / kSamples)) +
               " at " + Area(box);
    Add(std::move(f));
  }
}

void ScreenAudit::FindInkAtTheEdge(const std::string& where, const std::string& label, const std::string& keys) {
  for (std::uint32_t id = first_new_piece_; id < pieces_.size(); ++id) {
    const Piece& p = pieces_[id];
    if (p.live == 0 || p.ink == Ink::kFill) continue;
    const Rect& r = p.bounds;
    if (r.x0 >= kEdgeMargin && r.y0 >= kEdgeMargin && r.x1 <= kCanvasWidth - kEdgeMargin &&
        r.y1 <= kCanvasHeight - kEdgeMargin)
      continue;
    // The nearest of its ink to an edge, and which edge.
    int nearest = kEdgeMargin, sx = 0, sy = 0;
    const char* edge = "";
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) {
        if (owner_[static_cast<std::size_t>(y) * kCanvasWidth + x] != id) continue;
        const std::pair<int, const char*> sides[] = {
            {x, "left"}, {y, "top"}, {kCanvasWidth - 1 - x, "right"}, {kCanvasHeight - 1 - y, "bottom"}};
        for (const auto& [d, name] : sides)
          if (d < nearest) {
            nearest = d;
            edge = name;
            sx = x;
            sy = y;
          }
      }
    if (nearest >= kEdgeMargin) continue;
    Finding f = NewFinding(Category::kEdge, where, label, keys);
    f.a = p.text >= 0 ? TextOf(id) : Describe(id);
    f.b = std::string("the ") + edge + " edge";
    f.detail = Format("%.0f units from it", nearest / kSamples) + (p.text >= 0 ? ", " + Describe(id) : "") +
               " at " + At(sx, sy);
    Add(std::move(f));
  }
}

int ScreenAudit::Gap(std::uint32_t a, std::uint32_t b, Category c) const {
  const Piece& pa = pieces_[a];
  const Piece& pb = pieces_[b];
  if ((pa.role == Role::kSign && pb.role == Role::kBar) || (pa.role == Role::kBar && pb.role == Role::kSign))
    return kSignToBar;
  if (c == Category::kGlyphs) return kTouch;
  // An answer box set in a formula's line takes the width the line's advances give
  // it: the glyphs before and after it stand at those advances, as glyphs do.
  const Piece& other = pa.ink == Ink::kGlyph ? pb : pa;
  const Piece& glyph = pa.ink == Ink::kGlyph ? pa : pb;
  if (glyph.ink == Ink::kGlyph && other.shape == Shape::kBox && other.ink == Ink::kStroke && other.text >= 0 &&
      other.text != glyph.text &&
      std::abs(texts_[static_cast<std::size_t>(other.text)].y - texts_[static_cast<std::size_t>(glyph.text)].y) <=
          kSameLine)
    return kTouch;
  return kApart;
}

// Strokes meet strokes by design: figures, the two of "+" and a root with its bar in
// one text, the frames of adjoining boxes, a root whose bar the next text draws. What
// runs into something is a glyph, the sign of one text on the sign of another, or a
// sign on a bar.
bool ScreenAudit::CanCollide(const Piece& a, const Piece& b) {
  if (a.text < 0 && b.text < 0) return false;
  if (a.ink == Ink::kGlyph || b.ink == Ink::kGlyph) return true;
  if (a.ink != Ink::kStroke || b.ink != Ink::kStroke || a.text < 0 || b.text < 0) return false;
  // A sign beside a bar, in one text or two: the sign must not read as a step of the bar.
  if ((a.role == Role::kSign && b.role == Role::kBar) || (a.role == Role::kBar && b.role == Role::kSign))
    return true;
  return a.text != b.text && a.shape == Shape::kLine && b.shape == Shape::kLine;
}

Category ScreenAudit::Classify(std::uint32_t a, std::uint32_t b) const {
  const Piece& pa = pieces_[a];
  const Piece& pb = pieces_[b];
  if (pa.text < 0 || pb.text < 0) {
    // A label beside the line it names takes that line's colour or stands off it; one
    // at a line of another colour reads as naming that line, or is cut by it.
    const Piece& figure = pa.text < 0 ? pa : pb;
    const Piece& text = pa.text < 0 ? pb : pa;
    const bool line = figure.ink == Ink::kStroke && figure.shape != Shape::kCircle;
    return line && figure.colour != text.colour ? Category::kLineOfAnother : Category::kFigure;
  }
  // A box is sized and placed by the lesson, its own text's frame too; a glyph, a sign
  // or a bar of the same text, or of a text that goes on along the same line, stands
  // where the advances put it.
  const Piece& other = pa.ink == Ink::kGlyph ? pb : pa;
  if (other.shape == Shape::kBox && other.ink != Ink::kGlyph) return Category::kTexts;
  if (pa.text == pb.text) return Category::kGlyphs;
  const float dy = texts_[static_cast<std::size_t>(pa.text)].y - texts_[static_cast<std::size_t>(pb.text)].y;
  return std::abs(dy) <= kSameLine ? Category::kGlyphs : Category::kTexts;
}

std::vector<std::pair<int, double>> ScreenAudit::Behind(std::uint32_t first, std::uint32_t last,
                                                        Rect bounds) const {
  static constexpr int kOffsets[8][2] = {{-kAround, 0}, {kAround, 0},        {0, -kAround},       {0, kAround},
                                         {-kAround, -kAround}, {kAround, -kAround}, {-kAround, kAround}, {kAround, kAround}};
  std::map<int, long> counts;
  long total = 0;
  bounds = Clamp(bounds);
  for (int y = bounds.y0; y < bounds.y1; ++y) {
    for (int x = bounds.x0; x < bounds.x1; ++x) {
      const std::uint32_t id = owner_[static_cast<std::size_t>(y) * kCanvasWidth + x];
      if (id < first || id >= last) continue;
      for (const auto& o : kOffsets) {
        const int nx = x + o[0], ny = y + o[1];
        if (nx < 0 || ny < 0 || nx >= kCanvasWidth || ny >= kCanvasHeight) continue;
        const std::uint32_t n = owner_[static_cast<std::size_t>(ny) * kCanvasWidth + nx];
        if ((n >= first && n < last) || IsInk(n)) continue;
        ++counts[canvas_.At(nx, ny)];
        ++total;
      }
    }
  }
  std::vector<std::pair<int, double>> out;
  for (const auto& [colour, n] : counts)
    if (static_cast<double>(n) >= kBehindShare * static_cast<double>(total))
      out.emplace_back(colour, static_cast<double>(n) / static_cast<double>(total));
  return out;
}

void ScreenAudit::MeasureContrast(const std::string& where, const std::string& label,
                                  const std::string& keys) {
  std::set<int> texts;
  for (std::size_t i = first_new_run_; i < runs_.size(); ++i) {
    const Run& run = runs_[i];
    Rect bounds{};
    int live = 0;
    for (std::uint32_t id = run.first; id < run.last; ++id) {
      if (pieces_[id].live == 0) continue;
      live += pieces_[id].live;
      bounds = Union(bounds, pieces_[id].bounds);
    }
    if (live == 0) continue;
    texts.insert(run.text);
    const double need = run.height >= kLargeText ? kLargeRatio : kNormalRatio;
    for (const auto& [colour, share] : Behind(run.first, run.last, bounds)) {
      const double ratio = ContrastRatio(run.colour, colour);
      Met(run.height >= kLargeText ? Pairing::kLargeText : Pairing::kText, run.colour, colour, ratio, need,
          "\"" + texts_[static_cast<std::size_t>(run.text)].utf8 + "\" at " + label);
      if (ratio >= need) continue;
      Finding f = NewFinding(Category::kContrast, where, label, keys);
      f.a = texts_[static_cast<std::size_t>(run.text)].utf8;
      f.b = "colour " + std::to_string(run.colour) + " on " + std::to_string(colour);
      const Text& text = texts_[static_cast<std::size_t>(run.text)];
      f.detail = Format("%.2f:1, needs %.1f:1 (%.0f units tall), text at (%.0f,%.0f)", ratio, need, run.height,
                        text.x, text.y);
      Add(std::move(f));
    }
  }
  texts_counted_ += static_cast<int>(texts.size());
  // Strokes and dots of figures, against what they cross.
  for (std::uint32_t id = first_new_piece_; id < pieces_.size(); ++id) {
    const Piece& p = pieces_[id];
    if (p.text >= 0 || p.live == 0 || (p.ink != Ink::kStroke && p.ink != Ink::kDot)) continue;
    // An outline is read against what lies around the figure, not against its own fill.
    const bool own_fill = pieces_[id - 1].ink == Ink::kFill && pieces_[id - 1].shape == p.shape &&
                          pieces_[id - 1].text == p.text && id - 1 >= first_new_piece_;
    for (const auto& [colour, share] : Behind(own_fill ? id - 1 : id, id + 1, p.bounds)) {
      const double ratio = ContrastRatio(p.colour, colour);
      Met(Pairing::kFigure, p.colour, colour, ratio, kFigureRatio, Describe(id) + " at " + label);
      if (ratio >= kFigureRatio) continue;
      Finding f = NewFinding(Category::kFigureContrast, where, label, keys);
      f.a = Describe(id);
      f.b = "on " + std::to_string(colour);
      f.detail = Format("%.2f:1, needs %.1f:1 at ", ratio, kFigureRatio) + Area(p.bounds);
      Add(std::move(f));
    }
  }
}

void ScreenAudit::FindLeftovers(const std::string& where, const std::string& label,
                                const std::string& keys) {
  for (std::uint32_t id : erased_) {
    Piece& p = pieces_[id];
    if (p.live == 0 || p.reported_leftover) continue;
    Rect left{};
    for (int y = p.bounds.y0; y < p.bounds.y1; ++y)
      for (int x = p.bounds.x0; x < p.bounds.x1; ++x)
        if (owner_[static_cast<std::size_t>(y) * kCanvasWidth + x] == id) left = Union(left, {x, y, x + 1, y + 1});
    // Nothing of a glyph is erased by design; a figure or a box may be cut back (a
    // grid around a new rectangle), but not to a speck. An erase that shaves less than
    // a pixel's worth off a glyph that stays leaves it looking as it was.
    const bool clipped = p.live >= p.erased;
    if (p.ink != Ink::kGlyph &&
        (left.x1 - left.x0 > kSpeck || left.y1 - left.y0 > kSpeck || p.live < kSamples))
      continue;
    if (p.ink == Ink::kGlyph && clipped && p.erased < kSamples * kSamples) continue;
    p.reported_leftover = true;
    Finding f = NewFinding(Category::kLeftover, where, label, keys);
    f.a = p.text >= 0 ? TextOf(id) : Describe(id);
    f.b = p.text >= 0 ? Describe(id) : "";
    f.detail = p.ink == Ink::kGlyph && clipped
                   ? "an erase took " + std::to_string(p.erased) + " samples of it, in " + Area(p.bounds)
                   : std::to_string(p.live) + " samples left at " + Area(left);
    Add(std::move(f));
  }
}

}  // namespace audit

/*
 * Tracks which draw last wrote each canvas sample so tests can find and measure pieces of a
 * screen. Recorder events open a text piece and are forwarded to the recorder that was current
 * before; canvas observer events claim samples for a piece: the running engine text while its
 * routine runs, else a fresh piece per draw. Internally a piece's id is its index plus one (0
 * means unowned); every public query takes and returns plain indices. The queries only look at
 * samples a piece still owns, so ink overwritten later or cleared no longer counts.
 */
#include "tests/support/drawn_ink.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/text/text_call.h"
#include "engine/basic.h"

namespace testing_support {

namespace {

using platform::kCanvasHeight;
using platform::kCanvasWidth;
using platform::kSamples;

// `a` is in logical units and x, y in samples, so the area is scaled up before the half-open test.
bool Meets(const Area& a, int x, int y) {
  return x >= a.x0 * kSamples && x < a.x1 * kSamples && y >= a.y0 * kSamples && y < a.y1 * kSamples;
}

}  // namespace

DrawnInk::DrawnInk(platform::Canvas& canvas)
    : canvas_(canvas),
      passed_on_(platform::CurrentRecorder()),
      owner_(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight, 0) {
  // Observing and recording start together; the destructor undoes them in reverse order.
  canvas_.SetObserver(this);
  platform::SetRecorder(this);
}

DrawnInk::~DrawnInk() {
  platform::SetRecorder(passed_on_);
  canvas_.SetObserver(nullptr);
}

void DrawnInk::OnText(const char* routine, float x, float y, int colour, const std::string& cp932) {
  text_ = NewPiece({.text = true, .utf8 = eng::ToUtf8(cp932), .colour = colour, .fill = false, .shape = Shape::kLine});
  if (passed_on_ != nullptr) passed_on_->OnText(routine, x, y, colour, cp932);
}
void DrawnInk::OnKeyWait(const char* routine) {
  if (passed_on_ != nullptr) passed_on_->OnKeyWait(routine);
}
void DrawnInk::OnNumberRead(const std::string& typed_cp932, float value) {
  if (passed_on_ != nullptr) passed_on_->OnNumberRead(typed_cp932, value);
}
void DrawnInk::OnErrorScreen(int line, int code) {
  if (passed_on_ != nullptr) passed_on_->OnErrorScreen(line, code);
}
void DrawnInk::OnEnd(int status) {
  if (passed_on_ != nullptr) passed_on_->OnEnd(status);
}

// Only ownership is dropped: pieces and their bounds stay, so old pieces simply show no live ink.
void DrawnInk::OnClear() { std::fill(owner_.begin(), owner_.end(), 0); }

std::uint32_t DrawnInk::NewPiece(Piece p) {
  pieces_.push_back(std::move(p));
  // Bounds start inverted so the first Take sets them outright.
  bounds_.push_back({INT_MAX, INT_MAX, INT_MIN, INT_MIN});
  // The returned id is the new index plus one, keeping 0 free for "no owner".
  return static_cast<std::uint32_t>(pieces_.size());
}

std::uint32_t DrawnInk::Owner(Piece p) {
  // While an engine text routine runs, its glyphs, bars and frames all belong to the text it
  // began.
  if (text_ != 0 && eng::text_detail::TextRoutineRunning()) return text_;
  return NewPiece(std::move(p));
}

void DrawnInk::OnText(platform::Pt, int, int, int colour, const platform::Font&, const std::string& text) {
  glyphs_of_ = Owner({.text = true, .utf8 = text, .colour = colour, .fill = false, .shape = Shape::kLine});
}

void DrawnInk::OnGlyph(int, int gx, int gy, const platform::GlyphCache::Image& image) {
  // No canvas text has begun yet, so the glyph has no piece to own it.
  if (glyphs_of_ == 0) return;
  // Each run covers columns dx0 to dx1 (half-open) on row dy, offset by the glyph's position.
  for (const auto& r : image.runs)
    for (int x = gx + r.dx0; x < gx + r.dx1; ++x) Take(x, gy + r.dy, glyphs_of_);
}

void DrawnInk::OnShape(const ShapeInk& ink) {
  const std::uint32_t id = Owner({.text = false, .utf8 = {}, .colour = ink.colour, .fill = ink.fill, .shape = ink.shape});
  for (int y = ink.bounds.y0; y < ink.bounds.y1; ++y)
    for (int x = ink.bounds.x0; x < ink.bounds.x1; ++x)
      if (ink.mask[static_cast<std::size_t>(y) * ink.stride + x] != 0) Take(x, y, id);
}

// A later draw overwrites earlier ownership; bounds only grow, so they stay a superset of what is
// live.
void DrawnInk::Take(int x, int y, std::uint32_t id) {
  if (x < 0 || y < 0 || x >= kCanvasWidth || y >= kCanvasHeight) return;
  owner_[static_cast<std::size_t>(y) * kCanvasWidth + x] = id;
  // id is never 0 here, because every caller gets it from NewPiece or Owner.
  Samples& b = bounds_[id - 1];
  b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
}

std::vector<std::pair<int, int>> DrawnInk::Live(int id) const {
  std::vector<std::pair<int, int>> live;
  const Samples& b = bounds_[static_cast<std::size_t>(id)];
  // Converts the public index back to the stored id.
  const auto owner = static_cast<std::uint32_t>(id + 1);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x)
      if (owner_[static_cast<std::size_t>(y) * kCanvasWidth + x] == owner) live.push_back({x, y});
  return live;
}

std::vector<int> DrawnInk::Texts(const std::string& utf8, int colour) const {
  std::vector<int> ids;
  for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
    const Piece& p = pieces_[static_cast<std::size_t>(i)];
    // Texts fully overdrawn or cleared are left out.
    if (p.text && p.utf8 == utf8 && (colour < 0 || p.colour == colour) && !Live(i).empty()) ids.push_back(i);
  }
  return ids;
}

std::vector<int> DrawnInk::Outlines(int colour, Area area, bool dots) const {
  std::vector<int> ids;
  for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
    const Piece& p = pieces_[static_cast<std::size_t>(i)];
    // `dots` picks circle pieces; otherwise every other non-fill shape in that colour.
    if (p.text || p.fill || (p.shape == Shape::kCircle) != dots || p.colour != colour) continue;
    const auto live = Live(i);
    if (std::any_of(live.begin(), live.end(), [&](const auto& s) { return Meets(area, s.first, s.second); }))
      ids.push_back(i);
  }
  return ids;
}

std::vector<int> DrawnInk::TextsIn(Area area) const {
  std::vector<int> ids;
  for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
    if (!pieces_[static_cast<std::size_t>(i)].text) continue;
    const auto live = Live(i);
    if (std::any_of(live.begin(), live.end(), [&](const auto& s) { return Meets(area, s.first, s.second); }))
      ids.push_back(i);
  }
  return ids;
}

Area DrawnInk::InkBox(int id) const {
  const auto live = Live(id);
  // A piece with no live ink gets an all-zero box.
  if (live.empty()) return {0, 0, 0, 0};
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  for (const auto& [x, y] : live) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
  }
  const float s = static_cast<float>(kSamples);
  return {x0 / s, y0 / s, x1 / s, y1 / s};
}

float DrawnInk::Distance(int a, int b) const {
  const auto ia = Live(a), ib = Live(b);
  if (ia.empty() || ib.empty()) return 1e9f;
  // The piece's ever-written bounds contain all its live samples, so distance to the box is a
  // lower bound.
  const Samples& box = bounds_[static_cast<std::size_t>(a)];
  long best = LONG_MAX;
  for (const auto& [xb, yb] : ib) {
    // No sample of `a` is nearer than its bounds.
    const long bx = std::max({0, box.x0 - xb, xb - (box.x1 - 1)});
    const long by = std::max({0, box.y0 - yb, yb - (box.y1 - 1)});
    // Skips every sample of `b` that cannot beat the best squared distance found so far.
    if (bx * bx + by * by >= best) continue;
    for (const auto& [xa, ya] : ia) {
      const long dx = xa - xb, dy = ya - yb;
      best = std::min(best, dx * dx + dy * dy);
    }
  }
  // Squared sample distance to logical units.
  return static_cast<float>(std::sqrt(static_cast<double>(best))) / kSamples;
}

float DrawnInk::Distance(int a, const std::vector<int>& others) const {
  // An empty `others` leaves the 1e9 sentinel, the same value returned when either piece has no
  // ink.
  float best = 1e9f;
  for (int b : others) best = std::min(best, Distance(a, b));
  return best;
}

float DrawnInk::RowGap(int right, int left, float limit) const {
  const auto ir = Live(right), il = Live(left);
  if (ir.empty()) return limit;
  int y0 = INT_MAX, y1 = INT_MIN, x0 = INT_MAX;
  // Rows of `right` are taken inclusively, y0 to y1, along with its leftmost column.
  for (const auto& [x, y] : ir) y0 = std::min(y0, y), y1 = std::max(y1, y), x0 = std::min(x0, x);
  int end = INT_MIN;
  for (const auto& [x, y] : il)
    if (y >= y0 && y <= y1) end = std::max(end, x + 1);
  if (end == INT_MIN) return limit;
  // E.g. x0 = 40 and left's last sample at 35 gives end 36, a gap of 4 samples; overlap makes it
  // negative.
  return static_cast<float>(x0 - end) / kSamples;
}

}  // namespace testing_support

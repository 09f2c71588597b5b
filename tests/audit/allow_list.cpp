/*
 * Holds the audit's allow list: each entry names a program, a place, a finding category, the two
 * items found and the reason they may stand. Reasons that several entries share are named once and
 * reused across rows. AllowList and KnownShortfalls hand out read-only spans over the static
 * tables, and FindIn searches such a span for the first entry that covers one finding. A finding's
 * place matches either exactly or as a topic prefix, and its two items match in either order.
 */
#include "tests/audit/allow_list.h"

#include <array>

namespace audit {

namespace {

// Short aliases, so each table row fits its category in a few characters.
constexpr Category kTexts = Category::kTexts;
constexpr Category kFigure = Category::kFigure;
constexpr Category kLabels = Category::kLabels;
constexpr Category kOtherFigure = Category::kOtherFigure;

// Reasons that several places share.
constexpr const char* kBarShownOnItsOwn =
    "placement: a fraction shown part by part: its bar, drawn on its own, stands where the formula drawer sets every fraction bar, 2-3 units under the numerator, level with the \"=\" before it";
constexpr const char* kBesideItsLine =
    "placement: a label or a formula beside the line it names or runs along (an axis, a side of the figure), 2-3 units off it";
constexpr const char* kLetterBesideItsDot =
    "placement: a point's letter beside the point's own dot, 2-3 units from it: the letter names that dot, and the two read as the one point";
constexpr const char* kBesideItsArc =
    "placement: a label beside the dotted arc or point it names, 2-3 units from its nearest dot";
constexpr const char* kOverTheLengthArrow =
    "placement: the braces of AP and PB lie flat under AB with their labels under them, over the grey length arrow of AB, whose own \"8㎝\" stands under it: read downward, brace and label, arrow and label, in that order";
constexpr const char* kEqualsBetweenSquares =
    "placement: the figure's \"=\" stands in the 28-unit gap between two of its squares, 2-3 units from each frame";

// A null second item matches whatever the finding holds on that side, so the row {"=", nullptr}
// covers a "=" paired with anything. Because FindIn tries both orders, a row's two items may be
// written in either order.
constexpr Allowed kAllowed[] = {
    // ---- Corrimel ----
    {"corrimel", "topic 4 ②", kTexts, "A", "P",
     "the moving point P starts on the end A: at the first frame both letters name the one point"},
    {"corrimel", "topic 6 ③", kFigure, "0", nullptr,
     "the triangle's vertex O is the plane's origin: its dot, and the first dots of the brace of 2a that starts there, stand where the plane writes \"0\" against its axes"},
    {"corrimel", "topic 5 ⑥", kLabels, "台形APQC", "=28cm^2",
     "one statement set on two lines: the trapezoid's name over its area, 台形APQC=28cm^2, read together as they are meant to"},
    // ---- Corrimel: at the gap of four units ----
    {"corrimel", "topic 3 ①", kFigure, "3", "circle 7",
     "placement: the height's \"3\" stands 2-3 units left of its brace's dots: further left the erase of the text block beside it shaves it"},
    {"corrimel", "topic 4 ②", kTexts, "B", "P",
     "the moving point P ends on the end B: at the last frame both letters name the one point"},
    {"corrimel", "topic 4 ②", kFigure, "A", "circle 3",
     kLetterBesideItsDot},
    {"corrimel", "topic 4 ②", kFigure, "B", "circle 3",
     kLetterBesideItsDot},
    {"corrimel", "topic 6 ③", kFigure, "2", "circle 0",
     kBesideItsArc},
    {"corrimel", "topic 6 ③", kFigure, "x", "line 0",
     kBesideItsLine},
    // ---- Corrimel: labels by another figure ----
    {"corrimel", "topic 4 ②", kOtherFigure, "x", "line 7",
     kOverTheLengthArrow},
    {"corrimel", "topic 4 ②", kOtherFigure, "8-x", "line 7",
     kOverTheLengthArrow},
    // ---- Halvane: at the gap of four units ----
    {"halvane", "topic 4 ①", kTexts, "②", "=",
     kEqualsBetweenSquares},
    {"halvane", "topic 4 ①", kTexts, "=", "19",
     kEqualsBetweenSquares},
    {"halvane", "topic 4 ①", kTexts, "=", nullptr,
     kEqualsBetweenSquares},
    {"halvane", "topic 5 ⑤", kFigure, "-(-7)@!", "line 0",
     kBarShownOnItsOwn},
    {"halvane", "topic 5 ⑤", kFigure, "(-7)^2-4*1*(-4)ﾝ", "line 0",
     kBarShownOnItsOwn},
    {"halvane", "topic 5 ⑤", kFigure, "-(-3)@!", "line 0",
     kBarShownOnItsOwn},
    {"halvane", "topic 5 ⑤", kFigure, "(-3)^2-4*1*(-9)ﾝ", "line 0",
     kBarShownOnItsOwn},
    {"halvane", "topic 5 ⑧", kFigure, "8^2-4*5*(-1)ﾝ", "line 0",
     kBarShownOnItsOwn},
    {"halvane", "topic 5 ⑧", kFigure, "-(-8)@!", "line 0",
     kBarShownOnItsOwn},
    {"halvane", "topic 5 ⑧", kFigure, "(-8)^2-4*1*11ﾝ", "line 0",
     kBarShownOnItsOwn},
    {"halvane", "topic 5 ⑧", kFigure, "-(-4)@!", "line 0",
     kBarShownOnItsOwn},
    {"halvane", "topic 5 ⑧", kFigure, "(-4)^2-4*2*1ﾝ", "line 0",
     kBarShownOnItsOwn},
    {"halvane", "topic 5 ⑩", kFigure, "-(-1)@!", "line 0",
     kBarShownOnItsOwn},
    {"halvane", "topic 5 ⑩", kFigure, "(-1)^2-4*1*(-12)ﾝ", "line 0",
     kBarShownOnItsOwn},
    {"halvane", "topic 5 ⑩", kFigure, "5^2-4*2*(-7)ﾝ", "line 0",
     kBarShownOnItsOwn},
    // ---- Tessaro: at the gap of four units ----
    // ---- Tessaro: labels of one figure ----
    {"tessaro", "topic 4 ①", kLabels, "2a+b=-4…①", "3a+b=-9…②",
     "the two equations of one system, joined by its brace, are two lines of one text"},
};

// Places still being mended, each with its reason: none now.
constexpr std::array<Allowed, 0> kKnownShortfalls{};

// A null entry item is a wildcard; otherwise the comparison is exact string equality, with no
// trimming or prefix match.
bool Matches(const char* allowed, const std::string& found) { return allowed == nullptr || found == allowed; }

}  // namespace

// The span points at the static table, so it stays valid for the whole run.
std::span<const Allowed> AllowList() { return kAllowed; }

// The table is empty, so FindIn over this span always returns nullptr.
std::span<const Allowed> KnownShortfalls() { return kKnownShortfalls; }

// Returns the first entry that matches, as a pointer into the caller's span; the pointer is valid
// as long as that span's storage is. Returns nullptr when no entry matches.
const Allowed* FindIn(std::span<const Allowed> list, const std::string& program, const Finding& f) {
  for (const Allowed& e : list) {
    // An entry naming a topic alone holds for each of its steps.
    const std::string where = e.where;
    // The rfind at position 0 is a prefix test that requires a following space. For example, an
    // entry "topic 4" matches the finding places "topic 4" and "topic 4 ②", but not "topic 40".
    const bool here = f.where == where || f.where.rfind(where + " ", 0) == 0;
    // Program and category must match exactly; only the place may match by prefix.
    if (program != e.program || !here || f.category != e.category) continue;
    // The pair is tried both ways round. For example, the entry ("A", "P") matches a finding with
    // a="P" and b="A".
    if ((Matches(e.a, f.a) && Matches(e.b, f.b)) || (Matches(e.a, f.b) && Matches(e.b, f.a))) return &e;
  }
  return nullptr;
}

}  // namespace audit

#include "tests/audit/allow_list.h"

#include <array>

namespace audit {

namespace {

constexpr Category kTexts = Category::kTexts;
constexpr Category kFigure = Category::kFigure;
constexpr Category kLeftover = Category::kLeftover;

constexpr Allowed kAllowed[] = {
    // ---- Halvane ----
    {"halvane", "topic 5 ③", kTexts, nullptr, nullptr,
     "placement, still to mend: the formula's skeleton stacks the root's bar, boxes 50 high holding texts that fill "
     "their 44-unit cells (circled numbers, brackets) and the fraction bar 61 units apart, so the boxes' frames "
     "meet the circled numbers, the brackets and the raised \"2\" after box ③"},
    {"halvane", "topic 5 ④", kTexts, nullptr, nullptr,
     "placement, still to mend: the substituted formula's boxes, 50 high between the root's bar and the fraction "
     "bar, frame circled numbers and brackets that fill their 44-unit cells"},
    // ---- Corrimel ----
    {"corrimel", "topic 4 ②", kTexts, "A", "P",
     "the moving point P starts on the end A: at the first frame both letters name the one point"},
    {"corrimel", "topic 6 ③", kFigure, "0", nullptr,
     "the triangle's vertex O is the plane's origin: its dot stands where the plane writes \"0\" against its axes"},
};

// What the palette or the glyphs still leave short, each with its reason: none now.
constexpr std::array<Allowed, 0> kKnownShortfalls{};

bool Matches(const char* allowed, const std::string& found) { return allowed == nullptr || found == allowed; }

}  // namespace

std::span<const Allowed> AllowList() { return kAllowed; }

std::span<const Allowed> KnownShortfalls() { return kKnownShortfalls; }

const Allowed* FindIn(std::span<const Allowed> list, const std::string& program, const Finding& f) {
  for (const Allowed& e : list) {
    // An entry naming a topic alone holds for each of its steps.
    const std::string where = e.where;
    const bool here = f.where == where || f.where.rfind(where + " ", 0) == 0;
    if (program != e.program || !here || f.category != e.category) continue;
    if ((Matches(e.a, f.a) && Matches(e.b, f.b)) || (Matches(e.a, f.b) && Matches(e.b, f.a))) return &e;
  }
  return nullptr;
}

}  // namespace audit

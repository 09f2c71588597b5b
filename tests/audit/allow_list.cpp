#include "tests/audit/allow_list.h"

#include <array>

namespace audit {

namespace {

constexpr Category kTexts = Category::kTexts;
constexpr Category kFigure = Category::kFigure;
constexpr Category kLeftover = Category::kLeftover;

constexpr Allowed kAllowed[] = {
    // ---- Halvane ----
    {"halvane", "topic 1 ①", kFigure, "10m", nullptr,
     "placement: rectangle 1's top side is measured in the one grid row (40 units) between rectangles 3 and 1, "
     "where the arc is drawn again after rectangle 3; its label, taller than the row, crosses the row's grid lines "
     "and meets rectangle 3's lower edge and its own dots"},
    {"halvane", "topic 4 ①", kTexts, "①②", nullptr,
     "placement: the blank box of the task line is narrower and lower than the two circled numbers it holds"},
    {"halvane", "topic 5 ③", kTexts, nullptr, nullptr,
     "placement: the answer boxes of a, b, c and the formula's blanks are framed against the \",\", \"±\", \"2\" "
     "and \"×\" beside them"},
    {"halvane", "topic 5 ④", kTexts, nullptr, nullptr,
     "placement: the answer boxes of a, b, c and the formula's blanks are framed against the \",\" and \"±\" beside "
     "them"},
    // ---- Tessaro ----
    {"tessaro", "topic 1 ①", kFigure, "左辺にx=9を代入すると、", "box edge 13",
     "placement: the line stands on the key prompt's frame at y 657"},
    {"tessaro", "topic 3", kTexts, "P84 基本の問題", nullptr,
     "placement: the heading's box is lower than its text: the box's lower edge runs through the kanji"},
    // ---- Corrimel ----
    {"corrimel", "topic 2 ①", kFigure, "(x-4)(x+7)=0", "box edge 13",
     "placement: the line stands on the key prompt's frame at y 657"},
    {"corrimel", "topic 3 ①", kFigure, "縦の長さは？", nullptr, "placement: the question is drawn over the net's lines"},
    {"corrimel", "topic 4 ②", kFigure, nullptr, nullptr,
     "placement: the labels A, P and \"8-x\" stand on the points' dots and the braces"},
    {"corrimel", "topic 4 ②", kTexts, "A", "P",
     "the moving point P starts on the end A: at the first frame both letters name the one point"},
    {"corrimel", "topic 5", kTexts, "P90 章の問題A", nullptr,
     "placement: the heading's box is lower than its text: the box's lower edge runs through the kanji, and the "
     "first line runs under its frame"},
    {"corrimel", "topic 5 ⑥", kTexts, "6", nullptr, "placement: the answer box is lower than the digit it holds"},
    {"corrimel", "topic 6", kTexts, "P91 章の問題B", nullptr,
     "placement: the heading's box is lower than its text: the box's lower edge runs through the kanji"},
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

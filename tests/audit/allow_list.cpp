#include "tests/audit/allow_list.h"

namespace audit {

namespace {

constexpr Category kTexts = Category::kTexts;
constexpr Category kFigure = Category::kFigure;
constexpr Category kLeftover = Category::kLeftover;

constexpr Allowed kAllowed[] = {
    // ---- Halvane ----
    {"halvane", "topic 1 ①", kFigure, "8m", nullptr,
     "placement: \"8m\" sits on the 20 m² rectangle's edge and on its brace's dots"},
    {"halvane", "topic 1 ①", kFigure, "10m", nullptr,
     "placement: \"10m\" is drawn across the grid, the rectangles' edges and its brace"},
    {"halvane", "topic 1 ①", kFigure, "(12-x)m", nullptr, "placement: the brace's dots run through \"x\" and \")\""},
    {"halvane", "topic 4 ①", kFigure, "x", nullptr, "placement: the labels \"x\" of braces 10 and 11 touch their dots"},
    {"halvane", "topic 4 ①", kFigure, "①", nullptr, "placement: the blanks \"①\" of the target square touch its braces"},
    {"halvane", "topic 4 ①", kFigure, "xの係数10の半分の2乗を両辺にたす。", nullptr,
     "placement: the note's first characters touch the square's brace at x 704"},
    {"halvane", "topic 4 ①", kTexts, "", "xの係数10の半分の2乗を両辺にたす。",
     "placement: the note runs under the frame of the square's empty cell"},
    {"halvane", "topic 4 ①", kTexts, "①②", nullptr,
     "placement: the blank box of the task line is narrower and lower than the two circled numbers it holds"},
    {"halvane", "topic 5 ③", kTexts, nullptr, nullptr,
     "placement: the answer boxes of a, b, c and the formula's blanks are framed against the \",\", \"±\", \"2\" "
     "and \"×\" beside them"},
    {"halvane", "topic 5 ④", kTexts, nullptr, nullptr,
     "placement: the answer boxes of a, b, c and the formula's blanks are framed against the \",\" and \"±\" beside "
     "them"},
    {"halvane", "topic 5 ①", kLeftover, nullptr, "sign or bar",
     "erase: the erase at x 616 leaves the left end of fraction bars drawn at x 616 (specks at x 614)"},
    // ---- Tessaro ----
    {"tessaro", "topic 1 ①", kFigure, "左辺にx=9を代入すると、", "box edge 13",
     "placement: the line stands on the key prompt's frame at y 657"},
    {"tessaro", "topic 3", kTexts, "P84 基本の問題", nullptr,
     "placement: the heading's box is lower than its text: the box's lower edge runs through the kanji"},
    {"tessaro", "topic 4 ①", kFigure, ")", "line 0", "placement: the \")\" of \"-)\" touches the subtraction's rule"},
    // ---- Corrimel ----
    {"corrimel", "topic 1 ①", kFigure, "11m", "circle 0", "placement: the 11 m brace's dots run through its \"m\""},
    {"corrimel", "topic 1 ①", kFigure, "10m", "circle 0", "placement: the 10 m brace's dots run through its \"0\""},
    {"corrimel", "topic 1 ①", kFigure, "xm", nullptr,
     "placement: the path labels \"xm\" stand on the field's edge and on the paths' lines"},
    {"corrimel", "topic 1 ①", kFigure, "(10-x)m", nullptr, "placement: the brace's dots touch \"(\" and \")\""},
    {"corrimel", "topic 1 ①", kLeftover, "11m", "\"1\"",
     "erase: the erase from x 704 leaves a sliver of \"11m\" (drawn at x 695) at x 700-701"},
    {"corrimel", "topic 2 ①", kFigure, "(x-4)(x+7)=0", "box edge 13",
     "placement: the line stands on the key prompt's frame at y 657"},
    {"corrimel", "topic 3 ①", kFigure, "3㎝", "box edge 0", "placement: \"3㎝\" touches the net's cell edge"},
    {"corrimel", "topic 3 ①", kFigure, "4㎝長い", "box edge 0", "placement: \"4㎝長い\" touches the net's cell edge"},
    {"corrimel", "topic 3 ①", kFigure, "縦の長さは？", nullptr, "placement: the question is drawn over the net's lines"},
    {"corrimel", "topic 3 ①", kFigure, nullptr, nullptr,
     "placement: the labels \"x\", \"3\", \"x-6\", \"x-2\" stand on their braces' dots"},
    {"corrimel", "topic 3 ①", kLeftover, "4㎝長い", "\"4\"", "erase: an erase box shaves the left of the \"4\""},
    {"corrimel", "topic 3 ①", kLeftover, "3", "\"3\"", "erase: an erase box shaves the edge of the height label \"3\""},
    {"corrimel", "topic 3 ②", kFigure, nullptr, nullptr,
     "placement: the labels \"20cm\", \"x\", \"10-x\", \"20-2x\" stand on their braces' dots"},
    {"corrimel", "topic 4 ①", kFigure, nullptr, nullptr,
     "placement: the vertex labels A, B, C, D, P, Q and the labels \"x\", \"6-x\", \"6cm\" stand on the points' "
     "dots, the square's edges and the braces"},
    {"corrimel", "topic 4 ①", kTexts, nullptr, nullptr,
     "placement: the moving points' labels P and Q run into the corner labels A, B and D"},
    {"corrimel", "topic 4 ②", kFigure, nullptr, nullptr,
     "placement: the labels A, P and \"8-x\" stand on the points' dots and the braces"},
    {"corrimel", "topic 4 ②", kTexts, "A", "P", "placement: the moving point's label P runs into the end label A"},
    {"corrimel", "topic 5", kTexts, "P90 章の問題A", nullptr,
     "placement: the heading's box is lower than its text: the box's lower edge runs through the kanji, and the "
     "first line runs under its frame"},
    {"corrimel", "topic 5 ⑥", kTexts, "6", nullptr, "placement: the answer box is lower than the digit it holds"},
    {"corrimel", "topic 6", kTexts, "P91 章の問題B", nullptr,
     "placement: the heading's box is lower than its text: the box's lower edge runs through the kanji"},
    {"corrimel", "topic 5 ⑥", kFigure, nullptr, nullptr,
     "placement: the labels P, Q, C, \"8cm\", \"x\", \"8-x\" and \"台形APQC\" stand on the trapezoid's edges, "
     "the points' dots and the braces"},
    {"corrimel", "topic 5 ⑥", kLeftover, "32-ﾀ1/2ﾀ(8-x)^2=28", "\"1\"",
     "erase: an erase box cuts into the \"1\" of the fraction"},
    {"corrimel", "topic 6 ③", kFigure, "y=x+2", "line 0", "placement: the label of the line touches the y axis"},
    {"corrimel", "topic 6 ③", kFigure, nullptr, nullptr,
     "placement: the origin \"0\", the point A and \"2a\" stand on the axes, the dots and the braces"},
};

constexpr Allowed kKnownShortfalls[] = {
    {"halvane", "topic 4 ①", Category::kContrast, "②", "colour 0 on 7",
     "palette: the circled number in the grey cell of the area figure, black on the darkened grey 7"},
    {"halvane", "topic 5 ①", Category::kGlyphs, nullptr, nullptr,
     "glyphs: a fraction bar ends within a unit of the glyph after it (\"の\" after 5/3, \"2\" under b/2a)"},
    {"corrimel", "topic 3", Category::kFigureContrast, nullptr, "on 13",
     "palette: the sky-blue 9 braces' dots on the pink 13 net and box have no contrast of lightness"},
    {"corrimel", "topic 6 ③", Category::kFigureContrast, "line 9", "on 13",
     "palette: the sky-blue 9 line across the pink 13 area has no contrast of lightness"},
};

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

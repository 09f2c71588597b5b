// The substitution reveal of topic 5: every part of both fractions lands on its hidden
// copy, nothing shows twice, and the reveal leaves the layout its drills build on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "lessons/first-half/topic5.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;
using halvane::RevealVariant;
using testing_support::DrawCall;

struct Row {
  Num a, b, c;
};

// The edge rows: a = 1 with b < 0; b > 0 with c > 0; c < 0 with a > 1; and a made-up
// row with a = 1, b > 0 and c < 0 that no table holds.
const Row kRows[] = {{1, -7, -4}, {1, 7, 1}, {3, -5, -1}, {1, 3, -10}};

struct VariantCase {
  RevealVariant variant;
  const char* name;
  Num equation_x;
  const char* equals;
  Num exit_y;
};

const VariantCase kVariants[] = {
    {RevealVariant::kSolve, "Solve", 44, "=", 350},
    {RevealVariant::kReduce, "Reduce", 88, " =", 370},
    {RevealVariant::kRational, "Rational", 44, " =", 250},
};

void PrintTo(const Row& r, std::ostream* os) { *os << "(" << r.a << "," << r.b << "," << r.c << ")"; }
void PrintTo(const VariantCase& v, std::ostream* os) { *os << v.name; }

int R(float v) { return static_cast<int>(std::lround(v * 100)); }

// What a drawing call puts on the page, for comparing a hidden copy with the visible one.
struct Marks {
  std::multiset<std::tuple<int, int, int, int, std::string, float>> glyphs;  // x, y, mag x, mag y, text, size
  std::multiset<std::vector<int>> strokes;                                   // slanted lines, polygons
  std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> rules;     // horizontal lines by (y, width)

  void Add(const DrawCall& c, bool with_texts) {
    switch (c.kind) {
      case DrawCall::kText:
        if (with_texts)
          glyphs.insert({R(c.points[0].x), R(c.points[0].y), c.mag_x, c.mag_y, c.text, c.font.size});
        break;
      case DrawCall::kLine:
        if (c.points[0].y == c.points[1].y) {
          int x1 = R(std::min(c.points[0].x, c.points[1].x)), x2 = R(std::max(c.points[0].x, c.points[1].x));
          rules[{R(c.points[0].y), c.width}].push_back({x1, x2});
        } else {
          strokes.insert({R(c.points[0].x), R(c.points[0].y), R(c.points[1].x), R(c.points[1].y), c.width});
        }
        break;
      case DrawCall::kPolygon: {
        std::vector<int> p;
        for (const auto& pt : c.points) {
          p.push_back(R(pt.x));
          p.push_back(R(pt.y));
        }
        p.push_back(c.filled);
        strokes.insert(p);
        break;
      }
      case DrawCall::kCircle:
        strokes.insert({R(c.points[0].x), R(c.points[0].y), R(c.radius), R(c.start), R(c.end), c.filled});
        break;
      default:
        break;
    }
  }
  // Horizontal lines as the stretches they cover, so that an overline drawn in pieces
  // compares equal to one drawn whole.
  std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> Covered() const {
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> out;
    for (auto [key, spans] : rules) {
      std::sort(spans.begin(), spans.end());
      std::vector<std::pair<int, int>> merged;
      for (auto s : spans) {
        if (!merged.empty() && s.first <= merged.back().second + 100) {
          merged.back().second = std::max(merged.back().second, s.second);
        } else {
          merged.push_back(s);
        }
      }
      out[key] = merged;
    }
    return out;
  }
};

// The drawing calls cut at every key prompt: piece k is what came after the k-th key.
std::vector<std::vector<DrawCall>> SplitAtKeyPrompts(const std::vector<DrawCall>& calls) {
  std::vector<std::vector<DrawCall>> out(1);
  bool prompt_text = false;  // the prompt's own white text, drawn right after its box
  for (const DrawCall& c : calls) {
    bool key_prompt = c.kind == DrawCall::kBox && c.filled && c.fill == 4 && c.colour == 12;
    if (key_prompt) {
      out.emplace_back();
      prompt_text = true;
    } else if (!(prompt_text && c.kind == DrawCall::kText)) {
      prompt_text = false;
      out.back().push_back(c);
    }
  }
  return out;
}

class RevealTest : public ::testing::TestWithParam<std::tuple<Row, VariantCase>> {};

TEST_P(RevealTest, PartsLandOnTheirHiddenCopiesAndTheExitStateHolds) {
  // Named, not bound: clang 14 lets no lambda capture a structured binding.
  const Row& row = std::get<0>(GetParam());
  const VariantCase& vc = std::get<1>(GetParam());
  testing_support::EngineFixture fixture;
  halvane::ProblemTable one{};
  one.fill({row.a, row.b, row.c});
  ScriptRandom({0.5f});
  halvane::DrawFormulaProblem(one);
  NumbersToTexts();
  halvane::FormatEquationCoefficients();
  fixture.host.Type(std::string(13, ' '));
  halvane::RevealFormulaSubstitution(vc.variant);

  EXPECT_EQ(fixture.host.key_waits.size(), 13u);
  EXPECT_TRUE(fixture.host.keys.empty());
  EXPECT_EQ(XI1, 88);
  EXPECT_EQ(YI1, vc.exit_y);
  EXPECT_EQ(BUN, 0);
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 3);

  auto pieces = SplitAtKeyPrompts(fixture.host.calls);
  ASSERT_EQ(pieces.size(), 14u);
  // Fraction 1 is hidden after key 5 and shown by keys 6 to 8; fraction 2 after key 9.
  for (int hidden : {5, 9}) {
    SCOPED_TRACE(hidden == 5 ? "substituted fraction" : "evaluated fraction");
    Marks hidden_marks, visible_marks;
    for (const DrawCall& c : pieces[hidden]) {
      if (c.colour == 15) hidden_marks.Add(c, true);
      if (c.colour == 0) visible_marks.Add(c, false);  // the bar; "x=" and "=" are texts
    }
    for (int k = hidden + 1; k <= hidden + 3; ++k)
      for (const DrawCall& c : pieces[static_cast<std::size_t>(k)])
        if (c.colour == 0) visible_marks.Add(c, true);
    EXPECT_FALSE(hidden_marks.glyphs.empty());
    EXPECT_EQ(visible_marks.glyphs, hidden_marks.glyphs);
    EXPECT_EQ(visible_marks.strokes, hidden_marks.strokes);
    EXPECT_EQ(visible_marks.Covered(), hidden_marks.Covered());
    std::set<std::tuple<int, int, int, int, std::string, float>> once(visible_marks.glyphs.begin(),
                                                                       visible_marks.glyphs.end());
    EXPECT_EQ(once.size(), visible_marks.glyphs.size()) << "a glyph is drawn twice";
  }

  // The equation's place, and the "=" that leads into the evaluated fraction.
  const auto& texts = fixture.host.texts;
  auto first = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.colour == 3; });
  ASSERT_NE(first, texts.end());
  EXPECT_EQ(first->x, vc.equation_x);
  EXPECT_EQ(first->y, 100);
  auto eq = std::find_if(texts.begin(), texts.end(),
                         [&](const auto& t) { return t.text == vc.equals && t.colour == 0 && t.y < 1800; });
  ASSERT_NE(eq, texts.end());
  if (vc.variant == RevealVariant::kRational) {
    EXPECT_EQ(eq->y, 260);  // level with the first numerator, on the "x=" line
    EXPECT_GT(eq->x, 88 + 59);
  } else {
    EXPECT_EQ(eq->x, 88);
    EXPECT_EQ(eq->y, vc.variant == RevealVariant::kSolve ? 360 : 380);
  }
}

INSTANTIATE_TEST_SUITE_P(EdgeRows, RevealTest,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::ValuesIn(kVariants)),
                         [](const auto& info) {
                           const Row& r = std::get<0>(info.param);
                           auto n = [](Num v) { return (v < 0 ? "m" : "") + std::to_string(static_cast<int>(std::fabs(v))); };
                           return std::string(std::get<1>(info.param).name) + "_" + n(r.a) + "_" + n(r.b) + "_" + n(r.c);
                         });

}  // namespace

// Topic 4's fixed pages as the learner meets them: every text of the goal, the answer
// pages and the odd-coefficient example, with its place, its colour and the key press
// that brings it, in the order drawn; and, on a recording host, which brackets come out
// tall and that KAKKO is off again when the page is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "lessons/first-half/topic4.h"
#include "tests/lessons/first-half/halvane_trace.h"
#include "tests/support/recording_host.h"

namespace halvane_test {
namespace {

// One text of a page: after how many key presses of the step it comes, and where.
// An x of kFollows stands for "on the same line, right of the text before it".
constexpr double kFollows = -1;
struct Shown {
  int key;
  std::string text;
  double x, y;
  int colour;
};

bool operator==(const Shown& a, const Shown& b) {
  return a.key == b.key && a.text == b.text && a.x == b.x && a.y == b.y && a.colour == b.colour;
}

std::ostream& operator<<(std::ostream& o, const Shown& s) {
  return o << "key " << s.key << " \"" << s.text << "\" (" << s.x << "," << s.y << ") colour " << s.colour;
}

// The texts drawn above the prompt bar after the `number`-th number read, up to the next.
std::vector<Shown> PageAfterNumber(const ReplayResult& run, std::size_t number) {
  std::vector<Segment> seg = Segments(run);
  std::vector<Shown> out;
  if (number >= seg.size()) return out;
  int keys = 0;
  for (const TraceEvent& e : seg[number].events) {
    if (e.type == "keywait" && e.Get("routine") == "WaitForAnyKey") ++keys;
    if (e.type != "text" || e.Num("y") >= kPromptBarTop || e.Get("text").empty()) continue;
    if (e.Get("routine") == "DrawPlainText") continue;
    out.push_back({keys, e.Get("text"), e.Num("x"), e.Num("y"), static_cast<int>(e.Num("colour"))});
  }
  return out;
}

void ExpectPage(const std::vector<Shown>& drawn, std::vector<Shown> expected) {
  // A following text must start right of the one before it on its line.
  for (std::size_t i = 0; i < expected.size() && i < drawn.size(); ++i) {
    if (expected[i].x != kFollows) continue;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(drawn[i].y, drawn[i - 1].y + (expected[i].y - expected[i - 1].y)) << drawn[i];
    EXPECT_GT(drawn[i].x, drawn[i - 1].x) << drawn[i];
    expected[i].x = drawn[i].x;
  }
  EXPECT_EQ(drawn, expected);
}

TEST(CompletingSquarePages, GoalScreen) {
  ReplayResult run = RunHalvane("4\r");
  ExpectPage(PageAfterNumber(run, 1), {
                                          {0, "<めあて>", 44, 240, 3},
                                          {0, "x^2+px+q=0 の形をした2次方程式を", 76, 305, 0},
                                          {0, "(x+△)^2=○　に変形して解こう。", 76, 370, 0},
                                      });
}

// The answer pages and the odd-coefficient example. On 問3 the boxes stand 10 after the
// text before them; "=6+" and "=2+" go on at a box's right edge (88 wide), ")^2=" 10
// past it; each key fills the next box where it stands. In the example "=-1" stands 135
// past the end of "x^2+3x" (44 + 132) and ")\2=" 54 past "(x" (152 + 54): fixed gaps,
// and what is revealed later starts at the end of the text before the gap.
struct FixedPage {
  const char* name;
  int item;
  int keys;
  std::vector<Shown> texts;
};

TEST(CompletingSquarePages, FixedPagesTextByText) {
  const FixedPage pages[] = {
      {"問3", 2, 8, {
          {0, "問3 解答", 44, 30, 3},
          {0, "(1) x^2+10x=6", 44, 90, 0},
          {0, "x^2+10x+", 44, 160, 0},
          {0, "①", 240, 160, 5},
          {0, "=6+", 328, 160, 0},
          {0, "②", 424, 160, 5},
          {0, "(x+", 44, 230, 0},
          {0, "③", 135, 230, 5},
          {0, ")^2=", 233, 230, 0},
          {0, "④", 326, 230, 5},
          {0, "x+5=@!31ﾝ", 44, 300, 0},
          {0, "x=-5@!31ﾝ", 44, 370, 5},
          {0, "(2) x^2-2x=2", 616, 60, 0},
          {0, "x^2-2x+", 616, 130, 0},
          {0, "⑤", 785, 130, 5},
          {0, "=2+", 873, 130, 0},
          {0, "⑥", 969, 130, 5},
          {0, "(x-", 616, 200, 0},
          {0, "⑦", 707, 200, 5},
          {0, ")^2=", 805, 200, 0},
          {0, "⑧", 898, 200, 5},
          {0, "x-1=@!3ﾝ", 616, 270, 0},
          {0, "x=1@!3ﾝ", 616, 340, 5},
          {1, "25", 240, 160, 5},
          {2, "25", 424, 160, 5},
          {3, "5", 135, 230, 5},
          {4, "31", 326, 230, 5},
          {5, "1", 785, 130, 5},
          {6, "1", 969, 130, 5},
          {7, "1", 707, 200, 5},
          {8, "3", 898, 200, 5},
      }},
      {"問4", 5, 10, {
          {0, "問4 解答", 84, 30, 3},
          {0, "(1)", 30, 90, 3},
          {0, "x^2+4x=5", kFollows, 90, 0},
          {1, "x^2+4x+2^2=5+4", 84, 160, 0},
          {2, "(x+2)^2=9", 84, 230, 0},
          {3, "x+2=@3", 84, 300, 0},
          {4, "x+2=3,x+2=-3", 84, 370, 0},
          {5, "x=3-2,x=-3-2", 84, 440, 0},
          {6, "x=1,x=-5", 84, 510, 5},
          {6, "(2)", 560, 90, 3},
          {6, "x^2-10x+25=0", kFollows, 90, 0},
          {7, "(x-5)^2=0", 614, 160, 0},
          {8, "x-5=0", 614, 230, 0},
          {9, "x=5", 614, 300, 5},
          {10, "解が1つしかない場合もある。", 614, 390, 3},
          {10, "(重解)", 614, 450, 5},
      }},
      {"問5", 6, 5, {
          {0, "問5 解答", 132, 30, 3},
          {0, "x^2-12x+34=0", 132, 90, 0},
          {1, "x^2-12x=-34", 132, 150, 0},
          {2, "x^2-12x+36=-34+36", 132, 210, 0},
          {3, "(x-6)^2=2", 132, 270, 0},
          {4, "x-6=@!2ﾝ", 132, 330, 0},
          {5, "x=6@!2ﾝ", 132, 400, 5},
      }},
      {"問6", 8, 6, {
          {0, "問6 解答", 44, 30, 3},
          {0, "x^2-5x+2=0", 44, 90, 0},
          {1, "x^2-5x=-2", 44, 160, 0},
          {2, "x^2-5x+(ﾀ5/2ﾀ)\\2=-2+ﾀ25/4ﾀ", 44, 240, 0},
          {3, "(x-ﾀ5/2ﾀ)\\2=ﾀ-8+25/4ﾀ=ﾀ17/4ﾀ", 44, 320, 0},
          {4, "x-ﾀ5/2ﾀ=@ﾀ!17ﾝ/2ﾀ", 44, 410, 0},
          {5, "x=ﾀ5/2ﾀ@ﾀ!17ﾝ/2ﾀ", 44, 500, 0},
          {6, "x=ﾀ5@!17ﾝ/2ﾀ", 44, 590, 5},
      }},
      {"odd coefficient", 7, 14, {
          {0, "課4 次の方程式を解きなさい。", 44, 30, 3},
          {0, "x^2+3x+1=0", 125, 90, 0},
          {1, "x^2+3x=", 179, 160, 0},
          {2, "-1", 343, 160, 3},
          {3, "x^2+3x", 44, 230, 0},
          {3, "=-1", 311, 230, 0},
          {4, "+(ﾀ3/2ﾀ)\\2", 176, 230, 3},
          {5, "+ﾀ9/4ﾀ", 397, 230, 3},
          {6, "(x", 152, 310, 0},
          {6, ")\\2=", 260, 310, 0},
          {7, "+ﾀ3/2ﾀ", 206, 310, 3},
          {8, "ﾀ-4+9/4ﾀ=ﾀ5/4ﾀ", 343, 310, 3},
          {9, "x+ﾀ3/2ﾀ=", 233, 390, 0},
          {10, "@ﾀ!5ﾝ/2ﾀ", 351, 390, 3},
          {11, "x=", 287, 470, 0},
          {12, "-ﾀ3/2ﾀ@ﾀ!5ﾝ/2ﾀ", 346, 470, 3},
          {13, "x=ﾀ-3@!5ﾝ/2ﾀ", 287, 560, 5},
          {14, "教科書P77 問6　をしなさい。", kFollows, 570, 0},
      }},
  };
  for (const FixedPage& page : pages) {
    SCOPED_TRACE(page.name);
    ReplayResult run = RunHalvane("4\r" + std::to_string(page.item) + "\r" + Keys(page.keys));
    // The keys run out at the step menu, after the page.
    EXPECT_EQ(run.status, 2);
    ExpectPage(PageAfterNumber(run, 2), page.texts);
  }
}

// ---- tall brackets, on a recording host ----

using testing_support::DrawCall;
using testing_support::EngineFixture;

// The brackets drawn, and whether each came out tall.
std::string Brackets(const EngineFixture& fx) {
  std::string out;
  for (const DrawCall& c : fx.host.calls) {
    if (c.kind != DrawCall::kText || c.points.empty()) continue;
    if (c.text != "(" && c.text != ")") continue;
    out += c.mag_y == 4 ? (c.text == "(" ? "[" : "]") : c.text;
  }
  return out;
}

struct TallCase {
  const char* name;
  void (*step)();
  int keys;
  std::string brackets;  // "[" "]" tall, "(" ")" of normal height, in the order drawn
};

TEST(CompletingSquarePages, TallBracketsOnlyWhereTheExampleAsksAndKakkoLeftOff) {
  const TallCase cases[] = {
      // +(3/2)^2, then the row (x+3/2)^2; no other bracket on the page.
      {"odd coefficient", halvane::OddCoefficientStep, 14, "[][]"},
      // Row 4's fraction in tall brackets; row 5's (x-5/2)^2 of normal height.
      {"問6", halvane::CompletingSquareExercise6Answers, 6, "[]()"},
  };
  for (const TallCase& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture fx;
    for (int i = 0; i < c.keys; ++i) fx.host.keys.push_back(" ");
    c.step();
    EXPECT_EQ(fx.host.key_waits.size(), static_cast<std::size_t>(c.keys));
    EXPECT_EQ(Brackets(fx), c.brackets);
    EXPECT_EQ(eng::KAKKO, 0);
    EXPECT_EQ(eng::BUN, 0);
  }
}

}  // namespace
}  // namespace halvane_test

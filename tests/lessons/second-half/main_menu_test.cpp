// Tessaro's main menu: what each typed entry leads to, and the menu's own screen.
#include <gtest/gtest.h>

#include "tests/lessons/second-half/tessaro_trace.h"

namespace tessaro_test {
namespace {

// The first sign of each topic: topics 1, 2 and 4 draw a goal under "<めあて>", topic 3
// goes straight to its menu line.
const char* const kTopic2Goal = "①2次方程式をその形に適した方法で解こう。";
const char* const kTopic3Menu = "P84基本の問題　①　②　③　④　⑤終了";
const char* const kTopic4Goal = "x^2+ax+b=0 の解からa,bの値を求めよう。";

std::string Outcome(const Segment& s) {
  if (s.error) return "error screen";
  if (s.program_ended) return "end";
  if (s.Has(kFactoringGoal)) return "topic 1";
  if (s.Has(kTopic2Goal)) return "topic 2";
  if (s.BarHas(kTopic3Menu)) return "topic 3";
  if (s.Has(kTopic4Goal)) return "topic 4";
  if (s.FirstText() == kMenuHeading) return "menu again";
  return "unknown: " + s.FirstText();
}

struct Case {
  const char* typed;
  std::string outcome;
};

TEST(TessaroMainMenu, EachEntryLeadsWhereItsValueAndItsTextSay) {
  const Case cases[] = {
      {"1", "topic 1"},
      {"2", "topic 2"},
      {"3", "topic 3"},
      {"4", "topic 4"},
      {"5", "menu again"},     // the item without a topic
      {"6", "end"},
      {"12/2", "end"},         // worth 6
      {"0", "menu again"},
      {"7", "menu again"},
      {"-1", "menu again"},
      {"", "menu again"},      // read as 0
      {"1.6", "topic 2"},      // passes as 1.6, its text spells 1.6: rounds to 2
      {"1.5", "topic 2"},      // a half rounds away from zero
      {"0.5", "menu again"},   // below 1 as typed
      {"3/2", "topic 3"},      // passes as 1.5, its text spells 3
      {"8/2", "menu again"},   // passes as 4, its text spells 8
      {"5.6", "menu again"},
      {"6.4", "menu again"},   // only a value of exactly 6 ends
      {"2/2", "topic 2"},      // passes as 1, its text spells 2
      {"4/0", "menu again"},   // a zero divisor is an invalid entry worth 0
      {"0/0", "menu again"},
      {"5/", "menu again"},
      {"/", "menu again"},
      {"99999999", "menu again"},
  };
  // The entries that show the menu again follow one another in one run.
  std::vector<std::string> again;
  for (const Case& c : cases) {
    if (c.outcome == "menu again") {
      again.push_back(c.typed);
      continue;
    }
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    ReplayResult r = RunTessaro(std::string(c.typed) + "\\r");
    std::vector<Segment> seg = Segments(r);
    ASSERT_GE(seg.size(), 2u);
    EXPECT_EQ(Outcome(seg[1]), c.outcome);
    EXPECT_FALSE(r.ReachedErrorScreen());
    EXPECT_EQ(r.status, c.outcome == "end" ? 0 : 2);
  }
  ReplayResult r = RunTessaro(testing_support::Typed(again));
  EXPECT_FALSE(r.ReachedErrorScreen());
  EXPECT_EQ(r.status, 2);
  std::vector<Segment> seg = Segments(r);
  EXPECT_EQ(seg.size(), 1 + again.size());
  testing_support::ExpectEachEntryLedTo(
      seg, 1, again, [](const std::vector<Segment>& s, std::size_t at) { return Outcome(s[at]); }, "menu again");
}

TEST(TessaroMainMenu, DrawsItsHeadingAndSixItemsOnThePanel) {
  std::vector<Segment> seg = Segments(RunTessaro("6\\r"));
  const Segment& menu = seg[0];
  struct Item {
    const char* text;
    double colour, y;
  };
  const Item items[] = {
      {"1　因数分解による解法", 13, 120}, {"2　解き方の選択", 15, 180}, {"3　P84(基本の問題)", 13, 240},
      {"4　解からa,b求め", 15, 300},      {"5　", 13, 360},             {"6　終了", 15, 420},
  };
  ASSERT_EQ(menu.texts.size(), 7u);
  EXPECT_EQ(menu.texts[0].Get("text"), kMenuHeading);
  EXPECT_EQ(menu.texts[0].Num("x"), 264);
  EXPECT_EQ(menu.texts[0].Num("y"), 30);
  for (std::size_t i = 0; i < 6; ++i) {
    const TraceEvent& t = menu.texts[i + 1];
    EXPECT_EQ(t.Get("text"), items[i].text);
    EXPECT_EQ(t.Num("x"), 44);
    EXPECT_EQ(t.Num("y"), items[i].y);
    EXPECT_EQ(t.Num("colour"), items[i].colour);
  }
  EXPECT_TRUE(menu.BarHas("番号を入力して下さい。"));
  EXPECT_TRUE(seg[1].program_ended);
}

TEST(TessaroMainMenu, ReturnsFromTheFactoringTopicAndOpensItAgainWithItsGoal) {
  // 1, then the step menu's last item, then 1 again: the goal is drawn on each entry.
  std::vector<Segment> seg = Segments(RunTessaro("1\\r8\\r1\\r8\\r6\\r"));
  ASSERT_EQ(seg.size(), 6u);
  EXPECT_EQ(Outcome(seg[1]), "topic 1");
  EXPECT_EQ(seg[2].FirstText(), kMenuHeading);
  EXPECT_EQ(Outcome(seg[3]), "topic 1");
  EXPECT_TRUE(seg[5].program_ended);
}

}  // namespace
}  // namespace tessaro_test

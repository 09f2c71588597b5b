// Topics 5 and 6, the chapter problems: every page from the main menu with its key
// waits, the page frame's boxes, the problem menus' answer to typed numbers, and the
// worked answers checked against the equations they solve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/lessons/applications/chapter_trace.h"

namespace {

using namespace chapter_test;

struct Page {
  int topic, item;
  int key_waits;
  double block_x;          // the heading box's left edge
  const char* last_text;   // the page's last piece
};

const Page kPages[] = {
    {5, 1, 0, 114, "-2が解であるもの…ウ,エ"},
    {5, 2, 0, 132, "x=2,x=-5"},
    {5, 3, 2, 132, "x=ﾀ1/3ﾀ,x=-1"},
    {5, 4, 0, 132, "x=-13,x=-2"},
    {5, 5, 11, 44, "答　九角形"},
    {5, 6, 21, 44, "答　(8-2!2ﾝ)cm"},
    {6, 1, 1, 132, "x=-1,x=-3"},
    {6, 2, 1, 44, "a=-1,b=-30"},
    {6, 3, 5, 44, "答 (3,5)"},
};

std::string OpenPage(const Page& p) { return std::to_string(p.item) + "\\r" + Keys(p.key_waits); }

// Both topics, every page in turn with exactly its key waits, back to the main menu
// and the end item: the pages never wait after their last text.
TEST(ChapterPagesWalk, EveryPageAndTheEnd) {
  std::string keys = "5\\r";
  for (const Page& p : kPages)
    if (p.topic == 5) keys += OpenPage(p);
  keys += "7\\r6\\r";
  for (const Page& p : kPages)
    if (p.topic == 6) keys += OpenPage(p);
  keys += "4\\r8\\r";
  for (const char* time : {"00:00:00", "12:34:56", "23:59:59"}) {
    SCOPED_TRACE(time);
    ReplayResult r = RunCorrimel(keys, time);
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    // Main menu, problem menu A, six pages, main menu, problem menu B, three pages,
    // main menu, end.
    ASSERT_EQ(seg.size(), 15u);
    EXPECT_TRUE(seg[1].texts.empty()) << "no goal screen: " << seg[1].FirstText();
    std::size_t at = 2;
    for (const Page& p : kPages) {
      if (p.topic == 6 && at == 8) {
        EXPECT_EQ(Outcome(seg, at), "main menu");
        EXPECT_TRUE(seg[at + 1].texts.empty());
        at += 2;
      }
      SCOPED_TRACE("topic " + std::to_string(p.topic) + " page " + std::to_string(p.item));
      const Segment& s = seg[at];
      EXPECT_EQ(Outcome(seg, at), "page " + std::to_string(p.item));
      EXPECT_EQ(s.key_waits, p.key_waits);
      ASSERT_FALSE(s.texts.empty());
      EXPECT_EQ(s.texts.back().Get("text"), p.last_text) << "nothing after the last text";
      // The heading box at (block x, 30), the number box 44 right of its 360 width.
      EXPECT_EQ(s.texts[0].Get("routine"), "DrawTextBoxAt");
      EXPECT_EQ(s.texts[0].Num("x"), p.block_x);
      EXPECT_EQ(s.texts[0].Num("y"), 30);
      EXPECT_EQ(s.texts[1].Num("x"), p.block_x + 404);
      EXPECT_EQ(s.texts[1].Num("colour"), 13);
      EXPECT_EQ(s.texts[0].Get("text"), p.topic == 5 ? kChapterAHeading : kChapterBHeading);
      ++at;
    }
    EXPECT_EQ(Outcome(seg, at), "main menu");
    EXPECT_TRUE(seg[at + 1].program_ended);
  }
}

struct MenuCase {
  int topic;
  const char* typed;
  std::string outcome;
};

// The problem menus check the range before they round (halves away from zero); an
// entry with a zero divisor reads as 0, out of range.
TEST(ChapterProblemMenus, TypedValues) {
  const MenuCase cases[] = {
      {5, "1", "page 1"},     {5, "1.4", "page 1"},   {5, "4/2", "page 2"},   {5, "5.5", "page 6"},
      {5, "6", "page 6"},     {5, "6.5", "main menu"}, {5, "7", "main menu"},  {5, "7.4", "redraw"},
      {5, "8", "redraw"},     {5, "0", "redraw"},     {5, "0.5", "redraw"},   {5, "-3", "redraw"},
      {5, "", "redraw"},      {5, "4/0", "redraw"},   {5, "0/0", "redraw"},   {5, "5/", "redraw"},
      {5, "/", "redraw"},     {5, "123456789", "redraw"},
      {6, "1", "page 1"},     {6, "2.4", "page 2"},   {6, "2.5", "page 3"},   {6, "3", "page 3"},
      {6, "3.5", "main menu"}, {6, "4", "main menu"}, {6, "4.2", "redraw"},   {6, "5", "redraw"},
      {6, "", "redraw"},      {6, "4/0", "redraw"},   {6, "0/0", "redraw"},   {6, "5/", "redraw"},
      {6, "/", "redraw"},     {6, "-0.4", "redraw"},
  };
  for (const MenuCase& c : cases) {
    if (c.outcome == "redraw") continue;
    SCOPED_TRACE("topic " + std::to_string(c.topic) + " typed \"" + c.typed + "\"");
    ReplayResult r = RunCorrimel(std::to_string(c.topic) + "\\r" + c.typed + "\\r" + Keys(25) + "9\\r");
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    EXPECT_EQ(Outcome(seg, 2), c.outcome);
  }
  // Each menu's entries that draw the line again follow one another in one run, which
  // its last item then leaves.
  for (const auto& [topic, last] : {std::pair{5, "7"}, std::pair{6, "4"}}) {
    SCOPED_TRACE("topic " + std::to_string(topic));
    std::vector<std::string> redraws;
    for (const MenuCase& c : cases)
      if (c.topic == topic && c.outcome == "redraw") redraws.push_back(c.typed);
    ReplayResult r = RunCorrimel(std::to_string(topic) + "\\r" + testing_support::Typed(redraws) + last + "\\r");
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    testing_support::ExpectEachEntryLedTo(seg, 2, redraws, Outcome, "redraw");
    EXPECT_EQ(Outcome(seg, 2 + redraws.size()), "main menu");
  }
}

// Page 3 of A and page 1 of B: a key replaces the whole screen, heading included.
TEST(ChapterPagesFurtherScreens, AKeyReplacesTheScreen) {
  struct Case {
    const char* keys;
    const char* last_shown;
    const char* not_yet;
  } cases[] = {
      {"5\\r3\\r", "x=-5,x=1", "(5)"},
      {"5\\r3\\r ", "x=ﾀ3/2ﾀ,x=1", "(7)"},
      {"6\\r1\\r", " =ﾀ5@5!5ﾝ/2ﾀ", "(3)ﾀ1/2ﾀx^2=x+4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ReplayResult r = RunCorrimel(c.keys);
    EXPECT_EQ(r.status, 2) << "waiting for the key of the next screen";
    std::vector<Segment> seg = Segments(r);
    ASSERT_GE(seg.size(), 3u);
    EXPECT_EQ(seg[2].texts.back().Get("text"), c.last_shown);
    EXPECT_FALSE(seg[2].Has(c.not_yet));
  }
}

// ---- the answers shown solve the equations the pages set up ----

struct Solved {
  const char* answer;  // the answer text as the page shows it
  // The equation as the page states it, zero at a solution.
  double (*equation)(double);
  std::vector<double> roots;  // the numbers the answer text stands for
  // The numbers the page rejects as not fitting the problem.
  std::vector<double> rejected = {};
};

const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r5 = std::sqrt(5.0), r7 = std::sqrt(7.0);

const Solved kSolved[] = {
    {"答 (3+!3ﾝ)cm,(3-!3ﾝ)cm", [](double x) { return 0.5 * x * (6 - x) - 3; }, {3 + r3, 3 - r3}},
    {"答 (4+!2ﾝ)cm,(4-!2ﾝ)cm", [](double x) { return x * x + (8 - x) * (8 - x) - 36; }, {4 + r2, 4 - r2}},
    {"x=@2!2ﾝ", [](double x) { return x * x - 8; }, {2 * r2, -2 * r2}},
    {"x=2,x=-5", [](double x) { return (x - 2) * (x + 5); }, {2, -5}},
    {"=@2!3ﾝ", [](double x) { return 2 * x * x - 24; }, {2 * r3, -2 * r3}},
    {"=@ﾀ!5ﾝ/4ﾀ", [](double x) { return 16 * x * x - 5; }, {r5 / 4, -r5 / 4}},
    {"x=3@!7ﾝ", [](double x) { return (x - 3) * (x - 3) - 7; }, {3 + r7, 3 - r7}},
    {"x=-5,x=1", [](double x) { return (x + 2) * (x + 2) - 9; }, {-5, 1}},
    {" =ﾀ5@!5ﾝ/2ﾀ", [](double x) { return x * x - 5 * x + 5; }, {(5 + r5) / 2, (5 - r5) / 2}},
    {"x=ﾀ3/2ﾀ,x=1", [](double x) { return 2 * x * x - 5 * x + 3; }, {1.5, 1}},
    {"=-2@!2ﾝ", [](double x) { return x * x + 4 * x + 2; }, {-2 + r2, -2 - r2}},
    {"x=ﾀ1/3ﾀ,x=-1", [](double x) { return 3 * x * x + 2 * x - 1; }, {1.0 / 3, -1}},
    {"x=8,x=-ﾀ5/2ﾀ", [](double x) { return (x - 8) * (2 * x + 5); }, {8, -2.5}},
    {"x=0,x=15", [](double x) { return x * x - 15 * x; }, {0, 15}},
    {"x=5,x=-1", [](double x) { return x * x - 4 * x - 5; }, {5, -1}},
    {"x=6", [](double x) { return x * x - 12 * x + 36; }, {6}},
    {"x=-9,x=3", [](double x) { return x * x + 6 * x - 27; }, {-9, 3}},
    {"x=-13,x=-2", [](double x) { return x * x + 15 * x + 26; }, {-13, -2}},
    {"答　九角形", [](double n) { return n * (n - 3) / 2 - 27; }, {9}, {-6}},
    {"答　(8-2!2ﾝ)cm", [](double x) { return 32 - 0.5 * (8 - x) * (8 - x) - 28; }, {8 - 2 * r2}, {8 + 2 * r2}},
    {"x=2,x=-1", [](double x) { return (x + 2) * (x + 2) - (5 * x + 6); }, {2, -1}},
    {" =ﾀ5@5!5ﾝ/2ﾀ", [](double x) { return 3 * x * x - 15 * x - 75; }, {(5 + 5 * r5) / 2, (5 - 5 * r5) / 2}},
    {"x=4,x=-2", [](double x) { return 0.5 * x * x - (x + 4); }, {4, -2}},
    {"x=-1,x=-3", [](double x) { return (x + 1) * (x + 1) + 2 * (x + 1); }, {-1, -3}},
    // a from the solution x = 5 of x^2+ax-15=0: the equation in a.
    {"a=-2", [](double a) { return 25 + 5 * a - 15; }, {-2}},
    // The area of POA with P(a, a+2) and A(2a, 0).
    {"答 (3,5)", [](double a) { return 0.5 * 2 * a * (a + 2) - 15; }, {3}, {-5}},
};

TEST(ChapterAnswers, ShownAnswersSolveTheirEquations) {
  for (const Solved& s : kSolved) {
    SCOPED_TRACE(s.answer);
    for (double x : s.roots) EXPECT_NEAR(s.equation(x), 0, 1e-9) << x;
    for (double x : s.rejected) EXPECT_NEAR(s.equation(x), 0, 1e-9) << "a root the page rejects: " << x;
  }
  // B page 2 (2): -5 and 6 solve x^2+ax+b=0 with the shown a = -1, b = -30.
  for (double x : {-5.0, 6.0}) EXPECT_EQ(x * x - x - 30, 0);
}

// Each answer stands on its page as shown, in an answer colour.
TEST(ChapterAnswers, EveryAnswerIsShown) {
  const std::string walk_a = "5\\r1\\r2\\r3\\r  4\\r5\\r" + Keys(11) + "6\\r" + Keys(21) + "7\\r";
  const std::string walk_b = "6\\r1\\r 2\\r 3\\r" + Keys(5) + "4\\r";
  const std::string walk_4 = "4\\r1\\r  1" + Keys(22) + "2\\r" + Keys(5) + "1" + Keys(18) + "3\\r";
  ReplayResult r = RunCorrimel(walk_4 + walk_a + walk_b + "8\\r");
  ASSERT_EQ(r.status, 0) << r.stderr_text;
  for (const Solved& s : kSolved) {
    SCOPED_TRACE(s.answer);
    bool shown = false;
    for (const TraceEvent& t : r.Texts())
      if (t.Get("text") == s.answer && (t.Num("colour") == 5 || t.Num("colour") == 3)) shown = true;
    EXPECT_TRUE(shown);
  }
}

}  // namespace

// Topic 4 from the main menu: the walk through every step, the step menu's reading of
// typed values, the drills' prompts with odd entries, the area figure's key counts,
// and snapshots of every step's last screen to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/trace.h"

namespace {

using testing_support::Replay;
using testing_support::ReplayOptions;
using testing_support::ReplayResult;
using testing_support::Keys;
using testing_support::Segment;
using testing_support::Segments;
using testing_support::TraceEvent;

ReplayResult RunHalvane(const std::string& keys, std::vector<float> random = {}, std::string png = "",
                        std::string time = "00:00:00") {
  ReplayOptions o;
  o.program = "halvane";
  o.keys = keys;
  o.time = std::move(time);
  o.random = std::move(random);
  o.png_path = std::move(png);
  return Replay(o);
}

const std::string kMenuLineStart = " ①完平(図は５）";

// Whether a text beginning with `prefix` was drawn, above the prompt bar or in it.
bool Drew(const Segment& s, const std::string& prefix) {
  for (const TraceEvent& t : s.texts)
    if (t.Get("text").rfind(prefix, 0) == 0) return true;
  for (const std::string& t : s.bar)
    if (t.rfind(prefix, 0) == 0) return true;
  return false;
}

// Whether anything was drawn right of x 616, where step ①'s figure stands.
bool DrewInFigureArea(const Segment& s) {
  for (const TraceEvent& t : s.texts)
    if (t.Num("x") >= 616) return true;
  return false;
}

const std::string kWalk =
    "4\r"                                                                        // topic 4
    "1\r" + Keys(8) + "1\r" + Keys(8) + "1\r" + Keys(12) + "1\r" + Keys(1) +    // ①
    "2\r" + Keys(8) +                                                            // ②
    "3\r" + Keys(9) + "1\r" + Keys(12) + "1\r" +                                 // ③
    "4\r" + Keys(13) + "1\r" + Keys(1) +                                         // ④
    "5\r" + Keys(10) + "6\r" + Keys(5) + "7\r" + Keys(14) + "8\r" + Keys(6) +    // ⑤ ⑥ ⑦ ⑧
    "9\r" "7\r";

TEST(CompletingSquareTopic, WalkThroughEveryStep) {
  ReplayResult run = RunHalvane(kWalk, {}, "", "09:15:00");
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_FALSE(run.ReachedErrorScreen());
  auto parts = Segments(run);
  // The goal comes with the topic, under it the step menu.
  ASSERT_GT(parts.size(), 1u);
  EXPECT_TRUE(Drew(parts[1], "<めあて>"));
  EXPECT_TRUE(Drew(parts[1], "x^2+px+q=0 の形をした2次方程式を"));
  EXPECT_TRUE(Drew(parts[1], "(x+△)^2=○　に変形して解こう。"));
  EXPECT_TRUE(Drew(parts[1], kMenuLineStart));
  // Each step ends at the step menu: its line is drawn again after the step.
  struct Expected {
    std::string typed;
    int key_waits;
    std::string first_text;
  };
  const Expected steps[] = {
      {"1", 8, "課1 次の"},     {"2", 8, "問3 解答"},  {"5", 10, "問4 解答"}, {"6", 5, "問5 解答"},
      {"7", 14, "課4 次の方程式を解きなさい。"},        {"8", 6, "問6 解答"},
  };
  int menus_after_steps = 0;
  for (const Segment& part : parts)
    if (Drew(part, kMenuLineStart)) ++menus_after_steps;
  // Once with the goal and once after each of the eight steps.
  EXPECT_EQ(menus_after_steps, 9);
  for (const Expected& e : steps) {
    bool found = false;
    for (const Segment& part : parts) {
      if (part.typed != e.typed || !Drew(part, e.first_text)) continue;
      found = true;
      EXPECT_EQ(part.key_waits, e.key_waits) << "step " << e.typed;
      if (e.typed != "1") {
        EXPECT_TRUE(Drew(part, kMenuLineStart)) << "step " << e.typed << " returns to its step menu";
      }
    }
    EXPECT_TRUE(found) << "step " << e.typed;
  }
}

// The step menu reads a typed value: a step, the main menu, or the menu line again.
TEST(CompletingSquareStepMenu, TypedValues) {
  struct Case {
    std::string typed;
    std::string what;  // "step:<first text>", "main menu", "again"
  };
  const Case cases[] = {
      {"1", "step:課1 次の"},
      {"1.4", "step:課1 次の"},
      {"2.5", "step:課2 方程式を解きなさい。"},  // halves go up
      {"3.49", "step:課2 方程式を解きなさい。"},
      {"8.6", "main menu"},
      {"9", "main menu"},
      {"9.4", "again"},
      {"0.6", "again"},
      {"", "again"},
      {"-3", "again"},
      {"12", "again"},
      {"4/0", "again"},
      {"0/0", "again"},
      {"5/", "again"},
      {"/", "again"},
      {"9/2", "step:問4 解答"},  // 4.5
  };
  // Each entry that shows the menu line again is followed by the next in the same run;
  // any other entry runs alone.
  std::vector<const Case*> again;
  std::string again_keys;
  auto check = [](const Case& c, const Segment& after) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    EXPECT_EQ(after.typed, c.typed);
    if (c.what == "main menu") {
      EXPECT_TRUE(Drew(after, "＜")) << "the main menu's heading";
      EXPECT_FALSE(Drew(after, kMenuLineStart));
    } else if (c.what == "again") {
      EXPECT_TRUE(Drew(after, kMenuLineStart));
      for (const TraceEvent& t : after.texts) ADD_FAILURE() << "something changed above the prompt bar: " << t.Get("text");
    } else {
      EXPECT_TRUE(Drew(after, c.what.substr(5)));
    }
  };
  for (const Case& c : cases) {
    if (c.what == "again") {
      again.push_back(&c);
      again_keys += c.typed + "\r";
      continue;
    }
    ReplayResult run = RunHalvane("4\r" + c.typed + "\r");
    EXPECT_EQ(run.status, 2) << run.stderr_text;
    EXPECT_FALSE(run.ReachedErrorScreen());
    auto parts = Segments(run);
    ASSERT_EQ(parts.size(), 3u) << c.typed;
    check(c, parts[2]);
  }
  ReplayResult run = RunHalvane("4\r" + again_keys);
  EXPECT_EQ(run.status, 2) << run.stderr_text;
  EXPECT_FALSE(run.ReachedErrorScreen());
  auto parts = Segments(run);
  ASSERT_EQ(parts.size(), 2 + again.size());
  for (std::size_t i = 0; i < again.size(); ++i) check(*again[i], parts[2 + i]);
}

// At the next-step prompts of the drills an entry with a bad quotient is a number
// other than 1: a new problem, and in step ① one without the figure.
TEST(CompletingSquareDrills, OddEntriesAtTheNextStepPrompt) {
  const std::string odd[] = {"4/0", "0/0", "5/", "/"};
  struct Drill {
    std::string step, first_keys, label;
    int keys_after;
  };
  const Drill drills[] = {
      {"1", Keys(8), "(1) x^2", 2},
      {"3", Keys(9), "① x^2", 9},
      {"4", Keys(13), " x^2", 13},
  };
  for (const Drill& d : drills) {
    std::string keys = "4\r" + d.step + "\r" + d.first_keys;
    for (const std::string& o : odd) keys += o + "\r" + Keys(d.keys_after);
    ReplayResult run = RunHalvane(keys + "1\r");
    SCOPED_TRACE("step " + d.step);
    EXPECT_FALSE(run.ReachedErrorScreen());
    EXPECT_EQ(run.status, 2) << run.stderr_text;
    auto parts = Segments(run);
    int checked = 0;
    for (const Segment& part : parts) {
      if (std::find(std::begin(odd), std::end(odd), part.typed) == std::end(odd)) continue;
      ++checked;
      EXPECT_TRUE(Drew(part, d.label)) << "a new problem after \"" << part.typed << "\"";
      EXPECT_EQ(part.key_waits, d.keys_after);
      if (d.step == "1") {
        EXPECT_FALSE(DrewInFigureArea(part)) << "no figure after \"" << part.typed << "\"";
      }
    }
    EXPECT_EQ(checked, 4);
  }
}

// Step ①: the figure comes with the first problem of every kind and after a 5; any
// other number leaves the old figure on the screen, untouched.
TEST(CompleteSquareDrill, FigureKeyCounts) {
  struct Entry {
    std::string typed;  // what ends the problem before
    int key_waits;      // of the problem after it
    bool figure;
  };
  const std::string kinds[] = {"(1) x^2", "(2) x^2", "(3) x^2"};
  const int with_figure[] = {8, 8, 12};
  std::string keys = "4\r1\r";
  std::vector<std::vector<Entry>> plan(3);
  for (int k = 0; k < 3; ++k) {
    plan[k] = {{"5", with_figure[k], true}, {"2", 2, false}, {"", 2, false},
               {"5", with_figure[k], true}, {"7", 2, false}, {"1", 0, false}};
    keys += Keys(with_figure[k]);
    for (const Entry& e : plan[k]) keys += e.typed + "\r" + Keys(e.key_waits);
  }
  ReplayResult run = RunHalvane(keys + Keys(1) + "9\r7\r");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto parts = Segments(run);
  // parts[2] follows the "1" that opened the step: the first problem of kind (1).
  std::size_t i = 2;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(kinds[k]);
    ASSERT_LT(i, parts.size());
    EXPECT_TRUE(Drew(parts[i], kinds[k]));
    EXPECT_EQ(parts[i].key_waits, with_figure[k]) << "the first problem shows the figure";
    EXPECT_TRUE(DrewInFigureArea(parts[i]));
    for (const Entry& e : plan[k]) {
      ++i;
      ASSERT_LT(i, parts.size());
      EXPECT_EQ(parts[i].typed, e.typed);
      if (e.typed == "1") break;
      EXPECT_TRUE(Drew(parts[i], kinds[k]));
      EXPECT_EQ(parts[i].key_waits, e.key_waits) << "after \"" << e.typed << "\"";
      EXPECT_EQ(DrewInFigureArea(parts[i]), e.figure) << "after \"" << e.typed << "\"";
    }
  }
}

// The last screens, written under the build folder to be looked at.
TEST(CompletingSquareTopic, SnapshotsOfLastScreens) {
  const std::filesystem::path dir = std::filesystem::current_path() / "topic4_snapshots";
  std::filesystem::create_directories(dir);
  struct Shot {
    std::string name, keys;
    std::vector<float> random;
  };
  const Shot shots[] = {
      {"goal", "4\r", {}},
      // Each kind of step ① with its figure and the animation's last frame; two-digit
      // numbers (a = 8, q = 9) and one-digit ones.
      {"step1_kind1", "4\r1\r" + Keys(8), {0.99f, 0.99f}},
      {"step1_kind2", "4\r1\r" + Keys(8) + "1\r" + Keys(8), {0.2f, 0.1f, 0.99f, 0.99f}},
      {"step1_kind3", "4\r1\r" + Keys(8) + "1\r" + Keys(8) + "1\r" + Keys(12), {0.5f, 0.5f, 0.5f, 0.5f, 0.99f, 0.99f}},
      {"step1_end", "4\r1\r" + Keys(8) + "1\r" + Keys(8) + "1\r" + Keys(12) + "1\r" + Keys(1), {}},
      // A number other than 5 keeps the old figure beside a new problem.
      {"step1_kept_figure", "4\r1\r" + Keys(8) + "2\r" + Keys(2), {0.1f, 0.1f, 0.99f, 0.99f}},
      {"step2_exercise3", "4\r2\r" + Keys(8), {}},
      {"step3_end", "4\r3\r" + Keys(9) + "1\r" + Keys(12) + "1\r", {0.99f, 0.99f, 0.99f, 0.99f}},
      {"step4_end", "4\r4\r" + Keys(13) + "1\r" + Keys(1), {0.99f, 0.1f, 0.99f}},
      {"step5_exercise4", "4\r5\r" + Keys(10), {}},
      {"step6_exercise5", "4\r6\r" + Keys(5), {}},
      {"step7_odd", "4\r7\r" + Keys(14), {}},
      // The 問6 page after the menu line has been drawn, erased and drawn again.
      {"step8_exercise6", "4\r8\r" + Keys(6) + "0\r", {}},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.name);
    const std::string png = (dir / (s.name + ".png")).string();
    std::filesystem::remove(png);
    ReplayResult run = RunHalvane(s.keys, s.random, png);
    EXPECT_EQ(run.status, 2) << run.stderr_text;
    EXPECT_FALSE(run.ReachedErrorScreen());
    EXPECT_TRUE(std::filesystem::exists(png));
  }
}

}  // namespace

// Topic 2's random drills: every revealed answer solves its problem (checked here by
// arithmetic of the test's own), the repeat guard across kinds, steps and visits, the
// entries of the next-step prompt, and the last screens to look at.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "tests/lessons/first-half/halvane_trace.h"

namespace halvane_test {
namespace {

// ---- reading problems and answers back --------------------------------------------

// The half-width markup characters as one letter each, so the texts parse simply.
std::string Plain(std::string s) {
  const std::pair<std::string, std::string> kMarks[] = {{"ﾀ", "T"}, {"ﾝ", "N"}};
  for (const auto& [from, to] : kMarks)
    for (std::size_t i = s.find(from); i != std::string::npos; i = s.find(from, i)) s.replace(i, from.size(), to);
  return s;
}

long Number(const std::string& s, std::size_t& i) {
  std::size_t start = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  return i == start ? -1 : std::stol(s.substr(start, i - start));
}

// a·x^2 = num/den, read from "3x^2=12", "3x^2-12=0", "x^2=T2/9T", "x^2-T2/9T=0".
struct Problem {
  long a = 1, num = 0, den = 1;
  bool ok = false;
};

Problem ParseProblem(const std::string& utf8) {
  std::string s = Plain(utf8);
  Problem p;
  std::size_t i = s.find(' ');
  if (i == std::string::npos) return p;
  ++i;
  long a = Number(s, i);
  p.a = a < 0 ? 1 : a;
  if (s.compare(i, 3, "x^2") != 0) return p;
  i += 3;
  const bool minus = s[i] == '-';
  if (s[i] != '=' && !minus) return p;
  ++i;
  if (s[i] == 'T') {
    ++i;
    p.num = Number(s, i);
    if (s[i++] != '/') return p;
    p.den = Number(s, i);
    if (s[i++] != 'T') return p;
  } else {
    p.num = Number(s, i);
  }
  if (minus && s.substr(i) != "=0") return p;
  if (!minus && i != s.size()) return p;
  p.ok = p.num > 0 && p.den > 0;
  return p;
}

// ±k·√m/d, read from "@2", "@!5N", "@3!2N", "@T!2N/3T".
struct Answer {
  long k = 1, m = 1, d = 1;
  bool root = false, ok = false;
};

bool ParseRadical(const std::string& s, std::size_t& i, Answer& a) {
  long k = Number(s, i);
  a.k = k < 0 ? 1 : k;
  if (i < s.size() && s[i] == '!') {
    ++i;
    a.root = true;
    a.m = Number(s, i);
    if (i >= s.size() || s[i++] != 'N' || a.m < 0) return false;
  } else if (k < 0) {
    return false;
  }
  return true;
}

Answer ParseAnswer(const std::string& utf8) {
  std::string s = Plain(utf8);
  Answer a;
  if (s.empty() || s[0] != '@') return a;
  std::size_t i = 1;
  if (s[i] == 'T') {
    ++i;
    if (!ParseRadical(s, i, a) || s[i++] != '/') return a;
    a.d = Number(s, i);
    if (s[i++] != 'T') return a;
  } else if (!ParseRadical(s, i, a)) {
    return a;
  }
  a.ok = i == s.size() && a.d > 0;
  return a;
}

bool SquareFree(long m) {
  for (long f = 2; f * f <= m; ++f)
    if (m % (f * f) == 0) return false;
  return true;
}

struct Drilled {
  std::string label;  // "① " ... "⑫ "
  std::string problem;
  std::string answer;
};

const std::vector<std::string> kLabels = {"① ", "② ", "③ ", "④ ", "⑤ ", "⑦ ", "⑧ ", "⑨ ", "⑪ ", "⑫ "};

// Every problem of the run, each with the answer revealed after it.
std::vector<Drilled> Problems(const ReplayResult& r) {
  std::vector<Drilled> out;
  for (const TraceEvent& e : r.Texts()) {
    const std::string t = e.Get("text");
    if (e.Num("y") >= kPromptBarTop) continue;
    for (const std::string& label : kLabels)
      if (t.rfind(label, 0) == 0) out.push_back({label, t, ""});
    if (t.rfind("@", 0) == 0 && !out.empty() && out.back().answer.empty()) out.back().answer = t;
  }
  return out;
}

// The keys that reach kind `kind_in_step` (0-based) of topic 2's step `step`, then
// draw `problems` problems of it.
std::string DrillKeys(int step, int kind_in_step, int problems) {
  std::string keys = "2\\r" + std::to_string(step) + "\\r";
  for (int k = 0; k < kind_in_step; ++k) keys += " 1\\r";
  for (int p = 1; p < problems; ++p) keys += " 2\\r";
  return keys + " ";
}

struct KindRange {
  std::string label;
  int step, kind_in_step;
  std::set<long> a, k, m, d;  // the values the kind may show
};

const std::vector<KindRange> kKinds = {
    {"① ", 1, 0, {1}, {1, 2, 3, 4, 10, 11}, {1, 2, 3, 5, 6, 10}, {1}},
    {"② ", 1, 1, {2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 10}, {1}, {1}},
    {"③ ", 1, 2, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {1}, {2, 3, 5, 6, 7, 10, 11, 13, 14, 15}, {1}},
    {"④ ", 1, 3, {2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 10}, {1}, {1}},
    {"⑤ ", 1, 4, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {1}, {2, 3, 5, 6, 7, 10, 11, 13, 14, 15}, {1}},
    {"⑦ ", 2, 0, {1}, {2, 3, 4, 5}, {2, 3, 5, 6}, {1}},
    {"⑧ ", 2, 1, {2, 3, 4}, {2, 3, 4}, {2, 3, 5}, {1}},
    {"⑨ ", 2, 2, {2, 3, 4}, {2, 3, 4}, {2, 3, 5}, {1}},
    {"⑪ ", 3, 0, {1}, {1}, {2, 3, 5, 7}, {2, 3, 4, 5, 6}},
    {"⑫ ", 3, 1, {1}, {1}, {2, 3, 5, 7}, {2, 3, 4, 5, 6}},
};

// One test per kind, so that the kinds run side by side.
class Topic2DrillKind : public testing::TestWithParam<std::size_t> {};

TEST_P(Topic2DrillKind, EveryRevealedAnswerSolvesItsProblem) {
  const KindRange& kind = kKinds.at(GetParam());
  for (const char* clock : {"08:15:00", "11:42:37", "14:03:51"}) {
    SCOPED_TRACE(kind.label + std::string(" at ") + clock);
    ReplayResult r = RunHalvane(DrillKeys(kind.step, kind.kind_in_step, 40), {}, clock);
    ASSERT_FALSE(r.ReachedErrorScreen());
    int seen = 0;
    for (const Drilled& d : Problems(r)) {
      if (d.label != kind.label) continue;
      ++seen;
      SCOPED_TRACE(d.problem + " -> " + d.answer);
      Problem p = ParseProblem(d.problem);
      Answer a = ParseAnswer(d.answer);
      ASSERT_TRUE(p.ok);
      ASSERT_TRUE(a.ok);
      // a·(k²·m/d²) = num/den
      EXPECT_EQ(p.a * a.k * a.k * a.m * p.den, p.num * a.d * a.d);
      EXPECT_TRUE(SquareFree(a.m));
      EXPECT_EQ(a.root, a.m > 1);
      EXPECT_TRUE(kind.a.count(p.a));
      EXPECT_TRUE(kind.k.count(a.k));
      EXPECT_TRUE(kind.m.count(a.m));
      EXPECT_TRUE(kind.d.count(a.d));
      if (a.d > 1) {
        EXPECT_NE(a.d, a.m) << "a root over its own radicand";
      }
    }
    EXPECT_EQ(seen, 40);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Topic2DrillKind, testing::Range<std::size_t>(0, kKinds.size()));

TEST(Topic2Drills, KindOnesSquareShowsTheAreaOfItsEquation) {
  ReplayResult r = RunHalvane(DrillKeys(1, 0, 20), {}, "16:30:10");
  std::string area;
  int checked = 0;
  for (const TraceEvent& e : r.Texts()) {
    const std::string t = e.Get("text");
    if (e.Get("routine") == "DrawTextBoxAt" && e.Num("x") == 660 && e.Num("y") == 90) area = t;
    if (t.rfind("① x^2=", 0) == 0) {
      EXPECT_EQ(t.substr(std::string("① x^2=").size()), area);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 20);
}

// ---- the repeat guard ---------------------------------------------------------------

// One problem of a scripted walk: the kind, the draw of the row (1-based of `rows`),
// the value the problem must show, and what is typed after it.
struct Guarded {
  std::string label;
  int draw;
  int rows;
  long shown;         // ①: n of x^2=n; ②④: the root; ③⑤⑦⑧⑨⑪⑫: the radicand
  std::string after;  // keys after the answer's key wait
};

long Shown(const Drilled& d) {
  if (d.label == "① ") return ParseProblem(d.problem).num;
  Answer a = ParseAnswer(d.answer);
  if (d.label == "② " || d.label == "④ ") return a.k;
  return a.m;
}

// The random draws a problem of the kind takes after its row: a, n, c at their least.
int FurtherDraws(const std::string& label) {
  if (label == "① ") return 0;
  if (label == "⑧ " || label == "⑨ ") return 2;
  return 1;
}

TEST(Topic2Drills, RepeatGuardCarriesAcrossKindsStepsAndVisits) {
  const std::string next = "2\\r", leave = "1\\r";
  const std::vector<Guarded> kWalk = {
      // Step 1. The first draw meets the guard at 0: taken as it comes.
      {"① ", 7, 10, 9, next},
      {"① ", 7, 10, 5, next},  // repeat: row 3, the guard keeps 7
      {"① ", 3, 10, 5, next},  // 3 differs from 7: row 3 again
      {"① ", 3, 10, 5, next},  // repeat of 3: the fallback is row 3 itself
      {"① ", 5, 10, 10, leave},
      {"② ", 5, 7, 2, next},  // the guard came from kind ①: fallback row 1
      {"② ", 6, 7, 10, leave},
      {"③ ", 6, 10, 5, next},  // fallback row 3
      {"③ ", 9, 10, 14, leave},
      {"④ ", 7, 7, 4, leave},
      {"⑤ ", 7, 10, 5, leave + "   2\\r"},  // fallback row 3; the example's keys; step 2
      // Step 2 takes the guard from step 1.
      {"⑦ ", 4, 4, 6, leave},
      {"⑧ ", 3, 3, 5, next},
      {"⑧ ", 3, 3, 2, leave},  // fallback row 1
      {"⑨ ", 1, 3, 2, next},
      {"⑨ ", 1, 3, 2, leave + "    3\\r"},  // a repeat of 1 gives 1 again; step 3
      // Step 3.
      {"⑪ ", 1, 4, 2, next},  // the guard held 1 from kind ⑨
      {"⑪ ", 4, 4, 7, leave},
      {"⑫ ", 4, 4, 2, leave + " 5\\r2\\r3\\r"},  // fallback; out to the main menu, back to step 3
      // Step 3 again, on a new visit of the topic: the guard still holds 4.
      {"⑪ ", 4, 4, 2, next},
      {"⑪ ", 2, 4, 3, leave},
      {"⑫ ", 2, 4, 2, leave + " 1\\r"},
      // Step 1 again: the guard holds 2 from step 3.
      {"① ", 2, 10, 5, ""},
  };
  std::string keys = "2\\r1\\r";
  std::vector<float> random;
  for (const Guarded& g : kWalk) {
    random.push_back((static_cast<float>(g.draw) - 0.5f) / static_cast<float>(g.rows));
    for (int i = 0; i < FurtherDraws(g.label); ++i) random.push_back(0.0f);
    keys += " " + g.after;
  }
  ReplayResult r = RunHalvane(keys, random);
  ASSERT_FALSE(r.ReachedErrorScreen());
  std::vector<Drilled> problems = Problems(r);
  ASSERT_EQ(problems.size(), kWalk.size());
  for (std::size_t i = 0; i < kWalk.size(); ++i) {
    SCOPED_TRACE("problem " + std::to_string(i + 1) + ": " + problems[i].problem + " -> " + problems[i].answer);
    EXPECT_EQ(problems[i].label, kWalk[i].label);
    EXPECT_EQ(Shown(problems[i]), kWalk[i].shown);
  }
}

// ---- the next-step prompt -----------------------------------------------------------

TEST(Topic2Drills, OnlyAnEntryWorthOneLeavesAKind) {
  struct Entry {
    const char* typed;
    bool leaves;
  };
  const Entry kEntries[] = {
      {"1", true},   {"1.0", true},  {"2/2", true},  {"2", false},   {"0", false},        {"", false},
      {"-1", false}, {"4/0", false}, {"0/0", false}, {"5/", false},  {"/", false},        {"-", false},
      {".", false},  {"--1", false}, {"0.9", false}, {"1.2", false}, {"123456789", false},
  };
  // The label of the problem drawn after an entry, with "@x,y" for where it stands.
  auto outcome = [](const std::vector<Segment>& seg, std::size_t at) {
    std::string label;
    for (const TraceEvent& t : seg[at].texts)
      for (const char* l : {"① ", "② "})
        if (t.Get("text").rfind(l, 0) == 0) label = l + t.Get("x") + "," + t.Get("y");
    return label;
  };
  // Each entry that leaves the kind runs alone; the others follow one another in one
  // run, each answered by the one key wait of the new problem.
  std::vector<std::string> stays;
  std::string keys = "2\\r1\\r ";
  for (const Entry& e : kEntries) {
    if (!e.leaves) {
      stays.push_back(e.typed);
      keys += std::string(e.typed) + "\\r ";
      continue;
    }
    SCOPED_TRACE(std::string("typed \"") + e.typed + "\"");
    ReplayResult r = RunHalvane("2\\r1\\r " + std::string(e.typed) + "\\r");
    EXPECT_FALSE(r.ReachedErrorScreen());
    std::vector<Segment> seg = Segments(r);
    ASSERT_EQ(seg.size(), 4u);  // main menu, step menu, the drill prompt, then keys run out
    EXPECT_EQ(outcome(seg, 3).rfind("② ", 0), 0u) << outcome(seg, 3);
  }
  ReplayResult r = RunHalvane(keys);
  EXPECT_FALSE(r.ReachedErrorScreen());
  std::vector<Segment> seg = Segments(r);
  EXPECT_EQ(seg.size(), 3 + stays.size());
  // A new problem of the same kind stands where the last one stood.
  testing_support::ExpectEachEntryLedTo(seg, 3, stays, outcome, "① 44,110");
}

// ---- last screens -------------------------------------------------------------------

TEST(Topic2Drills, LastScreensOfEveryStepWithThePenWidthsTheyInherit) {
  const std::string step1 = "1\\r 1\\r 1\\r 1\\r 1\\r 1\\r   ";
  const std::string step2 = "2\\r 1\\r 1\\r 1\\r    ";
  const std::string step3 = "3\\r 1\\r 1\\r ";
  const std::string step4 = "4\\r" + Keys(16);
  struct Shot {
    const char* name;
    std::string keys;  // from the step menu of topic 2
  };
  const Shot kShots[] = {
      {"step1", step1},
      {"step2-width3", step2},  // straight from the main menu: start-up's width 3
      {"step2-after-step1", step1 + step2},
      {"step3-width3", step3},
      {"step3-after-step1", step1 + step3},
      {"step4", step4},
      {"step4-after-step1-3", step1 + step2 + step3 + step4},
  };
  const std::filesystem::path dir = SnapshotDir("halvane-topic2");
  for (const Shot& shot : kShots) {
    SCOPED_TRACE(shot.name);
    ReplayResult r = RunHalvane("2\\r" + shot.keys, {}, "10:20:30", (dir / (std::string(shot.name) + ".png")).string());
    EXPECT_EQ(r.status, 2);  // keys out at the step menu
    EXPECT_FALSE(r.ReachedErrorScreen());
    EXPECT_TRUE(std::filesystem::exists(dir / (std::string(shot.name) + ".png")));
  }
}

}  // namespace
}  // namespace halvane_test

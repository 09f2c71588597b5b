// The audit of every screen of the three programs, one test per topic: every text at
// WCAG AA against what is behind it, no ink within a logical unit of another piece's
// unless the allow-list says why, and no erase leaving part of what it cleared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <cstdio>
#include <map>
#include <set>
#include <span>
#include <sstream>

#include "tests/audit/allow_list.h"
#include "tests/audit/walk.h"

namespace audit {
namespace {

std::string Title(const Walk& w) {
  std::string name = w.program;
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name + " topic " + std::to_string(w.topic);
}

// The table of one walk: its figures, then every finding with its screen and keys.
std::string Table(const Walk& walk, const WalkResult& r) {
  std::map<Category, int> count;
  for (const Finding& f : r.findings) ++count[f.category];
  std::ostringstream out;
  out << "== " << Title(walk) << (walk.main_menu ? " (with the main menu)" : "") << ": " << r.screens
      << " screens, " << r.texts << " texts; " << count[Category::kContrast] << " contrast shortfalls, "
      << count[Category::kFigureContrast] << " figure contrast shortfalls, "
      << count[Category::kGlyphs] << " glyph collisions, " << count[Category::kTexts]
      << " text on text, " << count[Category::kFigure] << " text on figure, " << count[Category::kLineOfAnother]
      << " text on a line of another colour, " << count[Category::kLabels] << " labels read as one, "
      << count[Category::kLabelByText] << " labels by a text, " << count[Category::kOtherFigure]
      << " labels by another figure, " << count[Category::kEdge] << " inks at the screen's edge, "
      << count[Category::kLeftover] << " leftovers of erases\n";
  out << "   keys: lesson-replay " << walk.program << " --time " << kWalkClock
      << " --keys KEYS, {N spaces} standing for N spaces\n";
  for (Category c : {Category::kContrast, Category::kFigureContrast, Category::kGlyphs, Category::kTexts,
                     Category::kFigure, Category::kLineOfAnother, Category::kLabels, Category::kLabelByText,
                     Category::kOtherFigure, Category::kEdge, Category::kLeftover}) {
    if (count[c] == 0) continue;
    out << "-- " << CategoryName(c) << "\n";
    for (const Finding& f : r.findings) {
      if (f.category != c) continue;
      const Allowed* allowed = FindAllowed(walk.program, f);
      out << "  " << f.screen << "  \"" << f.a << "\"" << (f.b.empty() ? "" : " | " + f.b) << "  " << f.detail
          << (f.more > 0 ? "; seen on " + std::to_string(f.more) + " more screens" : "") << "\n      keys " << f.keys
          << "\n";
      if (allowed != nullptr) out << "      allowed: " << allowed->reason << "\n";
      const Allowed* known = FindIn(KnownShortfalls(), walk.program, f);
      if (known != nullptr) out << "      known: " << known->reason << "\n";
    }
  }
  for (const auto& [place, animation] : r.animations) {
    out << "-- animation at " << place << ": " << animation.places << " places, stopped after";
    for (int moves : animation.stopped_at) out << " " << moves;
    out << " moves"
        << (static_cast<int>(animation.stopped_at.size()) < animation.places
                ? " (the next screen is the same wherever it stops)"
                : "")
        << "\n";
  }
  return out.str();
}

// Every pairing of colours the walk measured, passing or not, with its ratio: what the
// palette has to hold.
std::string Pairings(const WalkResult& r) {
  static const char* const kKinds[] = {"text", "large text", "figure"};
  std::ostringstream out;
  out << "-- pairings measured (ink on ground: ratio, needed, times met, first met)\n";
  for (const Pairing& p : r.pairings) {
    char ratio[64];
    std::snprintf(ratio, sizeof ratio, "%.2f:1, needs %.1f:1", p.ratio, p.needed);
    out << "  " << kKinds[p.kind] << " " << p.ink << " on " << p.ground << ": " << ratio << ", " << p.met
        << "x, " << p.example << (p.ratio < p.needed ? "  SHORT" : "") << "\n";
  }
  return out.str();
}

// The entries of `list` for this walk's topic that took nothing in it.
std::string Unneeded(std::span<const Allowed> list, const char* heading, const Walk& walk, const WalkResult& r) {
  const std::string topic = "topic " + std::to_string(walk.topic);
  std::string out;
  for (const Allowed& e : list) {
    const std::string where = e.where;
    if (walk.program != e.program || (where != topic && where.rfind(topic + " ", 0) != 0)) continue;
    bool used = false;
    for (const Finding& f : r.findings) used = used || FindIn(list, walk.program, f) == &e;
    if (!used) out += "  " + where + " " + CategoryName(e.category) + ": " + e.reason + "\n";
  }
  return out.empty() ? out : std::string("-- ") + heading + "\n" + out;
}

class ScreenAuditTest : public ::testing::TestWithParam<Walk> {};

TEST_P(ScreenAuditTest, EveryScreenReadsAndNothingTouches) {
  const Walk& walk = GetParam();
  const WalkResult r = RunWalk(walk);
  const std::string table =
      Table(walk, r) +
      Unneeded(AllowList(), "allow-list entries no longer needed (take them off the list)", walk, r) +
      Unneeded(KnownShortfalls(), "known shortfalls mended (take them off the list)", walk, r) + Pairings(r);
  std::cout << table;
  std::filesystem::create_directories("audit");
  std::ofstream(std::filesystem::path("audit") / (walk.program + "-topic" + std::to_string(walk.topic) + ".txt"))
      << table;

  ASSERT_EQ(r.status, 0) << "the walk did not end through the end item: " << r.fault;
  EXPECT_GT(r.screens, 0);
  for (const Finding& f : r.findings) {
    if (FindAllowed(walk.program, f) != nullptr || FindIn(KnownShortfalls(), walk.program, f) != nullptr) continue;
    ADD_FAILURE() << CategoryName(f.category) << " at " << f.screen << ": \"" << f.a << "\" " << f.b << " "
                  << f.detail;
  }
}

// The triangle-area task works on the frame the learner stopped the moving points at:
// each of the seven is walked to the end of the task. The two-squares animation always
// ends on the same picture, so one stop besides the first shows all it draws after.
TEST(ScreenAuditWalk, PagesAfterAnAnimationAreWalkedFromEachPlaceItStopsAt) {
  const WalkResult r = RunWalk({"corrimel", 4, false});
  ASSERT_EQ(r.status, 0) << r.fault;
  ASSERT_EQ(r.animations.count("topic 4 ①"), 1u);
  const WalkResult::Animation& points = r.animations.at("topic 4 ①");
  EXPECT_EQ(points.places, 7);
  EXPECT_EQ(points.stopped_at, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(r.animations.count("topic 4 ②"), 1u);
  EXPECT_EQ(r.animations.at("topic 4 ②").places, 9);
  EXPECT_EQ(r.animations.at("topic 4 ②").stopped_at.size(), 2u);
}

std::string Name(const ::testing::TestParamInfo<Walk>& info) {
  return info.param.program + "_topic" + std::to_string(info.param.topic);
}

INSTANTIATE_TEST_SUITE_P(Halvane, ScreenAuditTest,
                         ::testing::Values(Walk{"halvane", 1, true}, Walk{"halvane", 2, false},
                                           Walk{"halvane", 3, false}, Walk{"halvane", 4, false},
                                           Walk{"halvane", 5, false}),
                         Name);
INSTANTIATE_TEST_SUITE_P(Tessaro, ScreenAuditTest,
                         ::testing::Values(Walk{"tessaro", 1, true}, Walk{"tessaro", 2, false},
                                           Walk{"tessaro", 3, false}, Walk{"tessaro", 4, false}),
                         Name);
INSTANTIATE_TEST_SUITE_P(Corrimel, ScreenAuditTest,
                         ::testing::Values(Walk{"corrimel", 1, true}, Walk{"corrimel", 2, false},
                                           Walk{"corrimel", 3, false}, Walk{"corrimel", 4, false},
                                           Walk{"corrimel", 5, false}, Walk{"corrimel", 6, false}),
                         Name);

}  // namespace
}  // namespace audit

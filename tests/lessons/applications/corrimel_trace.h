#pragma once
// Runs Corrimel through lesson-replay and cuts its trace at every number read, so that a
// walk through the menus can be checked step by step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/replay.h"

namespace corrimel_test {

using testing_support::ReplayResult;
using testing_support::TraceEvent;

inline ReplayResult RunCorrimel(const std::string& keys, const std::string& time = "10:20:30",
                                const std::string& snapshots_dir = "") {
  testing_support::ReplayOptions options;
  options.program = "corrimel";
  options.keys = keys;
  options.time = time;
  options.snapshots_dir = snapshots_dir;
  return testing_support::Replay(options);
}

inline constexpr double kPromptBarTop = 639;

// What the program did after one number read (segment 0: before the first): the texts it
// drew above the prompt bar, its WaitForAnyKey's, and whether it ended or failed there.
struct Segment {
  std::vector<TraceEvent> texts;
  std::string typed;  // the entry that opened the segment
  int key_waits = 0;
  bool ended = false;
  bool error = false;

  std::string FirstText() const { return texts.empty() ? std::string() : texts.front().Get("text"); }
  std::string LastText() const { return texts.empty() ? std::string() : texts.back().Get("text"); }
  const TraceEvent* Find(const std::string& text) const {
    for (const TraceEvent& t : texts)
      if (t.Get("text") == text) return &t;
    return nullptr;
  }
  bool Has(const std::string& text) const { return Find(text) != nullptr; }
};

inline std::vector<Segment> Segments(const ReplayResult& result) {
  std::vector<Segment> out(1);
  for (const TraceEvent& e : result.events) {
    if (e.type == "number") {
      out.emplace_back();
      out.back().typed = e.Get("typed");
    } else if (e.type == "text") {
      if (e.Num("y") < kPromptBarTop && !e.Get("text").empty()) out.back().texts.push_back(e);
    } else if (e.type == "keywait" && e.Get("routine") == "WaitForAnyKey") {
      ++out.back().key_waits;
    } else if (e.type == "end") {
      out.back().ended = true;
    } else if (e.type == "error") {
      out.back().error = true;
    }
  }
  return out;
}

// Answers to `n` key waits: spaces, which a following number field ignores.
inline std::string Keys(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The heading of the main menu, by which a redrawn menu is recognised.
inline const std::string kMenuHeading = "＜Ｃｏｒｒｉｍｅｌ　メニュー＞";

// Where the tests leave the screens to look at, under the build tree.
inline std::filesystem::path SnapshotDir(const std::string& name) {
  std::filesystem::path dir = std::filesystem::current_path() / "snapshots" / "corrimel" / name;
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace corrimel_test

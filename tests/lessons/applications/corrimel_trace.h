#pragma once
// What the tests of Corrimel share: a run of it and its menu's heading; its trace is
// read with the common reader, tests/support/trace.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/trace.h"

namespace corrimel_test {

using testing_support::Keys;
using testing_support::kPromptBarTop;
using testing_support::ReplayResult;
using testing_support::Segment;
using testing_support::Segments;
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

// The heading of the main menu, by which a redrawn menu is recognised.
inline const std::string kMenuHeading = "＜Ｃｏｒｒｉｍｅｌ　メニュー＞";

// Where the tests leave the screens to look at, under the build tree.
inline std::filesystem::path SnapshotDir(const std::string& name) {
  return testing_support::SnapshotDir("corrimel/" + name);
}

}  // namespace corrimel_test

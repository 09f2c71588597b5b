#pragma once
// Reads a lesson-replay trace the way the lesson tests check a walk: cut at every number
// read into what the program did after it. One reader for every program's tests.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/replay.h"

namespace testing_support {

// Everything from this height down is the prompt bar.
inline constexpr double kPromptBarTop = 639;

// What the program did after one number read (segment 0: before the first one), up to
// the next number read.
struct Segment {
  std::string typed;                 // the entry that opened this segment ("" for segment 0)
  std::vector<TraceEvent> events;    // every line of the trace in it, in order
  std::vector<TraceEvent> texts;     // drawn above the prompt bar, not empty, in order
  std::vector<std::string> bar;      // drawn in the prompt bar, in order
  int key_waits = 0;                 // WaitForAnyKey's (the number entry's own are not counted)
  int message_waits = 0;             // ShowMessageAndWaitKey's (the animations' waits)
  bool error = false;                // the error screen came up here
  // Where the run stopped: its end line falls in this segment. The two ways a walk
  // is meant to stop are told apart; other statuses set neither.
  bool program_ended = false;        // status 0: the program ended through its end item
  bool keys_ran_out = false;         // status 2: it waited for a key and none was left

  std::string FirstText() const;
  std::string SecondText() const;
  std::string LastText() const;
  bool Has(const std::string& text) const;
  const TraceEvent* Find(const std::string& text) const;         // the first with this text
  std::vector<const TraceEvent*> All(const std::string& text) const;
  bool BarHas(const std::string& text) const;
  std::vector<std::string> By(const std::string& routine) const;  // texts of one routine
};

std::vector<Segment> Segments(const ReplayResult& result);

// The texts of a whole run, or of a segment's events, drawn above the prompt bar, in
// order (empty ones too).
std::vector<TraceEvent> PageTexts(const std::vector<TraceEvent>& events);
inline std::vector<TraceEvent> PageTexts(const ReplayResult& result) { return PageTexts(result.events); }

// Answers to `n` key waits: spaces, which a following number field ignores.
inline std::string Keys(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Entries typed one after another, each ended with Enter.
std::string Typed(const std::vector<std::string>& entries);

// In a run where `entries` were typed one after another from segment `first` on (each
// one at the wait the one before led back to): each was the number read there, and
// `outcome(seg, at)` tells `expected` of each.
template <class Outcome>
void ExpectEachEntryLedTo(const std::vector<Segment>& seg, std::size_t first, const std::vector<std::string>& entries,
                          Outcome outcome, const std::string& expected) {
  ASSERT_GE(seg.size(), first + entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE("typed \"" + entries[i] + "\"");
    EXPECT_EQ(seg[first + i].typed, entries[i]);
    EXPECT_EQ(outcome(seg, first + i), expected);
  }
}

// A folder under the build tree where a test leaves the screens to look at.
std::filesystem::path SnapshotDir(const std::string& name);

}  // namespace testing_support

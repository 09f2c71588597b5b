#pragma once
// Reference pictures for tests: draw on an in-process headless host, then compare its
// 1350x720 picture with a PNG committed under tests/.../reference/.
// - A missing reference is written and the test FAILS until someone has looked at
//   the picture and committed it.
// - On a mismatch the picture drawn is written beside the reference as
//   NAME-ACTUAL.png, to be looked at (and committed in place of the reference if it is
//   the one that is right).
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_host.h"
#include "tests/support/recording_host.h"

namespace testing_support {

struct ImageTolerance {
  int channel;         // a pixel differs when a colour channel differs by more than this
  int pixels;          // how many pixels may differ
};
// Drawings without text are compared exactly.
inline constexpr ImageTolerance kExact{0, 0};
// Glyph outlines may move by a sample between FreeType versions: up to 2000 pixels of
// the 972000 (0.2%) may differ by more than 48 in a channel.
inline constexpr ImageTolerance kWithText{48, 2000};

// `reference` is a path below the tests folder without ".png", e.g.
// "platform/reference/lines".
::testing::AssertionResult MatchesReference(platform::HeadlessHost& host,
                                            const std::string& reference,
                                            ImageTolerance tolerance);
// The same for a picture already written as a PNG file (a lesson-replay screen).
::testing::AssertionResult MatchesReference(const std::string& png_path,
                                            const std::string& reference,
                                            ImageTolerance tolerance);

// The start-up state of EngineFixture, drawn on a headless host instead of recorded.
class HeadlessFixture : public EngineFixture {
 public:
  HeadlessFixture() { platform::SetHost(&screen); }
  platform::HeadlessHost screen;
};

}  // namespace testing_support

#pragma once
// The programs built beside the tests. LESSON_REPLAY names lesson-replay when ctest
// passes it; otherwise the build tree is found from the test program's own place
// (build/tests/platform_tests -> build/tools/...).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform_tests {

inline std::filesystem::path BuildTree() {
  if (const char* replay = std::getenv("LESSON_REPLAY"))
    return std::filesystem::path(replay).parent_path().parent_path().parent_path();
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Makes sure testing_support::Replay finds lesson-replay.
inline void UseBuiltReplayTool() {
  std::filesystem::path tool = BuildTree() / "tools" / "lesson-replay" / "lesson-replay";
  setenv("LESSON_REPLAY", tool.c_str(), 0);
}

}  // namespace platform_tests

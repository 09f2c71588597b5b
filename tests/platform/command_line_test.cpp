// The lesson programs on the command line: --help and --version answered without a
// display, anything else refused with one line and status 2. Each runs with no display
// of any kind, so a program that tried to open its window would say "no display" and
// end with status 1 instead.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/terminal.h"
#include "tests/platform/tool_paths.h"

namespace {

namespace fs = std::filesystem;

struct Answer {
  int status = -1;  // -1: it did not end in time
  std::string out;
  std::string err;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Where the program's standard output goes.
enum class Out { kFile, kFullDisk, kClosed };

Answer RunWithoutDisplay(const fs::path& program, const std::vector<std::string>& args, Out to = Out::kFile) {
  const fs::path base = fs::temp_directory_path() / ("command-line-test-" + std::to_string(getpid()));
  const std::string out_path = base.string() + ".out";
  const std::string err_path = base.string() + ".err";
  const pid_t pid = fork();
  if (pid == 0) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
      unsetenv(name);
    const int out = to == Out::kFullDisk ? open("/dev/full", O_WRONLY)
                                         : open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    if (to == Out::kClosed) close(1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Answer run;
  // Without a display every answer comes at once; a program still running after this
  // long is waiting for something it should not.
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.out = ReadAll(out_path);
  run.err = ReadAll(err_path);
  fs::remove(out_path);
  fs::remove(err_path);
  return run;
}

struct Program {
  const char* name;
  const char* path;  // under the build tree
  const char* end_item;
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

class CommandLine : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    path_ = platform_tests::BuildTree() / GetParam().path;
    if (!fs::exists(path_)) GTEST_SKIP() << "no " << path_;
  }
  fs::path path_;
};

INSTANTIATE_TEST_SUITE_P(Programs, CommandLine,
                         ::testing::Values(Program{"halvane", "lessons/first-half/halvane", "7"},
                                           Program{"tessaro", "lessons/second-half/tessaro", "6"},
                                           Program{"corrimel", "lessons/applications/corrimel", "8"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --help: the usage, what the program is, how it ends and its manual, on standard
// output alone, status 0.
TEST_P(CommandLine, HelpAnswersWithoutADisplay) {
  const std::string name = GetParam().name;
  const Answer run = RunWithoutDisplay(path_, {"--help"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("usage: " + name + " [--help | --version]\n", 0), 0u) << run.out;
  for (const std::string& said : {"(" + std::string(GetParam().end_item) + ", then Enter)",
                                  std::string("Alt+F4"), std::string("Exit status"), "man " + name})
    EXPECT_NE(run.out.find(said), std::string::npos) << said << " not in\n" << run.out;
}

// --version: one line, the program, the package and its version.
TEST_P(CommandLine, VersionIsOneLine) {
  const Answer run = RunWithoutDisplay(path_, {"--version"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(std::regex_match(run.out, std::regex(std::string(GetParam().name) +
                                                   R"( \(quadratic-lessons\) [0-9]+\.[0-9]+\.[0-9]+\n)")))
      << run.out;
}

// Anything else, near misses and extra words included: one line on standard error
// naming the program, nothing on standard output, status 2, and no window tried.
TEST_P(CommandLine, AnyOtherArgumentIsRefusedWithStatusTwo) {
  const std::string name = GetParam().name;
  const std::vector<std::vector<std::string>> refused = {
      {"-h"}, {"--hel"}, {"help"}, {""}, {"--help", "--version"}, {"--version", "x"}, {"line\nbreak"}};
  for (const auto& args : refused) {
    std::string shown;
    for (const auto& a : args) shown += "[" + a + "]";
    const Answer run = RunWithoutDisplay(path_, args);
    EXPECT_EQ(run.status, 2) << shown << ": " << run.err;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_EQ(run.err.rfind(name + ": ", 0), 0u) << shown << ": " << run.err;
    EXPECT_FALSE(run.err.empty()) << shown;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": " << run.err;
  }
}

// An answer that could not be written is a failure: one line on standard error that
// says why, and status 1, never a silent 0.
TEST_P(CommandLine, AnAnswerThatCannotBeWrittenFails) {
  const std::string name = GetParam().name;
  struct Case {
    const char* arg;
    Out to;
    const char* reason;
  };
  for (const Case& c : {Case{"--version", Out::kFullDisk, "No space left on device"},
                        Case{"--help", Out::kFullDisk, "No space left on device"},
                        Case{"--version", Out::kClosed, "Bad file descriptor"},
                        Case{"--help", Out::kClosed, "Bad file descriptor"}}) {
    const Answer run = RunWithoutDisplay(path_, {c.arg}, c.to);
    EXPECT_EQ(run.status, 1) << c.arg << ": " << run.err;
    EXPECT_EQ(run.err, name + ": write error: " + c.reason + "\n") << c.arg;
  }
}

// The refusal shows the argument on one line that cannot steer the terminal: no raw
// control byte of any kind, no byte that is not UTF-8, and Japanese kept readable.
TEST_P(CommandLine, ARefusedArgumentIsShownSafely) {
  const Answer run = RunWithoutDisplay(path_, {"\x9b" "2J\xfe\xff\x1b]0;x\x07二次"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("\"\\x9b2J\\xfe\\xff\\x1b]0;x\\x07二次\""), std::string::npos) << run.err;
}

struct ShownCase {
  const char* why;
  std::string arg;
  std::string shown;
};

TEST(ShownOnATerminal, EscapesEveryControlOrStrayByteAndKeepsText) {
  const std::vector<ShownCase> cases = {
      {"plain", "--helps", "--helps"},
      {"Japanese", "二次方程式", "二次方程式"},
      {"C0 and DEL", "a\nb\x1b[2J\x7f", "a\\x0ab\\x1b[2J\\x7f"},
      {"C1 raw", "\x9b" "31m", "\\x9b31m"},
      {"C1 as UTF-8", "\xc2\x9b" "31m", "\\xc2\\x9b31m"},
      {"not UTF-8", "\xfe\xff\x80", "\\xfe\\xff\\x80"},
      {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"above U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"cut short", "x\xe4\xba", "x\\xe4\\xba"},
      {"no-break space stays", "a\xc2\xa0" "b", "a\xc2\xa0" "b"},
      {"four-byte character", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
  };
  for (const ShownCase& c : cases) EXPECT_EQ(platform::ShownOnATerminal(c.arg), c.shown) << c.why;
}

// A huge argument is cut, at a character's end, and says how long it was.
TEST(ShownOnATerminal, CutsALongArgumentAtACharacter) {
  std::string arg = "a";
  for (int i = 0; i < 40000; ++i) arg += "二";
  const std::string shown = platform::ShownOnATerminal(arg, 200);
  const std::string tail = "... (" + std::to_string(arg.size()) + " bytes)";
  ASSERT_GE(shown.size(), tail.size());
  EXPECT_EQ(shown.substr(shown.size() - tail.size()), tail);
  const std::string kept = shown.substr(0, shown.size() - tail.size());
  EXPECT_EQ(kept, arg.substr(0, kept.size()));
  EXPECT_LE(kept.size(), 202u);
  EXPECT_EQ((kept.size() - 1) % 3, 0u) << "cut inside a character";
}

}  // namespace

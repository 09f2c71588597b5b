// lesson-replay on the engine demo: exit statuses, the trace, snapshots, usage errors;
// and a headless run that reaches the error screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/trace_writer.h"
#include "platform/run.h"
#include "tests/platform/tool_paths.h"
#include "tests/support/replay.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Replay;
using testing_support::ReplayOptions;
using testing_support::ReplayResult;

class LessonReplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform_tests::UseBuiltReplayTool(); }
  static ReplayResult Demo(const std::string& keys) {
    ReplayOptions o;
    o.program = "demo";
    o.keys = keys;
    return Replay(o);
  }
};

TEST_F(LessonReplay, AnyKeyEndsTheDemoThroughItsEndItem) {
  ReplayResult r = Demo("x");
  EXPECT_EQ(r.status, 0) << r.stderr_text;
  ASSERT_FALSE(r.events.empty());
  EXPECT_EQ(r.events.back().type, "end");
  EXPECT_EQ(r.events.back().Num("status"), 0);
  EXPECT_EQ(r.KeyWaits(), 1);
  auto texts = r.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().Get("text"), "＜Engine demo＞");  // UTF-8, the title from start-up
  EXPECT_EQ(texts.back().Get("text"), "何かキーを押して下さい。");
  EXPECT_EQ(texts.back().Num("x"), 128);
  EXPECT_EQ(texts.back().Num("y"), 666);
  EXPECT_EQ(texts.back().Num("colour"), 15);  // white on the red of the engine's key-wait box
  // The page shows what the engine draws: the formula through the formula drawer (not
  // its markup as plain glyphs), the key wait through the engine's prompt bar.
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& t) {
    return t.Get("routine") == "DrawMathText" && t.Get("text") == "ax^2+bx+c=0";
  }));
  for (const auto& e : r.events) {
    if (e.type == "keywait") {
      EXPECT_EQ(e.Get("routine"), "WaitForAnyKey");
    }
  }
}

TEST_F(LessonReplay, KeysRunningOutAtAKeyWaitEndWithStatusTwo) {
  ReplayResult r = Demo("");
  EXPECT_EQ(r.status, 2);
  ASSERT_GE(r.events.size(), 2u);
  EXPECT_EQ(r.events[r.events.size() - 2].type, "keywait");
  EXPECT_EQ(r.events[r.events.size() - 2].Num("n"), 1);
  EXPECT_EQ(r.events.back().type, "end");
  EXPECT_EQ(r.events.back().Num("status"), 2);
}

TEST_F(LessonReplay, EscapedKeysAndFullWidthDigitsCountAsKeys) {
  for (const char* keys : {"\\r", "\\b", "\\f", "\\\\", "３"}) EXPECT_EQ(Demo(keys).status, 0) << keys;
}

TEST_F(LessonReplay, SnapshotsArePicturesOfEachKeyWait) {
  fs::path dir = fs::temp_directory_path() / ("replay-snapshots-" + std::to_string(getpid()));
  fs::remove_all(dir);
  ReplayOptions o;
  o.program = "demo";
  o.keys = "x";
  o.snapshots_dir = dir.string();
  o.png_path = (dir / "last.png").string();
  ReplayResult r = Replay(o);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(fs::exists(dir / "0001.png"));
  EXPECT_FALSE(fs::exists(dir / "0002.png"));
  EXPECT_GT(fs::file_size(dir / "last.png"), 1000u);
  fs::remove_all(dir);
}

TEST_F(LessonReplay, BadUsageEndsWithStatusOneAndAMessage) {
  const char* tool = std::getenv("LESSON_REPLAY");
  struct Case {
    const char* args;
  } cases[] = {{""}, {"nosuchprogram --keys x"}, {"demo"}, {"demo --keys '\\q'"},
               {"demo --keys x --time 25:00:00"}, {"demo --keys x --random 0.5,1"},
               {"demo --keys x --colour 3"}, {"demo --keys"}};
  for (const Case& c : cases) {
    std::string command = std::string(tool) + " " + c.args + " 2>/dev/null";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.args;
  }
}

// --help, as the program or among the options, prints the usage, the programs and the
// options on standard output and ends with status 0.
TEST_F(LessonReplay, HelpPrintsTheUsageAndEndsWithStatusZero) {
  const char* tool = std::getenv("LESSON_REPLAY");
  for (const char* args : {"--help", "-h", "demo --keys x --help"}) {
    std::string command = std::string(tool) + " " + args + " 2>&1";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[256];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    int status = pclose(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args;
    EXPECT_EQ(text.rfind("usage: lesson-replay PROGRAM --keys KEYS", 0), 0u) << args << "\n" << text;
    for (const char* expected : {"demo", "--snapshots DIR", "Exit status"})
      EXPECT_NE(text.find(expected), std::string::npos) << args << ": " << expected;
  }
}

// In-process: a run that fails reaches the error screen, ends with status 4, and its
// trace has the message, the error line and code, and the end. Keys typed ahead stay
// unread and do not hold the run on the screen.
int g_fail_line = 0;
void BadIndex() { g_fail_line = __LINE__ + 1;
  eng::T_A(81) = 1; }
void DivideByZero() { g_fail_line = __LINE__ + 1;
  eng::X = eng::Div(1, eng::X); }
void ModZero() { g_fail_line = __LINE__ + 1;
  eng::X = eng::Mod(7, 0.2f); }

TEST(HeadlessRun, RunTimeErrorsEndTheRunAtTheErrorScreenWithStatusFour) {
  struct Case {
    void (*menu)();
    eng::ErrorCode code;
  } cases[] = {{BadIndex, eng::ErrorCode::kBadIndex},
               {DivideByZero, eng::ErrorCode::kDivisionByZero},
               {ModZero, eng::ErrorCode::kDivisionByZero}};
  fs::path trace = fs::temp_directory_path() / ("headless-trace-" + std::to_string(getpid()));
  for (const Case& c : cases) {
    static void (*menu)();
    menu = c.menu;
    platform::HeadlessOptions options;
    options.keys = "1\r";
    int status = 0;
    {
      std::ofstream out(trace);
      platform::TraceWriter writer(out);
      status = platform::RunHeadless(
          options,
          [] {
            eng::StartRun();
            eng::StartProgram("Test", menu);
          },
          &writer);
    }
    EXPECT_EQ(status, 4);
    std::ifstream in(trace);
    std::vector<testing_support::TraceEvent> events;
    for (std::string line; std::getline(in, line);) events.push_back(testing_support::ParseTraceLine(line));
    ASSERT_EQ(events.size(), 3u);
    const std::string expected = " " + std::to_string(g_fail_line) + ", " +
                                 std::to_string(static_cast<int>(c.code)) +
                                 "エラーが発生しました。マウスで×をクリックして下さい。";
    EXPECT_EQ(events[0].Get("routine"), "ShowRuntimeError");
    EXPECT_EQ(events[0].Get("text"), expected);
    EXPECT_EQ(events[0].Num("x"), 288);
    EXPECT_EQ(events[0].Num("y"), 432);
    EXPECT_EQ(events[0].Num("colour"), 4);
    EXPECT_EQ(events[1].type, "error");
    EXPECT_EQ(events[1].Num("code"), static_cast<int>(c.code));
    EXPECT_EQ(events[1].Num("line"), g_fail_line);
    EXPECT_EQ(events[2].type, "end");
    EXPECT_EQ(events[2].Num("status"), 4);
  }
  fs::remove(trace);
}

// The recorder attached to a run hears what the program reports, in order, then the
// run's end with its status; afterwards neither it nor the host stays attached.
TEST(HeadlessRun, TheRecorderHearsTheRunThenItsEndAndIsDetached) {
  struct Log : platform::Recorder {
    std::vector<std::string> lines;
    void OnKeyWait(const char* routine) override { lines.push_back(std::string("wait ") + routine); }
    void OnNumberRead(const std::string& typed, float value) override {
      lines.push_back("read " + typed + " " + std::to_string(static_cast<int>(value)));
    }
    void OnEnd(int status) override { lines.push_back("end " + std::to_string(status)); }
  } log;
  platform::HeadlessOptions options;
  options.keys = "k";
  int status = platform::RunHeadless(
      options,
      [] {
        eng::TraceNumberRead("12", 12);
        eng::TraceKeyWait("First");
        eng::S_PfINKEY24();
        eng::TraceKeyWait("Second");
        eng::WaitForInput();  // no key left
      },
      &log);
  EXPECT_EQ(status, platform::kStatusKeysRanOut);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"read 12 12", "wait First", "wait Second", "end 2"}));
  EXPECT_EQ(platform::CurrentRecorder(), nullptr);
  EXPECT_THROW(platform::CurrentHost(), std::logic_error);
  eng::TraceKeyWait("Unheard");  // with no recorder attached the report goes nowhere
}

TEST(HeadlessRun, ScriptedRandomValuesComeFirst) {
  static eng::Num drawn[3];
  platform::RunHeadless({}, [] {
    eng::StartRun({0.125f, 0.75f});
    for (eng::Num& v : drawn) v = eng::S_PaRnd();
  });
  EXPECT_EQ(drawn[0], 0.125f);
  EXPECT_EQ(drawn[1], 0.75f);
  EXPECT_LT(drawn[2], 1.0f);
}

}  // namespace

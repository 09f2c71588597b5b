#pragma once
// Runs Tessaro through lesson-replay for the tests of topics 2 to 4 and cuts its trace
// at every number read: what a menu entry led to, what a step drew, how many key waits.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/replay.h"

namespace tessaro_test {

using testing_support::ReplayResult;
using testing_support::TraceEvent;

inline ReplayResult RunTessaro(const std::string& keys, std::vector<float> random = {},
                               const std::string& time = "09:15:40", const std::string& png = "") {
  testing_support::ReplayOptions options;
  options.program = "tessaro";
  options.keys = keys;
  options.time = time;
  options.random = std::move(random);
  options.png_path = png;
  return testing_support::Replay(options);
}

inline constexpr double kPromptBarTop = 639;

// The texts drawn above the prompt bar and the WaitForAnyKey's between two numbers read.
struct Segment {
  std::vector<TraceEvent> texts;
  int key_waits = 0;
  bool error = false;

  std::string FirstText() const { return texts.empty() ? std::string() : texts.front().Get("text"); }
  const TraceEvent* Find(const std::string& text) const {
    for (const TraceEvent& t : texts)
      if (t.Get("text") == text) return &t;
    return nullptr;
  }
};

inline std::vector<Segment> Segments(const ReplayResult& result) {
  std::vector<Segment> out(1);
  for (const TraceEvent& e : result.events) {
    if (e.type == "number") {
      out.emplace_back();
    } else if (e.type == "text" && e.Num("y") < kPromptBarTop && !e.Get("text").empty()) {
      out.back().texts.push_back(e);
    } else if (e.type == "keywait" && e.Get("routine") == "WaitForAnyKey") {
      ++out.back().key_waits;
    } else if (e.type == "error") {
      out.back().error = true;
    }
  }
  return out;
}

// Answers `n` key waits: spaces, which a following number field ignores.
inline std::string Keys(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

inline std::filesystem::path SnapshotDir(const std::string& name) {
  std::filesystem::path dir = std::filesystem::current_path() / "snapshots" / name;
  std::filesystem::create_directories(dir);
  return dir;
}

inline const std::string kMainMenuHeading = "＜Ｔｅｓｓａｒｏ　メニュー＞";

// One step of a topic: its item, the first text it draws, its key waits, and where
// steps share a first text, a text that only this step draws before its second wait.
struct StepInfo {
  int item;
  std::string first_text;
  int key_waits;
  std::string mark = {};
};

// Topic 2's steps; the drills count the waits of one problem.
inline const std::vector<StepInfo> kTopic2Steps = {
    {1, "課1 次の方程式を①～③の方法で解きなさい。", 10},
    {2, "③", 10},
    {3, "課1 ①～③の方法で解いて、わかったこと。", 7},
    {4, "問1 解答", 14},
    {5, "課2 次の方程式を解きなさい。", 7},
    {6, "課3 次の方程式を解きなさい。", 7},
    {7, "課4 次の方程式を解きなさい。", 7},
    {8, "問2 解答", 9},
};
inline const std::vector<StepInfo> kTopic3Steps = {
    {1, "P84 基本の問題", 1, "1"},
    {2, "P84 基本の問題", 0, "2"},
    {3, "P84 基本の問題", 2, "3"},
    {4, "P84 基本の問題", 0, "4"},
};
inline const std::vector<StepInfo> kTopic4Steps = {
    {1, "課1 x^2+ax+b=0 の解が2,3のとき、", 14, "x=2 を代入して"},
    {2, "課1 x^2+ax+b=0 の解が2,3のとき、", 5, "x=2,x=3 を解とする２次方程式は、"},
};
inline bool IsDrill(int topic, int item) { return topic == 2 && item >= 5 && item <= 7; }

// The keys that run one step from its step menu: its number, its key waits, and for a
// drill a 1 at the next-step prompt.
inline std::string StepKeys(int topic, const StepInfo& step) {
  return std::to_string(step.item) + "\\r" + Keys(step.key_waits) + (IsDrill(topic, step.item) ? "1\\r" : "");
}

}  // namespace tessaro_test

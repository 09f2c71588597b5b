#pragma once
// What the tests of topics 2 to 4 share beyond the Tessaro trace helpers: their steps
// (first texts and key waits), the keys that run one, and a run that ends in a PNG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lessons/second-half/tessaro_trace.h"

namespace tessaro_test {

// A run whose last screen is written to `png`.
inline ReplayResult RunTessaroToPng(const std::string& keys, const std::string& png) {
  testing_support::ReplayOptions options;
  options.program = "tessaro";
  options.keys = keys;
  options.time = "09:15:40";
  options.png_path = png;
  return testing_support::Replay(options);
}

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

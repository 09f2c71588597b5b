#pragma once
// What the tests of topic 3 share: scripting random draws, reaching the topic from
// the main menu, and reading the texts of the trace back as numbers.
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/trace.h"

namespace topic3_test {

using testing_support::PageTexts;
using testing_support::ReplayOptions;
using testing_support::ReplayResult;
using testing_support::TraceEvent;

// The RND value that makes INT(RND(1)*count+low) give `value`.
inline float Rnd(int value, int count, int low) {
  return (static_cast<float>(value - low) + 0.5f) / static_cast<float>(count);
}

// Keys from the main menu into topic 3.
inline const std::string kOpenTopic = "3\r";

// A run of Halvane with these keys, clock and first random values.
inline ReplayOptions Halvane(const std::string& keys, const std::string& time = "00:00:00",
                             const std::vector<float>& random = {}) {
  ReplayOptions o;
  o.program = "halvane";
  o.keys = keys;
  o.time = time;
  o.random = random;
  return o;
}

inline ReplayResult RunHalvane(const std::string& keys, const std::string& time = "00:00:00",
                        const std::vector<float>& random = {}) {
  return testing_support::Replay(Halvane(keys, time, random));
}

// A whole number's text, or false.
inline bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  std::size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
  if (i == s.size()) return false;
  for (std::size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return false;
  out = std::stoi(s);
  return true;
}

inline bool StartsWith(const std::string& s, const std::string& head) {
  return s.compare(0, head.size(), head) == 0;
}

inline bool IsPerfectSquare(int n) {
  int r = static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))));
  return r * r == n;
}


inline bool IsBox(const TraceEvent& e) { return e.Get("routine").find("Box") != std::string::npos; }

// Whether a text begins with a circled number ①..⑳: a problem or an example.
inline bool StartsWithCircledNumber(const std::string& s) {
  return s.size() >= 3 && s[0] == '\xE2' && s[1] == '\x91' && static_cast<unsigned char>(s[2]) >= 0xA0 &&
         static_cast<unsigned char>(s[2]) <= 0xB3;
}

// The texts of each problem: a group starts with a problem line that begins with
// `marker` ("① " ...) and runs up to the next problem line or example of any kind.
inline std::vector<std::vector<TraceEvent>> ProblemGroups(const std::vector<TraceEvent>& texts,
                                                          const std::string& marker) {
  std::vector<std::vector<TraceEvent>> groups;
  bool in_group = false;
  for (const auto& e : texts) {
    if (!IsBox(e) && StartsWithCircledNumber(e.Get("text"))) {
      in_group = StartsWith(e.Get("text"), marker);
      if (in_group) groups.emplace_back();
    }
    if (in_group) groups.back().push_back(e);
  }
  return groups;
}

// The last non-empty answer box of a group: the revealed answer.
inline std::string Revealed(const std::vector<TraceEvent>& group) {
  std::string out;
  for (const auto& e : group)
    if (e.Get("routine") == "DrawTextBoxOnLine" && !e.Get("text").empty()) out = e.Get("text");
  return out;
}

// A right side the learner reads as ±√n or ±k, in the markup: "@!10ﾝ" or "@7".
// Gives the radicand: n for a root, k*k for a whole number; false otherwise.
inline bool ParsePlusMinus(const std::string& s, int& radicand, bool& has_root) {
  const std::string root_end = "ﾝ";
  if (StartsWith(s, "@!") && s.size() > 2 + root_end.size() &&
      s.compare(s.size() - root_end.size(), root_end.size(), root_end) == 0) {
    has_root = true;
    return ParseInt(s.substr(2, s.size() - 2 - root_end.size()), radicand);
  }
  int k = 0;
  if (StartsWith(s, "@") && ParseInt(s.substr(1), k) && s[1] != '-' && s[1] != '+') {
    has_root = false;
    radicand = k * k;
    return true;
  }
  return false;
}

// "x+3" or "x-3" (never "x+0" or a bare x): the shift, or false.
inline bool ParseBinomial(const std::string& s, int& shift) {
  if (!StartsWith(s, "x") || s.size() < 3 || (s[1] != '+' && s[1] != '-')) return false;
  return ParseInt(s.substr(1), shift) && shift != 0;
}

// "(x+3)^2": the shift and what follows the square.
inline bool ParseSquaredBinomial(const std::string& s, int& shift, std::string& rest) {
  if (!StartsWith(s, "(")) return false;
  std::size_t close = s.find(")^2");
  if (close == std::string::npos) return false;
  rest = s.substr(close + 3);
  return ParseBinomial(s.substr(1, close - 1), shift);
}

}  // namespace topic3_test

#pragma once
// What the tests of Tessaro share: a run of it, what tells its menus and steps apart in
// the trace (read with the common reader, tests/support/trace.h), and the equations and
// roots its pages show read back as numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/trace.h"

namespace tessaro_test {

using testing_support::Keys;
using testing_support::kPromptBarTop;
using testing_support::ReplayResult;
using testing_support::Segment;
using testing_support::Segments;
using testing_support::SnapshotDir;
using testing_support::TraceEvent;

inline ReplayResult RunTessaro(const std::string& keys, std::vector<float> random = {},
                               const std::string& time = "09:15:40", const std::string& snapshots_dir = "") {
  testing_support::ReplayOptions options;
  options.program = "tessaro";
  options.keys = keys;
  options.time = time;
  options.random = std::move(random);
  options.snapshots_dir = snapshots_dir;
  return testing_support::Replay(options);
}

// RND values that make INT(RND*n + k) give `value`.
inline float Rnd(int value, int n, int k) { return (static_cast<float>(value - k) + 0.5f) / static_cast<float>(n); }

inline const std::string kMenuHeading = "＜Ｔｅｓｓａｒｏ　メニュー＞";
inline const std::string kFactoringGoal = "因数分解を使って、2次方程式を解こう。";
inline const std::string kStepMenuLine =
    " ①シミュレート　②又は練習 ③問１　④ランダム　⑤問2,3,4　⑥P82Q　⑦問5　⑧終了";

// The first piece of each step of the factoring topic.
inline const std::vector<std::string> kStepFirstTexts = {
    "課1 次の方程式を解きなさい。", "課2 次の方程式を解きなさい。", "問１ 解答", "課3　次の方程式を解きなさい。",
    "問2 解答",                   "まちがい例",                   "問5 解答",
};

// ---- the equations of the pages, read back as numbers ----

// A value of an expression in x written in the formula markup the pages use: digits,
// x, + - * (×), ^2, brackets with implicit products, and stacked fractions ﾀn/dﾀ.
class Expression {
 public:
  Expression(const std::string& text, double x) : s_(text), x_(x) {}
  std::optional<double> Value() {
    pos_ = 0;
    ok_ = true;
    double v = Sum();
    if (!ok_ || pos_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  static constexpr const char* kFrac = "ﾀ";  // 3 bytes in UTF-8
  bool At(const char* t) const { return s_.compare(pos_, std::char_traits<char>::length(t), t) == 0; }
  double Sum() {
    double v = 0;
    bool first = true;
    while (first || At("+") || At("-")) {
      double sign = 1;
      if (At("+")) {
        ++pos_;
      } else if (At("-")) {
        sign = -1;
        ++pos_;
      }
      first = false;
      v += sign * Product();
    }
    return v;
  }
  double Product() {
    double v = Power();
    for (;;) {
      if (At("*")) {
        ++pos_;
        v *= Power();
      } else if (At("x") || At("(") || (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])))) {
        v *= Power();
      } else {
        return v;
      }
    }
  }
  double Power() {
    double v = Atom();
    if (At("^")) {
      ++pos_;
      double e = Atom();
      v = std::pow(v, e);
    }
    return v;
  }
  double Atom() {
    if (pos_ >= s_.size()) {
      ok_ = false;
      return 0;
    }
    if (At("x")) {
      ++pos_;
      return x_;
    }
    if (At("(")) {
      ++pos_;
      double v = Sum();
      if (!At(")")) ok_ = false;
      ++pos_;
      return v;
    }
    if (At(kFrac)) {
      pos_ += 3;
      double n = Sum();
      if (!At("/")) ok_ = false;
      ++pos_;
      double d = Sum();
      if (!At(kFrac)) ok_ = false;
      pos_ += 3;
      return n / d;
    }
    std::size_t start = pos_;
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    if (start == pos_) {
      ok_ = false;
      return 0;
    }
    return std::stod(s_.substr(start, pos_ - start));
  }

  std::string s_;
  double x_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// left side minus right side of an equation "A=B" at x; nullopt when it does not parse.
inline std::optional<double> Residual(const std::string& equation, double x) {
  const std::size_t eq = equation.find('=');
  if (eq == std::string::npos) return std::nullopt;
  auto l = Expression(equation.substr(0, eq), x).Value();
  auto r = Expression(equation.substr(eq + 1), x).Value();
  if (!l || !r) return std::nullopt;
  return *l - *r;
}

// The roots of a line such as "x=2,x=-4", "x=-1,x=ﾀ1/2ﾀ" or "x=-7".
inline std::vector<double> Roots(const std::string& line) {
  std::vector<double> out;
  std::size_t pos = 0;
  while (pos < line.size()) {
    if (line.compare(pos, 2, "x=") != 0) return {};
    pos += 2;
    std::size_t end = line.find(",x=", pos);
    if (end == std::string::npos) end = line.size();
    auto v = Expression(line.substr(pos, end - pos), 0).Value();
    if (!v) return {};
    out.push_back(*v);
    pos = end == line.size() ? end : end + 1;
  }
  return out;
}

// Every shown root solves the equation, and an equation of degree 2 in x is solved by
// no other number: its residual, a quadratic, is fixed by three values.
inline void ExpectRootsSolve(const std::string& equation, const std::vector<double>& roots) {
  SCOPED_TRACE(equation);
  ASSERT_FALSE(roots.empty());
  for (double r : roots) {
    auto v = Residual(equation, r);
    ASSERT_TRUE(v.has_value()) << "does not parse";
    EXPECT_NEAR(*v, 0, 1e-6) << "at x = " << r;
  }
  // q(x) = residual; a root missing from the list shows as a second zero of q.
  auto q0 = Residual(equation, 0), q1 = Residual(equation, 1), q2 = Residual(equation, -1);
  ASSERT_TRUE(q0 && q1 && q2);
  const double a = (*q1 + *q2) / 2 - *q0, b = (*q1 - *q2) / 2, c = *q0;
  ASSERT_NE(a, 0);
  const double disc = b * b - 4 * a * c;
  ASSERT_GE(disc, -1e-9);
  const double s = std::sqrt(std::max(0.0, disc));
  std::vector<double> expected = {(-b - s) / (2 * a), (-b + s) / (2 * a)};
  if (s < 1e-9) expected.pop_back();
  ASSERT_EQ(roots.size(), expected.size());
  for (double e : expected) {
    bool found = false;
    for (double r : roots) found = found || std::abs(r - e) < 1e-6;
    EXPECT_TRUE(found) << "missing root " << e;
  }
}

}  // namespace tessaro_test

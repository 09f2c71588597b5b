#pragma once
// What the tests of topic 5 share: an evaluator of the formula markup that a drill
// shows (±, roots, stacked fractions, brackets, squares), the roots of an equation
// worked out independently, and what a drill's part of the trace shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lessons/first-half/topic5.h"
#include "tests/lessons/first-half/halvane_trace.h"

namespace topic5_test {

using halvane_test::Keys;
using halvane_test::RunHalvane;
using halvane_test::SnapshotDir;
using testing_support::Segment;
using testing_support::Segments;
using testing_support::TraceEvent;

// The markup's fraction and root-end characters in UTF-8, as the trace writes them.
inline const std::string kFrac = "\xEF\xBE\x80";     // ﾀ
inline const std::string kRootEnd = "\xEF\xBE\x9D";  // ﾝ

inline std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
    s.replace(p, from.size(), to);
  return s;
}

// Evaluates a text of the drills' markup to the set of values it stands for: "@" gives
// both signs, "!...ﾝ" a square root, "ﾀn/dﾀ" a fraction, "k!m" and "2(...)" products.
// A list "x=p,x=q" (or "p,q") gives the values of all its items; a leading "=" or
// blank is skipped.
class MarkupValue {
 public:
  static std::vector<double> Of(const std::string& utf8) {
    MarkupValue p(ReplaceAll(ReplaceAll(utf8, kFrac, "T"), kRootEnd, "N"));
    std::vector<double> all;
    p.SkipLead();
    for (;;) {
      if (p.s_.compare(p.i_, 2, "x=") == 0) p.i_ += 2;
      auto v = p.Expr();
      all.insert(all.end(), v.begin(), v.end());
      if (p.Peek() == ',') {
        ++p.i_;
        continue;
      }
      break;
    }
    if (p.i_ != p.s_.size()) throw std::runtime_error("unread markup: " + utf8.substr(p.i_));
    std::sort(all.begin(), all.end());
    return all;
  }

 private:
  explicit MarkupValue(std::string s) : s_(std::move(s)) {}
  char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  void SkipLead() {
    while (Peek() == ' ' || Peek() == '=') ++i_;
  }
  using Values = std::vector<double>;
  static Values Combine(const Values& a, const Values& b, char op) {
    Values out;
    for (double x : a)
      for (double y : b) {
        switch (op) {
          case '+': out.push_back(x + y); break;
          case '-': out.push_back(x - y); break;
          case '@':
            out.push_back(x + y);
            out.push_back(x - y);
            break;
          case '*': out.push_back(x * y); break;
          case '/': out.push_back(x / y); break;
        }
      }
    return out;
  }
  Values Expr() {
    Values v = Term();
    while (Peek() == '+' || Peek() == '-' || Peek() == '@') {
      char op = s_[i_++];
      v = Combine(v, Term(), op);
    }
    return v;
  }
  bool StartsFactor() const {
    char c = Peek();
    // Not "T": it closes a fraction as well as opening one.
    return std::isdigit(static_cast<unsigned char>(c)) || c == '(' || c == '!';
  }
  Values Term() {
    Values v = Factor();
    for (;;) {
      if (Peek() == '*') {
        ++i_;
        v = Combine(v, Factor(), '*');
      } else if (StartsFactor()) {
        v = Combine(v, Factor(), '*');
      } else {
        return v;
      }
    }
  }
  Values Factor() {
    if (Peek() == '-') {
      ++i_;
      Values v = Factor();
      for (double& x : v) x = -x;
      return v;
    }
    Values v = Primary();
    if (Peek() == '^') {
      ++i_;
      int n = s_[i_++] - '0';
      for (double& x : v) x = std::pow(x, n);
    }
    return v;
  }
  Values Primary() {
    char c = Peek();
    if (c == '(') {
      ++i_;
      Values v = Expr();
      Expect(')');
      return v;
    }
    if (c == '!') {
      ++i_;
      Values v = Expr();
      Expect('N');
      for (double& x : v) x = std::sqrt(x);
      return v;
    }
    if (c == 'T') {
      ++i_;
      Values num = Expr();
      Expect('/');
      Values den = Expr();
      Expect('T');
      return Combine(num, den, '/');
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
      double n = 0;
      while (std::isdigit(static_cast<unsigned char>(Peek()))) n = n * 10 + (s_[i_++] - '0');
      return {n};
    }
    throw std::runtime_error("unexpected markup at: " + s_.substr(i_));
  }
  void Expect(char c) {
    if (Peek() != c) throw std::runtime_error(std::string("expected ") + c + " at: " + s_.substr(i_));
    ++i_;
  }
  std::string s_;
  std::size_t i_ = 0;
};

// The two roots of ax^2+bx+c=0 (b^2 > 4ac), ascending.
inline std::vector<double> Roots(double a, double b, double c) {
  double d = std::sqrt(b * b - 4 * a * c);
  std::vector<double> r = {(-b - d) / (2 * a), (-b + d) / (2 * a)};
  std::sort(r.begin(), r.end());
  return r;
}

inline void ExpectSameValues(const std::vector<double>& got, const std::vector<double>& want,
                             const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << what;
}

// k and m with sqrt(n) = k sqrt(m), m free of square factors.
inline std::pair<int, int> SimplifiedRoot(int n) {
  int k = 1;
  for (int i = 2; i * i <= n;) {
    if (n % (i * i) == 0) {
      k *= i;
      n /= i * i;
    } else {
      ++i;
    }
  }
  return {k, n};
}

struct Coefficients {
  int a, b, c;
};

// Reads a, b and c back from an equation line such as "(1) x^2-x-1=0" or " 3x^2+5x+1=0".
inline Coefficients ParseEquation(std::string text) {
  std::size_t p = text.find(')');
  if (p != std::string::npos && text.find("x^2") > p) text = text.substr(p + 1);
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  auto coefficient = [](const std::string& s) {
    if (s.empty() || s == "+") return 1;
    if (s == "-") return -1;
    return std::stoi(s);
  };
  std::size_t sq = text.find("x^2");
  std::size_t x = text.find('x', sq + 3);
  std::size_t eq = text.find("=0");
  if (sq == std::string::npos || x == std::string::npos || eq == std::string::npos)
    throw std::runtime_error("not an equation: " + text);
  return {coefficient(text.substr(0, sq)), coefficient(text.substr(sq + 3, x - sq - 3)),
          std::stoi(text.substr(x + 1, eq - x - 1))};
}

// The DrawMathText events among these.
inline std::vector<TraceEvent> MathTexts(const std::vector<TraceEvent>& events) {
  std::vector<TraceEvent> out;
  for (const auto& e : events)
    if (e.type == "text" && e.Get("routine") == "DrawMathText") out.push_back(e);
  return out;
}

// Whether the run ended waiting in topic 5's step menu: its line drawn after the last
// key wait or number read, before the number field that waits.
inline bool EndsAtStepMenu(const std::vector<TraceEvent>& events) {
  bool in_field = false;
  for (auto e = events.rbegin(); e != events.rend(); ++e) {
    if (e->type == "keywait" && e->Get("routine") == "ReadNumberEntry" && !in_field) {
      in_field = true;
      continue;
    }
    if (e->type == "keywait" || e->type == "number") return false;
    if (e->type == "text" && e->Get("text").find("⑫終了") != std::string::npos) return true;
  }
  return false;
}

// One problem of a whole-formula drill as the trace shows it: the equation, both
// fractions (the hidden text and the parts revealed over it), the "=" between them and
// every text after the second radicand.
struct RevealedFraction {
  TraceEvent hidden, denominator, head, radicand;
};
struct RevealedProblem {
  TraceEvent equation;
  Coefficients coefficients{};
  RevealedFraction fractions[2];
  TraceEvent equals;
  std::vector<TraceEvent> after;
};

inline RevealedProblem ReadRevealedProblem(const Segment& segment) {
  auto texts = MathTexts(segment.events);
  RevealedProblem p;
  std::size_t i = 0;
  auto next = [&](int colour) -> TraceEvent {
    while (i < texts.size() && texts[i].Num("colour") != colour) ++i;
    if (i == texts.size()) throw std::runtime_error("trace ends before a text in colour " + std::to_string(colour));
    return texts[i++];
  };
  p.equation = next(3);
  p.coefficients = ParseEquation(p.equation.Get("text"));
  for (int f = 0; f < 2; ++f) {
    if (f == 1) p.equals = next(0);
    p.fractions[f].hidden = next(15);
    p.fractions[f].denominator = next(0);
    p.fractions[f].head = next(0);
    p.fractions[f].radicand = next(0);
  }
  p.after.assign(texts.begin() + static_cast<std::ptrdiff_t>(i), texts.end());
  return p;
}

// Checks that the parts of a revealed fraction put together are its hidden text, and
// that it stands for the roots.
inline void ExpectFractionOfRoots(const RevealedFraction& f, const std::vector<double>& roots) {
  std::string joined = kFrac + f.head.Get("text") + f.radicand.Get("text") + "/" + f.denominator.Get("text") + kFrac;
  EXPECT_EQ(joined, f.hidden.Get("text"));
  ExpectSameValues(MarkupValue::Of(f.hidden.Get("text")), roots, f.hidden.Get("text"));
}

// Where a run keeps its last screen, to look at: snapshots/<name>.png. Long runs keep
// only this (a snapshot at every key wait costs far more than the run itself), so they
// end at the step menu, the step's last screen still on the page.
inline std::string LastScreenPng(const std::string& name) {
  return (SnapshotDir(".") / (name + ".png")).string();
}

// Runs a whole-formula drill from the step menu: the ten rows forced in turn through
// RND, then ordinary draws, `keys_per_problem` Spaces for each problem, a new problem
// asked for with 0 and the last left with 1, the run ending at the step menu with the
// drill's last screen kept as `png_name`. The run's trace, cut at its numbers.
inline std::vector<Segment> RunFormulaDrill(const char* item, int keys_per_problem, int problems,
                                            const std::string& png_name) {
  std::vector<float> random;
  for (int row = 1; row <= 10; ++row) random.push_back((row - 0.5f) / 10);
  std::string keys = std::string("5\r") + item + "\r";
  for (int i = 0; i < problems; ++i) keys += Keys(keys_per_problem) + (i + 1 < problems ? "0\r" : "1\r");
  testing_support::ReplayResult r = RunHalvane(keys, random, "13:14:15", LastScreenPng(png_name));
  EXPECT_EQ(r.status, 2) << r.stderr_text;  // the keys run out at the step menu
  EXPECT_FALSE(r.ReachedErrorScreen());
  EXPECT_TRUE(EndsAtStepMenu(r.events));
  return Segments(r);
}

// Problem i (from 0) of a drill run by RunFormulaDrill: its equation is row i+1 of the
// table for the first ten, and both its fractions stand for its roots.
inline RevealedProblem ReadCheckedProblem(const Segment& segment, int i,
                                          const halvane::ProblemTable& table) {
  RevealedProblem p = ReadRevealedProblem(segment);
  auto [a, b, c] = p.coefficients;
  if (i < 10) {
    const auto& row = table[static_cast<std::size_t>(i)];
    EXPECT_EQ(a, row.a);
    EXPECT_EQ(b, row.b);
    EXPECT_EQ(c, row.c);
  }
  const auto roots = Roots(a, b, c);
  ExpectFractionOfRoots(p.fractions[0], roots);
  ExpectFractionOfRoots(p.fractions[1], roots);
  return p;
}


}  // namespace topic5_test

// The area square of kind 2 erases its old drawing before each new square. The erase
// must take the old square and its brace label, and must leave kind 1's last problem,
// whose answer =±√10 or =±√11 reaches into the same rows, whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "lessons/first-half/halvane.h"
#include "tests/lessons/first-half/halvane_trace.h"
#include "tests/lessons/first-half/topic3_trace.h"
#include "tests/support/recording_host.h"

namespace {

using testing_support::DrawCall;
using testing_support::EngineFixture;
using testing_support::KeysRanOut;
using topic3_test::Rnd;

struct Rect {
  float x1, y1, x2, y2;
  bool Meets(const Rect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
  bool Holds(const Rect& o) const { return x1 <= o.x1 && y1 <= o.y1 && o.x2 <= x2 && o.y2 <= y2; }
};

// What a drawing call covers on the canvas, its pen included.
Rect Extent(const DrawCall& c) {
  const float pen = c.width / 2.0f;
  switch (c.kind) {
    case DrawCall::kText: {
      const bool one_byte = c.text.size() == 1;
      const float w = c.font.size * c.mag_x * (one_byte ? 0.5f : 1.0f);
      const float h = c.font.size * c.mag_y;
      return {c.points[0].x, c.points[0].y, c.points[0].x + w, c.points[0].y + h};
    }
    case DrawCall::kCircle:
      return {c.points[0].x - c.radius - pen, c.points[0].y - c.radius - pen, c.points[0].x + c.radius + pen,
              c.points[0].y + c.radius + pen};
    default: {
      Rect r{c.points[0].x, c.points[0].y, c.points[0].x, c.points[0].y};
      for (const auto& p : c.points) {
        r.x1 = std::min(r.x1, p.x);
        r.y1 = std::min(r.y1, p.y);
        r.x2 = std::max(r.x2, p.x);
        r.y2 = std::max(r.y2, p.y);
      }
      return {r.x1 - pen, r.y1 - pen, r.x2 + pen, r.y2 + pen};
    }
  }
}

bool IsErase(const DrawCall& c) { return c.kind == DrawCall::kBox && c.filled && c.fill == 15 && c.colour == 15; }

// The index of the first erase whose top left corner is (x, y), from `from` on.
std::size_t EraseAt(const std::vector<DrawCall>& calls, float x, float y, std::size_t from = 0) {
  for (std::size_t i = from; i < calls.size(); ++i)
    if (IsErase(calls[i]) && std::min(calls[i].points[0].x, calls[i].points[1].x) == x &&
        std::min(calls[i].points[0].y, calls[i].points[1].y) == y)
      return i;
  return calls.size();
}

// Kind 1 with n = 10 or 11 (the widest answers), then kind 2 up to its key wait.
class KindOneThenKindTwo : public ::testing::TestWithParam<int> {};

TEST_P(KindOneThenKindTwo, KindOnesAnswerStaysWhole) {
  const int no = GetParam();  // 6: n = 10, 7: n = 11
  EngineFixture f;
  eng::ScriptRandom({Rnd(no, 7, 1), Rnd(1, 2, 1), Rnd(13, 5, 11),                    // M^2=10
                     Rnd(3, 7, 1), Rnd(1, 2, 1), Rnd(3, 5, 1), Rnd(1, 2, 1),         // (x-3)^2=5
                     Rnd(1, 7, 1), Rnd(2, 2, 1), Rnd(1, 5, 1), Rnd(2, 2, 1)});       // (x+1)^2=1
  f.host.Type("1\r 1\r 0\r");
  EXPECT_THROW(halvane::SquaredBinomialTopic(), KeysRanOut);

  const auto& calls = f.host.calls;
  const std::size_t kind_two = EraseAt(calls, 0, 290);
  ASSERT_LT(kind_two, calls.size()) << "kind 2 was reached";
  // Kind 1's lines: everything it drew above the prompt bar, from its erase on.
  const std::size_t kind_one = EraseAt(calls, 0, 110);
  ASSERT_LT(kind_one, kind_two);
  std::vector<Rect> kept;
  float right = 0;
  for (std::size_t i = kind_one + 1; i < kind_two; ++i) {
    const auto& c = calls[i];
    if (IsErase(c) || c.kind == DrawCall::kClear) continue;
    Rect e = Extent(c);
    if (e.y1 >= 600) continue;  // the prompt bar
    kept.push_back(e);
    right = std::max(right, e.x2);
  }
  ASSERT_FALSE(kept.empty());
  // The answer reaches past x 352, where an erase of the square's area from the far
  // end of its brace would begin.
  EXPECT_GT(right, 352.0f);
  for (std::size_t i = kind_two; i < calls.size(); ++i) {
    if (!IsErase(calls[i])) continue;
    const Rect erase = Extent(calls[i]);
    for (const auto& k : kept)
      EXPECT_FALSE(erase.Meets(k)) << "erase (" << erase.x1 << "," << erase.y1 << ")-(" << erase.x2 << ","
                                   << erase.y2 << ") meets kind 1's drawing at (" << k.x1 << "," << k.y1 << ")-("
                                   << k.x2 << "," << k.y2 << ")";
  }
  // The text of the answer line is still the one drawn.
  bool answer = false;
  for (const auto& t : f.host.texts)
    answer |= t.x == 230 && t.y == 190 && eng::ToUtf8(t.text) == (no == 6 ? "=@!10ﾝ" : "=@!11ﾝ");
  EXPECT_TRUE(answer);
}

INSTANTIATE_TEST_SUITE_P(WidestAnswers, KindOneThenKindTwo, ::testing::Values(6, 7));

// The erase before the second square takes the whole first square, its brace and its label.
TEST(Topic3AreaSquare, NewSquareErasesTheOldOneAndItsLabel) {
  EngineFixture f;
  eng::ScriptRandom({Rnd(1, 7, 1), Rnd(1, 2, 1), Rnd(11, 5, 11),                 // x^2=2
                     Rnd(6, 7, 1), Rnd(1, 2, 1), Rnd(5, 5, 1), Rnd(1, 2, 1),     // (x-5)^2=10: the widest label
                     Rnd(7, 7, 1), Rnd(2, 2, 1), Rnd(1, 5, 1), Rnd(2, 2, 1)});   // (x+1)^2=49
  f.host.Type("1\r 1\r 0\r");
  EXPECT_THROW(halvane::SquaredBinomialTopic(), KeysRanOut);

  const auto& calls = f.host.calls;
  const std::size_t first = EraseAt(calls, 0, 290);
  const std::size_t second = EraseAt(calls, 0, 290, first + 1);
  ASSERT_LT(second, calls.size()) << "two kind 2 problems";
  // The figure's erase of the second problem: the erase after its block erase that
  // starts at the top of the square.
  std::size_t figure_erase = calls.size();
  for (std::size_t i = second + 1; i < calls.size() && figure_erase == calls.size(); ++i)
    if (IsErase(calls[i]) && Extent(calls[i]).y1 < 90) figure_erase = i;
  ASSERT_LT(figure_erase, calls.size());
  // The brace's end dots stand on the square's corners and reach half a unit past
  // the erase; the next square draws them again in the same place.
  Rect erase = Extent(calls[figure_erase]);
  erase = {erase.x1 - 1, erase.y1 - 1, erase.x2 + 1, erase.y2 + 1};
  // Everything the first problem drew in the figure's rows (square, n, brace, label).
  int figure_calls = 0;
  for (std::size_t i = first + 1; i < second; ++i) {
    const auto& c = calls[i];
    if (IsErase(c)) continue;
    Rect e = Extent(c);
    if (e.y2 > 260 || e.y1 < 80 || e.x1 < 400) continue;
    ++figure_calls;
    EXPECT_TRUE(erase.Holds(e)) << "left behind: (" << e.x1 << "," << e.y1 << ")-(" << e.x2 << "," << e.y2 << ")";
  }
  EXPECT_GT(figure_calls, 10) << "the square, its number, the brace's dots and the label";
}

// A person looks at this one: kind 1's =±√10 whole beside the square.
TEST(Topic3AreaSquare, Snapshot) {
  namespace fs = std::filesystem;
  const fs::path dir = halvane_test::SnapshotDir("topic3");
  testing_support::ReplayOptions options =
      topic3_test::Halvane(topic3_test::kOpenTopic + "1\r 1\r", "00:00:00",
                           {Rnd(6, 7, 1), Rnd(1, 2, 1), Rnd(13, 5, 11), Rnd(3, 7, 1), Rnd(1, 2, 1), Rnd(3, 5, 1), Rnd(1, 2, 1)});
  options.png_path = (dir / "kind1_n10_then_kind2.png").string();
  testing_support::Replay(options);
  EXPECT_TRUE(fs::exists(dir / "kind1_n10_then_kind2.png"));
}

}  // namespace

// The prompt bar: what the key waits and the number prompts draw, give back and
// change, and the erasers.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;
using namespace eng::literals;
using testing_support::DrawCall;
using testing_support::EngineFixture;
using testing_support::KeysRanOut;

// The defaulted == lets vectors of boxes be compared in one EXPECT_EQ.
struct Rect {
  float x1, y1, x2, y2;
  bool operator==(const Rect&) const = default;
};

Rect RectOf(const DrawCall& c) { return {c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y}; }

// Lets gtest print rectangles and boxes in failure messages.
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}

// The filled boxes drawn, in order: place, border, fill and pen width.
struct Box {
  // border holds the draw call's colour, fill its fill colour and width the pen width used.
  Rect rect;
  int border, fill, width;
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << b.rect << " border " << b.border << " fill " << b.fill << " width " << b.width;
}

class PromptBar : public EngineFixture, public ::testing::Test {
 protected:
  // Unfilled boxes are skipped, and the order of drawing is kept.
  std::vector<Box> Boxes() const {
    std::vector<Box> out;
    for (const auto& c : host.Of(DrawCall::kBox))
      if (c.filled) out.push_back({RectOf(c), c.colour, c.fill, c.width});
    return out;
  }
  // The texts drawn in one colour, joined, and where the first of them began.
  std::string TextIn(int colour, platform::Pt* first = nullptr) const {
    std::string joined;
    for (const auto& c : host.Of(DrawCall::kText)) {
      if (c.colour != colour) continue;
      if (joined.empty() && first) *first = c.points[0];
      joined += c.text;
    }
    return ToUtf8(joined);
  }
};

// The prompt draws with pen width 3 and colour 15 text, yet the caller's CCC1 = 15 and width 8
// come back afterwards. The box bordered 12 and filled 4 is later covered by the erase from x 0.
TEST_F(PromptBar, WaitForAnyKeyGivesBackColourAndPenWidth) {
  for (const char* key : {"\r", "\b", "1", "a", "\x1b"}) {
    host.calls.clear();
    CCC1 = 15;
    FE_S_SETDRAWWIDTH(8);
    host.keys.push_back(key);
    WaitForAnyKey();
    EXPECT_EQ(I_S, key);
    EXPECT_EQ(CCC1, 15);
    EXPECT_EQ(FE_S_GETDRAWWIDTH(), 8);
    EXPECT_EQ(X, 320);
    EXPECT_EQ(Y, 666);
    EXPECT_EQ(AA_S, "");
    platform::Pt at{};
    EXPECT_EQ(TextIn(15, &at), "何かキーを押して下さい。");
    EXPECT_EQ(at.x, 128);
    EXPECT_EQ(at.y, 666);
    EXPECT_EQ(Boxes(), (std::vector<Box>{{{96, 660, 400, 696}, 12, 4, 3},
                                         {{0, 657, 400, 696}, 15, 15, 3}}));
  }
}

// The caller's text is drawn from x 48 at 16 per glyph, so X ends at 48 + 16*30 = 528. The drawn
// text shows the ASCII "1" as a full-width digit.
TEST_F(PromptBar, ShowMessageAndWaitKeyShowsTheCallersTextUnclipped) {
  CCC1 = 3;
  FE_S_SETDRAWWIDTH(1);
  // 30 glyphs: more than fit in the box; the text runs on past its right edge.
  const std::string message = "1で次へ。他のキーで動く" + std::string("ああああああああああああああああああ");
  AA_S = ToCp932(message);
  host.keys.push_back("1");
  ShowMessageAndWaitKey();
  EXPECT_EQ(I_S, "1");
  EXPECT_EQ(CCC1, 3);
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 1);
  EXPECT_EQ(X, 48 + 16 * 30);
  EXPECT_EQ(Y, 666);
  EXPECT_EQ(AA_S, "");
  platform::Pt at{};
  EXPECT_EQ(TextIn(15, &at), "１で次へ。他のキーで動く" + std::string("ああああああああああああああああああ"));
  EXPECT_EQ(at.x, 48);
  EXPECT_EQ(Boxes(), (std::vector<Box>{{{16, 660, 496, 696}, 12, 4, 3},
                                       {{0, 657, 992, 720}, 15, 15, 3}}));
}

// Each queued key ends exactly one wait, and key_waits records the routine's name once per wait.
TEST_F(PromptBar, EachKeyTypedAheadEndsOneWait) {
  host.Type("ab");
  WaitForAnyKey();
  EXPECT_EQ(I_S, "a");
  WaitForAnyKey();
  EXPECT_EQ(I_S, "b");
  EXPECT_EQ(host.key_waits, (std::vector<std::string>{"WaitForAnyKey", "WaitForAnyKey"}));
  // No key left: the next wait blocks (the recording host ends the run there).
  EXPECT_THROW(WaitForAnyKey(), KeysRanOut);
}

// The colour left is 0 when only Enter was pressed and 5 once any key was echoed, even if it was
// deleted again. The pen width goes back to 7 although the prompt drew with 2. "4/0" gives the
// value 0.
TEST_F(PromptBar, PromptNextStepGivesBackThePenWidthNotTheColour) {
  struct Case {
    const char* keys;
    float colour;
    float value;
  } cases[] = {{"\r", 0, 0}, {"1\r", 5, 1}, {"7\b\r", 5, 0}, {"4/0\r", 5, 0}, {"2/2\r", 5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    host.calls.clear();
    CCC1 = 3;
    FE_S_SETDRAWWIDTH(7);
    for (const char* k = c.keys; *k; ++k) host.keys.push_back(std::string(1, *k));
    PromptNextStep();
    EXPECT_EQ(FE_S_GETDRAWWIDTH(), 7);
    EXPECT_EQ(CCC1, c.colour);
    EXPECT_FLOAT_EQ(AINP, c.value);
    EXPECT_EQ(I_S, "\r");
    EXPECT_EQ(AA_S, "");
    platform::Pt at{};
    EXPECT_EQ(TextIn(15, &at), "次のステップは１を入力。");
    EXPECT_EQ(at.x, 128);
    EXPECT_EQ(at.y, 648);
    std::vector<Box> boxes = Boxes();
    ASSERT_GE(boxes.size(), 4u);
    EXPECT_EQ(boxes.front(), (Box{{96, 639, 400, 675}, 4, 12, 2}));
    // The field is drawn with the prompt's pen width, then field and box are erased.
    EXPECT_EQ(boxes[boxes.size() - 3], (Box{{1008, 640, 1248, 670}, 15, 15, 2}));
    EXPECT_EQ(boxes[boxes.size() - 2], (Box{{1008, 639, 1168, 666}, 15, 15, 2}));
    EXPECT_EQ(boxes.back(), (Box{{96, 639, 400, 675}, 15, 15, 2}));
  }
}

// PromptForMenuNumber keeps the pen width at 6, leaves CCC1 at 5 after echoing "3", and draws its
// label in colour 0 from (816, 648). Every box it fills starts at x 1008 or beyond.
TEST_F(PromptBar, MenuPromptsChangeNoPenWidthAndLeaveTheirText) {
  FE_S_SETDRAWWIDTH(6);
  host.Type("3\r");
  PromptForMenuNumber();
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 6);
  EXPECT_FLOAT_EQ(AINP, 3);
  EXPECT_EQ(AINP_S, "3");
  EXPECT_EQ(CCC1, 5);
  platform::Pt at{};
  EXPECT_EQ(TextIn(0, &at), "番号を入力して下さい。入力");
  EXPECT_EQ(at.x, 816);
  EXPECT_EQ(at.y, 648);
  // Only the entry field is erased; the prompt stays for ClearMenuPrompt.
  for (const auto& b : Boxes()) EXPECT_GE(b.rect.x1, 1008) << b;

  host.calls.clear();
  AA_S = ToCp932(" ①導入　②意説　③終了");
  host.Type("\r");
  PromptStepMenu();
  EXPECT_EQ(FE_S_GETDRAWWIDTH(), 6);
  EXPECT_EQ(AINP_S, "");
  EXPECT_FLOAT_EQ(AINP, 0);
  EXPECT_EQ(CCC1, 0);
  auto texts = host.Of(DrawCall::kText);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].points[0].x, 16);
  EXPECT_EQ(texts[0].points[0].y, 666);
  EXPECT_EQ(texts[0].colour, 0);
  for (const auto& b : Boxes()) EXPECT_GE(b.rect.x1, 1008) << b;
}

// With the anchor at (1000, 600), ClearMenuPrompt starts at (1000 - 240, 600 - 8). Every eraser
// fills with colour 15 using width 3. X and Y end at the corner of the last one,
// ClearBesideEntryField.
TEST_F(PromptBar, ErasersFollowTheAnchor) {
  KAIX = 1000;
  KAIY = 600;
  struct Case {
    const char* name;
    void (*routine)();
    Rect rect;
  } cases[] = {
      {"ClearMenuPrompt", ClearMenuPrompt, {760, 592, 1816, 642}},
      {"ClearBottomBar", ClearBottomBar, {0, 657, 992, 720}},
      {"ClearWorkArea", ClearWorkArea, {0, 54, 1440, 900}},
      {"ClearBesideEntryField", ClearBesideEntryField, {1080, 528, 2520, 618}},
  };
  for (const auto& c : cases) {
    host.calls.clear();
    c.routine();
    EXPECT_EQ(Boxes(), (std::vector<Box>{{c.rect, 15, 15, 3}})) << c.name;
  }
  EXPECT_EQ(X, 1080);
  EXPECT_EQ(Y, 528);
}

// The queue is emptied without any key wait being recorded, and I_S is left empty. An empty queue
// must not throw KeysRanOut.
TEST_F(PromptBar, FlushKeyBufferEmptiesTheQueueWithoutWaiting) {
  host.Type("12\rab");
  FlushKeyBuffer();
  EXPECT_TRUE(host.keys.empty());
  EXPECT_EQ(I_S, "");
  EXPECT_TRUE(host.key_waits.empty());
  // With nothing queued it returns at once (a wait would end the run here).
  EXPECT_NO_THROW(FlushKeyBuffer());
}

}  // namespace

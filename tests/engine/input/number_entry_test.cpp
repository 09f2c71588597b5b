// The number-entry field: what each key script leaves in AINP$ and AINP, what the
// field shows when Enter is taken, the cursor dot, and that no entry reaches the
// error screen.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/recording_host.h"

namespace {

using namespace eng;
using namespace eng::literals;
using testing_support::DrawCall;
using testing_support::EngineFixture;
using testing_support::KeysRanOut;
using testing_support::RecordingHost;

bool IsBox(const DrawCall& c, float x1, float y1, float x2, float y2) {
  return c.kind == DrawCall::kBox && c.points[0].x == x1 && c.points[0].y == y1 &&
         c.points[1].x == x2 && c.points[1].y == y2;
}

bool IsClearingErase(const DrawCall& c) {
  return IsBox(c, 1056, 640, 1248, 670) && c.filled && c.colour == 15 && c.fill == 15;
}

// The echoed glyphs in the field when the entry ends: the texts in colour 5 drawn
// since the field was last cleared.
std::string FieldShows(const RecordingHost& host) {
  std::string shown;
  for (const auto& c : host.calls) {
    if (IsClearingErase(c)) shown.clear();
    if (c.kind == DrawCall::kText && c.colour == 5) shown += c.text;
  }
  return ToUtf8(shown);
}

void Script(RecordingHost& host, const std::string& keys) {
  for (char k : keys) host.keys.push_back(std::string(1, k));
}

struct EntryCase {
  const char* keys;
  const char* typed;
  float value;
  const char* shows;
};

class NumberEntry : public EngineFixture, public ::testing::Test {};

TEST_F(NumberEntry, KeyScripts) {
  const EntryCase cases[] = {
      {"\r", "", 0, ""},
      {"3/4\r", "3/4", 0.75f, "３÷４"},
      {"-6\r", "-6", -6, "－６"},
      {"1.5\r", "1.5", 1.5f, "１．５"},
      {"/4\r", "/4", 0, "÷４"},
      {"1/2/4\r", "1/2/4", 0.5f, "１÷２÷４"},
      {"-\r", "-", 0, "－"},
      {".\r", ".", 0, "．"},
      {"5-\r", "5-", 5, "５－"},
      {"1-2\r", "1-2", 1, "１－２"},
      {"--5\r", "--5", 0, "－－５"},
      {"1.2.3\r", "1.2.3", 1.2f, "１．２．３"},
      // A divisor that reads 0 is an invalid entry worth 0; the text stays as typed.
      {"4/\r", "4/", 0, "４÷"},
      {"4/0\r", "4/0", 0, "４÷０"},
      {"0/0\r", "0/0", 0, "０÷０"},
      {"5/\r", "5/", 0, "５÷"},
      {"/\r", "/", 0, "÷"},
      {"4/-\r", "4/-", 0, "４÷－"},
      {"4/.\r", "4/.", 0, "４÷．"},
      {"4/-0\r", "4/-0", 0, "４÷－０"},
      {"-8/.5\r", "-8/.5", -16, "－８÷．５"},
      {"123456789\r", "123456789", 123456789.0f, "１２３４５６７８９"},
      {"999999999\r", "999999999", 999999999.0f, "９９９９９９９９９"},
      // The tenth character fills the field; the next key clears it and is dropped,
      // so the Enter after that is taken by the empty field.
      {"1234567890\r\r", "", 0, ""},
      {"12345678901\r", "", 0, ""},
      {"1234567890\r42\r", "42", 42, "４２"},
      {"..........\r7\r", "7", 7, "７"},
      {"12\b3\r", "3", 3, "３"},
      {"12\x0c" "45\r", "45", 45, "４５"},
      {"\b\r", "", 0, ""},
      {"1a2b+*^ xZ\x1b" "3\r", "123", 123, "１２３"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "keys " << ::testing::PrintToString(std::string(c.keys)));
    host.calls.clear();
    host.keys.clear();
    Script(host, c.keys);
    ASSERT_NO_THROW(PromptForMenuNumber());
    EXPECT_EQ(AINP_S, c.typed);
    EXPECT_FLOAT_EQ(AINP, c.value);
    EXPECT_EQ(I_S, "\r");
    EXPECT_EQ(FieldShows(host), c.shows);
    EXPECT_TRUE(host.keys.empty());
  }
}

TEST_F(NumberEntry, EchoMovesByCellsAndThePointTakesNoWidth) {
  Script(host, "1.5-\r");
  ReadNumberEntry();
  std::vector<float> xs;
  for (const auto& c : host.Of(DrawCall::kText))
    if (c.colour == 5) xs.push_back(c.points[0].x);
  EXPECT_EQ(xs, (std::vector<float>{1056, 1068, 1072, 1088}));
  EXPECT_EQ(XX, 1104);
  EXPECT_EQ(YY, 648);
  EXPECT_EQ(X, 1088);  // where the last key was echoed
  EXPECT_EQ(Y, 648);
  EXPECT_EQ(AA_S, "");
}

TEST_F(NumberEntry, LabelThenFieldAndNothingLeftAfterEnter) {
  KAIX = 900;
  KAIY = 500;
  Script(host, "7\r");
  ReadNumberEntry();
  auto texts = host.Of(DrawCall::kText);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].points[0].x, 852);  // the label 48 left of the anchor
  EXPECT_EQ(texts[0].points[0].y, 500);
  EXPECT_EQ(texts[0].colour, 0);
  // The last thing drawn is the closing erase over label, text and cursor.
  const DrawCall& last = host.calls.back();
  EXPECT_TRUE(IsBox(last, 852, 492, 1092, 522)) << last.points[0].x << "," << last.points[0].y;
  EXPECT_TRUE(last.filled);
  EXPECT_EQ(last.colour, 15);
  EXPECT_EQ(last.fill, 15);
  // With no key echoed, X is left where the label ended.
  host.calls.clear();
  Script(host, "\r");
  ReadNumberEntry();
  EXPECT_EQ(X, 884);
}

TEST_F(NumberEntry, CursorDotFollowsTheEcho) {
  Script(host, "12\r");
  ReadNumberEntry();
  std::vector<std::pair<float, int>> dots;
  for (const auto& c : host.Of(DrawCall::kCircle)) {
    EXPECT_EQ(c.radius, 4);
    EXPECT_TRUE(c.filled);
    EXPECT_EQ(c.fill, c.colour);
    EXPECT_EQ(c.points[0].y, 656);
    dots.push_back({c.points[0].x, c.colour});
  }
  // Shown at the anchor, hidden for each echo and shown again one cell on, hidden at Enter.
  std::vector<std::pair<float, int>> expected = {
      {1064, 5}, {1064, 15}, {1080, 5}, {1080, 15}, {1096, 5}, {1096, 15}};
  EXPECT_EQ(dots, expected);
}

TEST_F(NumberEntry, TextColourIsFiveOnceAKeyWasEchoedEvenIfCleared) {
  Script(host, "\r");
  ReadNumberEntry();
  EXPECT_EQ(CCC1, 0);
  Script(host, "3\b\r");
  ReadNumberEntry();
  EXPECT_EQ(CCC1, 5);
  EXPECT_EQ(AINP_S, "");
}

// A host whose waits run out without a key a given number of times before the
// next key comes, and which records the number reads.
class PatientHost : public RecordingHost {
 public:
  std::deque<std::string> later;  // one key per wait, after `idle` empty waits
  int idle = 0;
  std::vector<int> timeouts;
  std::vector<std::pair<std::string, float>> reads;

  void WaitForInput(int timeout_ms) override {
    timeouts.push_back(timeout_ms);
    if (idle > 0) {
      --idle;
      return;
    }
    if (later.empty()) throw KeysRanOut{};
    keys.push_back(later.front());
    later.pop_front();
  }
  void OnNumberRead(const std::string& typed, float value) override {
    reads.push_back({typed, value});
  }
};

class NumberEntryWaits : public ::testing::Test {
 protected:
  NumberEntryWaits() {
    platform::SetHost(&host);
    platform::SetRecorder(&host);
  }
  EngineFixture fixture;  // installs its own host first; ours replaces it
  PatientHost host;
};

TEST_F(NumberEntryWaits, DotBlinksWithTheWaitsTimeout) {
  host.idle = 4;
  host.later = {"\r"};
  ReadNumberEntry();
  // Every wait of the field has a short timeout, so the dot can blink.
  ASSERT_FALSE(host.timeouts.empty());
  for (int t : host.timeouts) {
    EXPECT_GT(t, 0);
    EXPECT_LE(t, 500);
  }
  std::vector<int> colours;
  for (const auto& c : host.Of(DrawCall::kCircle)) colours.push_back(c.colour);
  // Shown at the first poll; each later wait that ran out with no key turns it
  // over (three of the four); hidden at Enter.
  EXPECT_EQ(colours, (std::vector<int>{5, 15, 5, 15, 5, 15}));
  EXPECT_EQ(host.key_waits, (std::vector<std::string>{"ReadNumberEntry"}));
}

TEST_F(NumberEntryWaits, OneTraceOfTheWaitAndOneOfTheReadPerEntry) {
  Script(host, "12");  // typed ahead
  host.later = {"\r"};
  PromptForMenuNumber();
  EXPECT_EQ(host.key_waits, (std::vector<std::string>{"ReadNumberEntry"}));
  ASSERT_EQ(host.reads.size(), 1u);
  EXPECT_EQ(host.reads[0].first, "12");
  EXPECT_EQ(host.reads[0].second, 12);
}

TEST(ParseNumberEntry, TypedValuesRoundByTheOneRule) {
  // What a menu does with a typed value: the one rounding rule, always in range.
  struct Case {
    const char* typed;
    std::int64_t whole;
  } cases[] = {{"-3", -3}, {"0.4", 0}, {"2.5", 3}, {"-2.5", -3}, {"999999999", 1000000000},
               {"1/3", 0},  {"7/2", 4}, {"4/0", 0}};
  EngineFixture fixture;
  for (const auto& c : cases) {
    AINP_S = c.typed;
    ParseNumberEntry();
    EXPECT_EQ(Whole(AINP), c.whole) << c.typed;
  }
}

}  // namespace

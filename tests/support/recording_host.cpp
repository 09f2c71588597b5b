/*
 * Implements the recording test host. Each drawing override fills one DrawCall with the fields its
 * kind uses and appends it to calls, leaving the other fields at their defaults. Keys are served
 * from the scripted keys queue. TakeKey and WaitForInput share waits_without_key to end a run that
 * stops taking keys. EngineFixture installs the host as both host and recorder and then sets up
 * engine state.
 */
#include "tests/support/recording_host.h"

namespace testing_support {

void RecordingHost::DrawLine(platform::Pt a, platform::Pt b, int colour, int width) {
  DrawCall c;
  c.kind = DrawCall::kLine;
  c.points = {a, b};
  c.colour = colour;
  c.width = width;
  calls.push_back(c);
}

void RecordingHost::DrawBox(platform::Pt a, platform::Pt b, int colour, int width, bool filled,
                            int fill) {
  DrawCall c;
  c.kind = DrawCall::kBox;
  c.points = {a, b};
  c.colour = colour;
  c.width = width;
  c.filled = filled;
  c.fill = fill;
  calls.push_back(c);
}

void RecordingHost::DrawCircle(platform::Pt centre, float r, int colour, int width, float start,
                               float end, bool filled, int fill) {
  DrawCall c;
  c.kind = DrawCall::kCircle;
  c.points = {centre};
  c.colour = colour;
  c.width = width;
  c.radius = r;
  c.start = start;
  c.end = end;
  c.filled = filled;
  c.fill = fill;
  calls.push_back(c);
}

void RecordingHost::DrawPolygon(const std::vector<platform::Pt>& pts, int colour, int width,
                                bool filled, int fill) {
  DrawCall c;
  c.kind = DrawCall::kPolygon;
  c.points = pts;
  c.colour = colour;
  c.width = width;
  c.filled = filled;
  c.fill = fill;
  calls.push_back(c);
}

void RecordingHost::Clear() { DrawCall c;
  c.kind = DrawCall::kClear;
  calls.push_back(c); }

void RecordingHost::DrawText(platform::Pt at, int mag_x, int mag_y, int colour,
                             const platform::Font& font, const std::string& text) {
  DrawCall c;
  c.kind = DrawCall::kText;
  c.points = {at};
  c.mag_x = mag_x;
  c.mag_y = mag_y;
  c.colour = colour;
  c.font = font;
  c.text = text;
  calls.push_back(c);
}

// Taking a key, or finding none, resets the stall counter; with the queue empty it returns an
// empty string.
std::string RecordingHost::TakeKey() {
  waits_without_key = 0;
  if (keys.empty()) return "";
  std::string k = keys.front();
  keys.pop_front();
  return k;
}

// Throwing KeysRanOut leaves the engine's wait so the test can end the run; the counter counts the
// waits since the last TakeKey, so the 1001st such wait throws even while keys are still queued.
void RecordingHost::WaitForInput(int) {
  // No key left, or keys queued that nobody reads (the error screen): the run is over.
  if (keys.empty() || ++waits_without_key > 1000) throw KeysRanOut{};
}

void RecordingHost::OnText(const char* routine, float x, float y, int colour,
                           const std::string& text) {
  texts.push_back({routine, x, y, colour, text});
}

void RecordingHost::Type(const std::string& utf8) {
  // One key is queued per byte of the code page 932 text, so a double-byte character becomes two
  // keys.
  for (char ch : eng::ToCp932(utf8)) keys.push_back(std::string(1, ch));
}

std::vector<DrawCall> RecordingHost::Of(DrawCall::Kind kind) const {
  std::vector<DrawCall> out;
  for (const auto& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

// The host and recorder are set before the run is started, and the shared arrays are created last,
// after the font, pen width and shared values.
EngineFixture::EngineFixture() {
  platform::SetHost(&host);
  platform::SetRecorder(&host);
  eng::StartRun();
  eng::FE_S_SETFONTNAME(eng::ToCp932("ｺﾞｼｯｸ"));
  eng::FE_S_SETFONTSIZE(16);
  eng::FE_S_SETDRAWWIDTH(3);
  eng::CCC1 = 4;
  eng::KAIX = 1056;
  eng::KAIY = 648;
  eng::SAIGO = 23;
  eng::CreateSharedArrays();
}

// Both pointers are cleared so the engine keeps none to the host that is destroyed with the
// fixture.
EngineFixture::~EngineFixture() {
  platform::SetRecorder(nullptr);
  platform::SetHost(nullptr);
}

}  // namespace testing_support

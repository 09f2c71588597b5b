#pragma once
// A host that draws nothing and records every call, for tests that check what a
// routine drew (places, colours, widths, texts) rather than pixels. Keys come from
// a script; a wait with no key left throws KeysRanOut.
#include <deque>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/host.h"
#include "platform/recorder.h"

namespace testing_support {

struct KeysRanOut {};

struct DrawCall {
  enum Kind { kLine, kBox, kCircle, kPolygon, kClear, kText } kind = kLine;
  std::vector<platform::Pt> points;  // line: 2; box: 2 corners; circle: centre; polygon: all
  int colour = 0;
  int width = 0;
  bool filled = false;
  int fill = 0;
  float radius = 0, start = 0, end = 0;  // circles
  int mag_x = 1, mag_y = 1;              // texts
  platform::Font font;
  std::string text;  // code page 932
};

struct TextEvent {
  std::string routine;
  float x, y;
  int colour;
  std::string text;  // code page 932
};

// Both the host and the recorder of the run: the texts and key waits the engine
// reports come here as well as the drawing.
class RecordingHost : public platform::Host, public platform::Recorder {
 public:
  std::vector<DrawCall> calls;
  std::vector<TextEvent> texts;
  std::vector<std::string> key_waits;
  std::deque<std::string> keys;
  std::string time = "00:00:00";
  int waits_without_key = 0;  // a wait that keeps finding keys it never takes is a stall

  void DrawLine(platform::Pt a, platform::Pt b, int colour, int width) override;
  void DrawBox(platform::Pt a, platform::Pt b, int colour, int width, bool filled, int fill) override;
  void DrawCircle(platform::Pt c, float r, int colour, int width, float start, float end, bool filled,
                  int fill) override;
  void DrawPolygon(const std::vector<platform::Pt>& pts, int colour, int width, bool filled,
                   int fill) override;
  void Clear() override;
  void DrawText(platform::Pt at, int mag_x, int mag_y, int colour, const platform::Font& font,
                const std::string& text) override;
  void PumpEvents() override {}
  std::string TakeKey() override;
  void WaitForInput(int timeout_ms) override;
  std::string TimeOfDay() override { return time; }
  void OnText(const char* routine, float x, float y, int colour, const std::string& text) override;
  void OnKeyWait(const char* routine) override { key_waits.push_back(routine); }

  // Queues the characters of a UTF-8 string as keys (each byte of a code page 932
  // conversion one key).
  void Type(const std::string& utf8);
  // Only the calls of one kind.
  std::vector<DrawCall> Of(DrawCall::Kind kind) const;
};

// Installs a recording host (and recorder), resets the shared state and the runtime, and creates the
// shared arrays, as start-up leaves them (Gothic 16, pen width 3, colour 4, anchor
// (1056, 648)). Uninstalls on destruction.
class EngineFixture {
 public:
  EngineFixture();
  ~EngineFixture();
  RecordingHost host;
};

}  // namespace testing_support

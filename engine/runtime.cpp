// The runtime's operations over the current host: argument checks, the font and pen
// in force, the random generator, and the forwarding of drawing, keys and records.
#include "engine/runtime.h"

#include <cmath>
#include <random>

#include "engine/shared.h"
#include "platform/host.h"
#include "platform/recorder.h"

namespace eng {

namespace {

struct RuntimeState {
  platform::Font font;
  int pen_width = 1;
  // The generator: a 64-bit Mersenne Twister seeded through a mixing step, so
  // every seed from 0 to 141 (0 included) starts a well-spread sequence.
  std::mt19937_64 random{0x9E3779B97F4A7C15ull};
  std::vector<Num> script;
  std::size_t script_next = 0;
  bool measuring = false;
};

RuntimeState& State() {
  static RuntimeState state;
  return state;
}

int Colour(Num c, Where where) {
  std::int64_t k = Whole(c, where);
  if (k < 0 || k > 15) RaiseError(ErrorCode::kIllegalCall, where);
  return static_cast<int>(k);
}

platform::Pt ToPt(Num x, Num y) { return {x, y}; }

// The host that drawing goes to: none while measuring.
platform::Host* Canvas() { return State().measuring ? nullptr : &platform::CurrentHost(); }

std::uint64_t MixSeed(std::uint64_t z) {
  // splitmix64's finaliser
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void S_PsLINE(Num x1, Num y1, Num step, Num x2, Num y2, Num colour, Num shape, Num fill,
              Where where) {
  Checked(x1, where);
  Checked(y1, where);
  Checked(x2, where);
  Checked(y2, where);
  if (Whole(step, where) == 1) {
    x2 = x1 + x2;
    y2 = y1 + y2;
  }
  int c = Colour(colour, where);
  platform::Host* host = Canvas();
  switch (Whole(shape, where)) {
    case 0:
      if (host) host->DrawLine(ToPt(x1, y1), ToPt(x2, y2), c, State().pen_width);
      break;
    case 1:
      if (host) host->DrawBox(ToPt(x1, y1), ToPt(x2, y2), c, State().pen_width, false, c);
      break;
    case 2: {
      int f = fill < 0 ? c : Colour(fill, where);
      if (host) host->DrawBox(ToPt(x1, y1), ToPt(x2, y2), c, State().pen_width, true, f);
      break;
    }
    default:
      RaiseError(ErrorCode::kIllegalCall, where);
  }
}

void S_PsCIRCLE(Num x, Num y, Num radius, Num colour, Num start, Num end, Num fill, Num fill_colour,
                Where where) {
  Checked(x, where);
  Checked(y, where);
  Checked(radius, where);
  int c = Colour(colour, where);
  bool filled = Whole(fill, where) == 1;
  int f = filled ? Colour(fill_colour, where) : c;
  if (platform::Host* host = Canvas())
    host->DrawCircle(ToPt(x, y), std::fabs(radius), c, State().pen_width, start, end, filled, f);
}

void S_PsCONNECT(Num kind, const std::vector<Point>& points, Num colour, Num fill, Where where) {
  std::vector<platform::Pt> pts;
  pts.reserve(points.size());
  for (const Point& p : points) pts.push_back(ToPt(Checked(p.x, where), Checked(p.y, where)));
  int c = Colour(colour, where);
  std::int64_t k = Whole(kind, where);
  platform::Host* host = Canvas();
  if (k == 13) {
    if (host) host->DrawPolygon(pts, c, State().pen_width, false, c);
  } else if (k == 15) {
    int f = Colour(fill, where);
    if (host) host->DrawPolygon(pts, c, State().pen_width, true, f);
  } else {
    RaiseError(ErrorCode::kIllegalCall, where);
  }
}

void S_PsCLS() { platform::CurrentHost().Clear(); }

void S_PsSYMBOL40(Num x, Num y, Num mag_x, Num mag_y, Num colour, const Str& text, Where where) {
  Checked(x, where);
  Checked(y, where);
  std::int64_t mx = Whole(mag_x, where);
  std::int64_t my = Whole(mag_y, where);
  if (mx < 1 || mx > 12 || my < 1 || my > 12) RaiseError(ErrorCode::kIllegalCall, where);
  int c = Colour(colour, where);
  if (platform::Host* host = Canvas())
    host->DrawText(ToPt(x, y), static_cast<int>(mx), static_cast<int>(my), c, State().font, text);
}

Str S_PfINKEY24() { return platform::CurrentHost().TakeKey(); }

Str S_PfTIME24() { return platform::CurrentHost().TimeOfDay(); }

void S_PaRandomize(Num seed, Where where) {
  State().random.seed(MixSeed(static_cast<std::uint64_t>(Whole(seed, where))));
}

Num S_PaRnd() {
  RuntimeState& s = State();
  if (s.script_next < s.script.size()) return s.script[s.script_next++];
  // 16 random bits, a multiple of 2^-16 below 1. Not 24: the lessons draw with
  // INT(RND*n+k) in single precision, and with the largest 24-bit value, 1 - 2^-24,
  // RND*2+1 already rounds to 3. With 16 bits RND*n+k is exact for whole n and k
  // whose sizes add up to less than 256, so the draw stays below n+k; the lessons'
  // ranges are far smaller, and 65536 steps leave no bias worth the name in them.
  return static_cast<Num>(s.random() >> 48) * (1.0f / 65536.0f);
}

void S_PbCheckAll() { platform::CurrentHost().PumpEvents(); }

void S_PsEND() { throw ProgramEnd{0}; }

void FE_S_SETMAPMODE(Num /*mode*/) {}  // logical units are the only mapping

void FE_S_MAXIMIZEWINDOW() { platform::CurrentHost().Maximize(); }

void FE_S_SETFONTNAME(const Str& face) {
  using namespace literals;
  if (face == "Times New Roman") {
    State().font.face = platform::Face::kTimes;
  } else if (face == "MT Extra") {
    State().font.face = platform::Face::kMtExtra;
  } else {
    State().font.face = platform::Face::kGothic;  // "ｺﾞｼｯｸ", "ゴシック" and anything else
  }
}

void FE_S_SETFONTSIZE(Num size, Where where) { State().font.size = Checked(size, where); }
void FE_S_SETFONTBOLD(Num flag) { State().font.bold = flag != 0; }
void FE_S_SETFONTITALIC(Num flag) { State().font.italic = flag != 0; }

void FE_S_SETDRAWWIDTH(Num width, Where where) {
  std::int64_t w = Whole(width, where);
  if (w < 0 || w > 100) RaiseError(ErrorCode::kIllegalCall, where);
  State().pen_width = static_cast<int>(w);
}

Num FE_S_GETDRAWWIDTH() { return static_cast<Num>(State().pen_width); }

void WaitForInput(int timeout_ms) { platform::CurrentHost().WaitForInput(timeout_ms); }

void WaitForClose() {
  platform::CurrentHost().WaitForClose();
  throw ProgramEnd{0};  // a host's wait for the close ends only by throwing
}

const platform::Font& CurrentFont() { return State().font; }

void ScriptRandom(std::vector<Num> values) {
  State().script = std::move(values);
  State().script_next = 0;
}

void ResetRuntime() { State() = RuntimeState{}; }

void StartRun(std::vector<Num> random_script) {
  ResetRuntime();
  ResetSharedState();
  ScriptRandom(std::move(random_script));
}

bool SetMeasuring(bool on) {
  bool was = State().measuring;
  State().measuring = on;
  return was;
}

void TraceText(const char* routine, Num x, Num y, Num colour, const Str& text) {
  platform::Recorder* recorder = platform::CurrentRecorder();
  int c = static_cast<int>(Whole(colour));
  if (recorder != nullptr && !State().measuring) recorder->OnText(routine, x, y, c, text);
}
void TraceKeyWait(const char* routine) {
  if (platform::Recorder* recorder = platform::CurrentRecorder()) recorder->OnKeyWait(routine);
}
void TraceNumberRead(const Str& typed, Num value) {
  if (platform::Recorder* recorder = platform::CurrentRecorder()) recorder->OnNumberRead(typed, value);
}
void TraceErrorScreen(int line, int code) {
  if (platform::Recorder* recorder = platform::CurrentRecorder()) recorder->OnErrorScreen(line, code);
}

}  // namespace eng

#pragma once
// One case of the formula-drawer fuzz test, shared by the libFuzzer target and the
// ordinary test run: the first byte sets the switches a text may meet (tall
// brackets, small mode, pending raises, an open root), the rest is the text. The
// text is drawn, then measured with the same switches, and the drawer's promises
// are checked: it ends, leaves the pen where it says, restores what it says, and
// the measuring draws nothing in view and gives the width the drawing took.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/host.h"

namespace fuzz_support {

// A host that draws nothing and notes how many points reached it and the leftmost
// x of what it drew.
class CheckingHost : public platform::Host {
 public:
  float min_x = 1e30f;
  int points = 0;
  bool non_finite = false;

  void Note(platform::Pt p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) non_finite = true;
    if (p.x < min_x) min_x = p.x;
    ++points;
  }
  void DrawLine(platform::Pt a, platform::Pt b, int, int) override {
    Note(a);
    Note(b);
  }
  void DrawBox(platform::Pt a, platform::Pt b, int, int, bool, int) override {
    Note(a);
    Note(b);
  }
  void DrawCircle(platform::Pt c, float, int, int, float, float, bool, int) override { Note(c); }
  void DrawPolygon(const std::vector<platform::Pt>& pts, int, int, bool, int) override {
    for (const platform::Pt& p : pts) Note(p);
  }
  void Clear() override {}
  void DrawText(platform::Pt at, int, int, int, const platform::Font&, const std::string&) override {
    Note(at);
  }
  void PumpEvents() override {}
  std::string TakeKey() override { return ""; }
  void WaitForInput(int) override {}
  std::string TimeOfDay() override { return "00:00:00"; }
};

struct Switches {
  eng::Num kakko, bun, jyou, jyouk, hroot, txm;
  void Set() const {
    eng::KAKKO = kakko;
    eng::BUN = bun;
    eng::JYOU = jyou;
    eng::JYOUK = jyouk;
    eng::HROOT = hroot;
    eng::TXM = txm;
  }
};

// Runs one case; gives "" when every promise held, else what broke.
inline std::string RunMathTextCase(const std::uint8_t* data, std::size_t size) {
  using namespace eng;
  if (size == 0 || size > 8192) return "";  // longer texts only repeat what shorter ones do
  const std::uint8_t flags = data[0];
  static const Num kRoots[] = {0, 1, 11, 22};
  const Switches switches{Num(flags & 1), Num((flags >> 1) & 1), Num((flags >> 2) & 1),
                          Num((flags >> 3) & 1), kRoots[(flags >> 4) & 3], 60};
  const Str text(reinterpret_cast<const char*>(data + 1), size - 1);

  CheckingHost host;
  platform::Host* before = nullptr;
  platform::SetHost(&host);
  ResetRuntime();
  ResetSharedState();
  FE_S_SETFONTNAME(ToCp932("ゴシック"));
  FE_S_SETFONTSIZE(16);
  FE_S_SETDRAWWIDTH(2);
  CCC1 = 4;
  std::string failure;
  try {
    switches.Set();
    X = 100;
    Y = 200;
    AA_S = text;
    DrawMathText();
    const Num advance = X - 100;
    if (!std::isfinite(X) || advance < 0) failure = "pen went back or is not finite";
    if (Y != 200) failure = "Y moved";
    if (!AA_S.empty()) failure = "AA$ not consumed";
    if (FE_S_GETDRAWWIDTH() != 2) failure = "pen width not restored by the drawing";
    if (BUN != switches.bun && text.find(markup::kFraction) == Str::npos) failure = "BUN changed";
    // Nothing lies left of the pen or of a root bar already open, but for the few
    // units a glyph cell may stand out to the left: no bar starts where a part was
    // measured.
    if (host.min_x < std::min(switches.txm, Num(100)) - 8) failure = "drew left of the text";

    switches.Set();
    host.points = 0;
    X = 7;
    Y = 9;
    A_S = text;
    MeasureMathText();
    if (X != 7 || Y != 9) failure = "measuring moved the pen";
    if (A_S != text) failure = "measuring lost A$";
    if (LLT != advance) failure = "measured width differs from the drawn advance";
    if (host.points != 0) failure = "measuring drew";
    if (FE_S_GETDRAWWIDTH() != 2) failure = "pen width not restored by the measuring";
    if (host.non_finite) failure = "a drawing call at a position that is not finite";
  } catch (const RuntimeError& e) {
    failure = "run-time error " + std::to_string(e.code) + " at line " + std::to_string(e.line);
  }
  platform::SetHost(before);
  return failure;
}

}  // namespace fuzz_support

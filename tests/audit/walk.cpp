#include "tests/audit/walk.h"

#include <exception>
#include <map>
#include <stdexcept>

#include "engine/basic.h"
#include "engine/runtime.h"
#include "lessons/applications/corrimel.h"
#include "lessons/first-half/halvane.h"
#include "lessons/second-half/tessaro.h"
#include "platform/headless/headless_host.h"
#include "platform/recorder.h"
#include "platform/run.h"

namespace audit {

namespace {

struct ProgramInfo {
  platform::Program start;
  int end_item;
};

const std::map<std::string, ProgramInfo>& Programs() {
  static const std::map<std::string, ProgramInfo> programs = {
      {"halvane", {halvane::Program, 7}},
      {"tessaro", {tessaro::Program, 6}},
      {"corrimel", {corrimel::Program, 8}},
  };
  return programs;
}

// A walk this long has lost its way (the longest topic shows some 400 screens).
constexpr int kMaxKeyWaits = 3000;
// Each drill: two new problems at its next-step prompt, then on.
constexpr int kDrawsPerDrill = 3;
// Each key-stepped animation: this many moves (more than one cycle of its positions),
// then on.
constexpr int kAnimationMoves = 9;

const std::string kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};

// The last item of a step menu: the circled number before "終了".
int LastItem(const std::string& menu_line) {
  const std::size_t end = menu_line.find("終了");
  if (end == std::string::npos) return 0;
  for (int i = 0; i < 20; ++i) {
    const std::string& c = kCircled[i];
    if (end >= c.size() && menu_line.compare(end - c.size(), c.size(), c) == 0) return i + 1;
  }
  return 0;
}

// The keys as lesson-replay's --keys reads them, runs of spaces counted.
std::string ShowKeys(const std::string& keys) {
  std::string out;
  for (std::size_t i = 0; i < keys.size();) {
    if (keys[i] == ' ') {
      std::size_t j = i;
      while (j < keys.size() && keys[j] == ' ') ++j;
      out += j - i == 1 ? std::string(" ") : "{" + std::to_string(j - i) + " spaces}";
      i = j;
    } else {
      out += keys[i] == '\r' ? std::string("\\r") : std::string(1, keys[i]);
      ++i;
    }
  }
  return out;
}

// The host of the walk and the recorder of its run: the texts and key waits the
// program reports steer the walk.
class WalkingHost : public platform::HeadlessHost, public platform::Recorder {
 public:
  WalkingHost(const Walk& walk, int end_item)
      : HeadlessHost(kWalkClock), walk_(walk), end_item_(end_item), audit_(canvas()) {
    canvas().SetObserver(&audit_);
  }
  ~WalkingHost() override { canvas().SetObserver(nullptr); }

  ScreenAudit& audit() { return audit_; }
  const std::vector<std::string>& places() const { return places_; }
  const std::string& fault() const { return fault_; }

  void OnText(const char* routine, float x, float y, int colour, const std::string& cp932) override {
    audit_.BeginText(routine, x, y, colour, cp932);
    const std::string text = eng::ToUtf8(cp932);
    if (text == "番号を入力して下さい。") {
      prompt_ = Prompt::kMainMenu;
    } else if (text == "次のステップは１を入力。") {
      prompt_ = Prompt::kNextStep;
    } else if (text == "1で次へ。他のキーで動く") {
      prompt_ = Prompt::kAnimation;
    } else if (std::string(routine) == "DrawPlainText" && x == 16 && y == 666 && LastItem(text) > 0) {
      prompt_ = Prompt::kStepMenu;
      menu_line_ = text;
    }
  }

  void OnKeyWait(const char* routine) override {
    if (++key_waits_ > kMaxKeyWaits) {
      fault_ = "more than " + std::to_string(kMaxKeyWaits) + " key waits";
      throw eng::ProgramEnd{platform::kStatusKeysRanOut};
    }
    const bool on_main_menu = place_ == "main menu";
    audit_.SetMeasuring(walk_.main_menu || !on_main_menu);
    audit_.Screen(place_, place_ + " #" + std::to_string(++waits_in_place_), ShowKeys(keys_));
    if (std::string(routine) != "ReadNumberEntry") {
      const bool animating = prompt_ == Prompt::kAnimation;
      if (animating && ++moves_ > kAnimationMoves) {
        moves_ = 0;
        Press("1");
      } else {
        Press(" ");
      }
      if (animating) prompt_ = Prompt::kNone;
      return;
    }
    switch (prompt_) {
      case Prompt::kMainMenu: {
        const bool open = main_menu_entries_++ == 0;
        Press(std::to_string(open ? walk_.topic : end_item_) + "\r");
        if (open) Enter("topic " + std::to_string(walk_.topic) + " goal");
        break;
      }
      case Prompt::kStepMenu: {
        int& next = next_item_[menu_line_];
        if (next == 0) next = 1;
        const int last = LastItem(menu_line_);
        Press(std::to_string(next) + "\r");
        if (next >= last) {
          next = 0;
          Enter("main menu");
        } else {
          Enter("topic " + std::to_string(walk_.topic) + " " + kCircled[next - 1]);
          ++next;
        }
        draws_ = 0;
        break;
      }
      case Prompt::kNextStep:
        Press(++draws_ % kDrawsPerDrill == 0 ? "1\r" : "2\r");
        break;
      case Prompt::kNone:
      case Prompt::kAnimation:
        fault_ = "a number entry without a prompt the walk knows, at " + place_;
        throw eng::ProgramEnd{platform::kStatusKeysRanOut};
    }
    prompt_ = Prompt::kNone;
  }

 private:
  enum class Prompt { kNone, kMainMenu, kStepMenu, kNextStep, kAnimation };

  void Press(const std::string& keys) {
    for (char c : keys) PushKey(std::string(1, c));
    keys_ += keys;
  }
  void Enter(const std::string& place) {
    place_ = place;
    waits_in_place_ = 0;
    places_.push_back(place);
  }

  Walk walk_;
  int end_item_;
  ScreenAudit audit_;
  Prompt prompt_ = Prompt::kNone;
  std::string menu_line_;
  std::map<std::string, int> next_item_;
  int main_menu_entries_ = 0;
  int draws_ = 0;
  int moves_ = 0;
  std::string place_ = "main menu";
  int waits_in_place_ = 0;
  std::string keys_;
  std::vector<std::string> places_;
  std::string fault_;
  int key_waits_ = 0;
};

}  // namespace

WalkResult RunWalk(const Walk& walk) {
  const auto program = Programs().find(walk.program);
  if (program == Programs().end()) throw std::invalid_argument("no program " + walk.program);
  auto host = std::make_unique<WalkingHost>(walk, program->second.end_item);
  WalkResult result;
  platform::SetHost(host.get());
  platform::SetRecorder(host.get());
  eng::StartRun();
  try {
    program->second.start();
  } catch (const eng::ProgramEnd& end) {
    result.status = end.status;
  } catch (const eng::RuntimeError& error) {
    result.status = platform::kStatusInternalFault;
    result.fault = "run-time error " + std::to_string(error.code) + " at line " + std::to_string(error.line);
  } catch (const std::exception& e) {
    result.status = platform::kStatusInternalFault;
    result.fault = e.what();
  }
  platform::SetRecorder(nullptr);
  platform::SetHost(nullptr);
  if (host->on_error_screen()) result.fault = "the error screen came up";
  if (!host->fault().empty()) result.fault = host->fault();
  result.screens = host->audit().screens();
  result.texts = host->audit().texts();
  result.places = host->places();
  result.findings = host->audit().findings();
  result.pairings = host->audit().pairings();
  return result;
}

}  // namespace audit

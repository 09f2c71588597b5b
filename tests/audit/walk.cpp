#include "tests/audit/walk.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <string_view>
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
// A key-stepped animation is moved on until a picture comes back (its cycle is then
// known), and stopped there; a run that shows no repeat is stopped after this many moves.
constexpr int kMaxAnimationMoves = 24;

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
  const std::map<std::string, WalkResult::Animation>& animations() const { return animations_; }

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
    const bool animating = prompt_ == Prompt::kAnimation;
    if (after_animation_ && !animating) NoteFirstScreenAfterAnimation();
    const bool on_main_menu = place_ == "main menu";
    audit_.SetMeasuring((walk_.main_menu || !on_main_menu) && !repeat_of_seen_);
    const std::string stop = stop_at_ >= 0 ? " stopped after " + std::to_string(stop_at_) + " moves" : "";
    audit_.Screen(place_, place_ + stop + " #" + std::to_string(++waits_in_place_), ShowKeys(keys_));
    if (std::string(routine) != "ReadNumberEntry") {
      if (animating) {
        Press(MoveOrStop() ? "1" : " ");
        prompt_ = Prompt::kNone;
      } else {
        Press(" ");
      }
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
        stop_at_ = -1;
        if (!stops_left_.empty()) {
          // The step of an animation again, to stop it at its next place.
          stop_at_ = stops_left_.front();
          stops_left_.pop_front();
          Press(std::to_string(animation_item_) + "\r");
          Enter("topic " + std::to_string(walk_.topic) + " " + kCircled[animation_item_ - 1]);
        } else {
          Press(std::to_string(next) + "\r");
          if (next >= last) {
            next = 0;
            Enter("main menu");
          } else {
            Enter("topic " + std::to_string(walk_.topic) + " " + kCircled[next - 1]);
            item_ = next;
            ++next;
          }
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
    frames_.clear();
    after_animation_ = false;
    repeat_of_seen_ = false;
  }

  // The screen as drawn, to tell the pictures of an animation apart.
  std::size_t ScreenHash() {
    std::size_t h = 0;
    for (int y = 0; y < platform::kCanvasHeight; ++y) {
      const auto* row = reinterpret_cast<const char*>(canvas().Row(y));
      h = h * 1000003u ^ std::hash<std::string_view>{}(std::string_view(row, platform::kCanvasWidth));
    }
    return h;
  }

  // At a picture of a key-stepped animation: whether to stop it ("1") or move it on.
  // The first time through a step, the animation is moved on until a picture comes
  // back, and stopped there: every picture before it is a place it can stop at, and
  // the step is walked again for each of the others, stopped after that many moves.
  // What the step draws afterwards may depend on where it stopped.
  bool MoveOrStop() {
    const std::size_t h = ScreenHash();
    const int moves = static_cast<int>(frames_.size());
    bool stop = false;
    if (stop_at_ >= 0) {
      stop = moves >= stop_at_;
      if (stop) animations_[place_].stopped_at.insert(moves);
    } else {
      const auto seen = std::find(frames_.begin(), frames_.end(), h);
      stop = seen != frames_.end() || moves >= kMaxAnimationMoves;
      if (stop) {
        animation_item_ = item_;
        const int repeated = seen != frames_.end() ? static_cast<int>(seen - frames_.begin()) : -1;
        stops_left_.clear();
        for (int k = 0; k < moves; ++k)
          if (k != repeated) stops_left_.push_back(k);
        after_screens_.clear();
        WalkResult::Animation& animation = animations_[place_];
        animation.places = moves;
        animation.stopped_at.insert(repeated >= 0 ? repeated : moves);
      }
    }
    frames_.push_back(h);
    after_animation_ = stop;
    return stop;
  }

  // The first screen after an animation was stopped. When it is one a stop at another
  // place already showed, the step goes on from where it stopped as it did then (the
  // animation set its picture back): the rest of this walk of it is not measured again,
  // and its other places are left.
  void NoteFirstScreenAfterAnimation() {
    after_animation_ = false;
    if (!after_screens_.insert(ScreenHash()).second) {
      repeat_of_seen_ = true;
      stops_left_.clear();
    }
  }

  Walk walk_;
  int end_item_;
  ScreenAudit audit_;
  Prompt prompt_ = Prompt::kNone;
  std::string menu_line_;
  std::map<std::string, int> next_item_;
  int main_menu_entries_ = 0;
  int draws_ = 0;
  int item_ = 0;  // the step menu's item being walked
  // Key-stepped animations: the pictures of this walk of the step, the step they are
  // in, the numbers of moves still to stop at, and the first screens after a stop.
  std::vector<std::size_t> frames_;
  int animation_item_ = 0;
  std::deque<int> stops_left_;
  int stop_at_ = -1;  // moves before "1" in this walk of the step; -1: until a repeat
  bool after_animation_ = false;
  bool repeat_of_seen_ = false;
  std::set<std::size_t> after_screens_;
  std::map<std::string, WalkResult::Animation> animations_;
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
  result.animations = host->animations();
  result.findings = host->audit().findings();
  result.pairings = host->audit().pairings();
  return result;
}

}  // namespace audit

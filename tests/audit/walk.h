#pragma once
// Walks one topic of a program on the headless host, as a learner would, and audits
// every screen it shows: from the main menu into the topic, every item of its step
// menu in turn (each drill drawn three times), back out and through the end item.
// Key waits are answered with a space; number entries by what their prompt asks.
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/audit/screen_audit.h"

namespace audit {

struct Walk {
  std::string program;  // "halvane", "tessaro", "corrimel"
  int topic;            // its main-menu item
  bool main_menu;       // audit the main menu's screens too (once per program)
};
// How test names and messages show a walk.
inline void PrintTo(const Walk& w, std::ostream* os) { *os << w.program << " topic " << w.topic; }

struct WalkResult {
  int status = -1;  // of the run: 0 when it ended through the end item
  std::string fault;  // what stopped it otherwise
  int screens = 0, texts = 0;
  std::vector<std::string> places;  // every step walked, in order
  // Each key-stepped animation (by its step): the places it was stopped at, counted in
  // moves from its first picture, and how many places it has.
  struct Animation {
    std::set<int> stopped_at;
    int places = 0;
  };
  std::map<std::string, Animation> animations;
  std::vector<Finding> findings;
  std::vector<Pairing> pairings;
};

// The clock the walks run at (and so their random draws).
inline constexpr const char* kWalkClock = "10:20:30";

WalkResult RunWalk(const Walk& walk);

}  // namespace audit

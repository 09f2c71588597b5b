#pragma once
// Collisions and leftovers the screen audit accepts for now, each with its screen and
// its reason. "placement:" marks pieces the lessons' own coordinates put on each other
// and "erase:" an erase that leaves ink behind: both are to be mended, and the list to
// shrink with them.
#include <span>
#include <string>

#include "tests/audit/screen_audit.h"

namespace audit {

struct Allowed {
  const char* program;
  const char* where;  // the place of the walk, as the audit prints it: "topic 4 ①"
  Category category;
  const char* a;       // the text; nullptr: any text at that place
  const char* b;       // the other text or the figure ("circle 3"); nullptr: any
  const char* reason;
};

std::span<const Allowed> AllowList();

// The entry that allows `f` in `program`, or nullptr.
const Allowed* FindAllowed(const std::string& program, const Finding& f);

}  // namespace audit

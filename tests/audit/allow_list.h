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
  const char* where;  // the place of the walk, as the audit prints it: "topic 4 ①", or a
                      // whole topic: "topic 4"
  Category category;
  const char* a;       // the text; nullptr: any text at that place
  const char* b;       // the other text or the figure ("circle 3"); nullptr: any
  const char* reason;
};

std::span<const Allowed> AllowList();

// Findings still open while the screens that show them are mended: listed one by one,
// each with the mend it waits for, so that each is seen and none is added unnoticed. The
// list is to become empty; contrast and glyph findings go nowhere else.
std::span<const Allowed> KnownShortfalls();

// The entry of `list` that takes `f` in `program`, or nullptr.
const Allowed* FindIn(std::span<const Allowed> list, const std::string& program, const Finding& f);
inline const Allowed* FindAllowed(const std::string& program, const Finding& f) {
  return FindIn(AllowList(), program, f);
}

}  // namespace audit

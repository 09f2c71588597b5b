// Topic 2's step menu: its five items, the range checked before rounding, halves
// away from zero, and entries that are no number of the menu.
#include <gtest/gtest.h>

#include "tests/lessons/first-half/halvane_trace.h"

namespace halvane_test {
namespace {

TEST(Topic2StepMenu, EachEntryLeadsWhereTheMenuSays) {
  CheckStepMenu(2, 5, kTopic2FirstTexts,
                {
                    {"1", "step 1"},    {"2", "step 2"},    {"3", "step 3"},       {"4", "step 4"},
                    {"5", "main menu"}, {"4.5", "main menu"}, {"5.2", "redraw"},   {"3.49", "step 3"},
                    {"2.5", "step 3"},  {"0.9", "redraw"},  {"6", "redraw"},       {"", "redraw"},
                    {"4/0", "redraw"},  {"0/0", "redraw"},  {"5/", "redraw"},      {"--1", "redraw"},
                    {".", "redraw"},    {"-", "redraw"},    {"123456789", "redraw"},
                });
}

}  // namespace
}  // namespace halvane_test

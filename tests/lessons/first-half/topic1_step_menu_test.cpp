// Topic 1's step menu: the range is checked before rounding, halves round away from
// zero, the last item leads back to the main menu, and nothing a learner types reaches
// the error screen.
#include <gtest/gtest.h>

#include "tests/lessons/first-half/halvane_trace.h"

namespace halvane_test {
namespace {

TEST(Topic1StepMenu, EachEntryLeadsWhereTheMenuSays) {
  CheckStepMenu(1, 11, kTopic1FirstTexts,
                {
                    {"1", "step 1"},      {"2", "step 2"},     {"10", "step 10"},   {"11", "main menu"},
                    {"10.6", "main menu"}, {"10.5", "main menu"}, {"12", "redraw"},   {"11.4", "redraw"},
                    {"0", "redraw"},      {"0.4", "redraw"},    {"0.5", "redraw"},    {"2.4", "step 2"},
                    {"1.5", "step 2"},    {"9/3", "step 3"},    {"-2", "redraw"},     {"", "redraw"},
                    {"4/0", "redraw"},    {"0/0", "redraw"},    {"5/", "redraw"},     {"/", "redraw"},
                    {"-", "redraw"},      {".", "redraw"},      {"--1", "redraw"},    {"123456789", "redraw"},
                });
}

}  // namespace
}  // namespace halvane_test

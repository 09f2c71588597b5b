// The sign and bracket routines of term texts.
#include <gtest/gtest.h>

#include "tests/engine/text/text_test_support.h"

namespace {

using namespace eng;
using namespace text_tests;

// One routine's case: the routine reads the shared A_S and writes its result back there, so `in`
// is set before the call and `out` is compared after it; `name` is used only in the failure
// message.
struct SignCase {
  void (*routine)();
  const char* name;
  const char* in;
  const char* out;
};

TEST(SignRoutines, EachRoutineOnItsCases) {
  testing_support::EngineFixture engine;
  // The table pins the edge cases. Negate flips a leading sign, or prefixes "-" to anything else,
  // even a leading space (" 5" gives "- 5"), and leaves "" empty. Strip drops only one sign ("--5"
  // gives "-5"). Bracket wraps any text holding a "-", even one already bracketed. Prefix adds "+"
  // unless one leads, even before "-" ("+-3").
  const SignCase cases[] = {
      {NegateSignText, "Negate", "-3", "+3"},      {NegateSignText, "Negate", "+3", "-3"},
      {NegateSignText, "Negate", "3", "-3"},       {NegateSignText, "Negate", "-x", "+x"},
      {NegateSignText, "Negate", "x", "-x"},       {NegateSignText, "Negate", "-", "+"},
      {NegateSignText, "Negate", "+", "-"},        {NegateSignText, "Negate", "", ""},
      {NegateSignText, "Negate", " 5", "- 5"},     {NegateSignText, "Negate", "-①", "+①"},
      {StripPlusSign, "StripPlus", "+5", "5"},     {StripPlusSign, "StripPlus", "+", ""},
      {StripPlusSign, "StripPlus", "-5", "-5"},    {StripPlusSign, "StripPlus", "1+x", "1+x"},
      {StripPlusSign, "StripPlus", "", ""},        {StripSign, "Strip", "-5", "5"},
      {StripSign, "Strip", "+5", "5"},             {StripSign, "Strip", "-", ""},
      {StripSign, "Strip", "--5", "-5"},           {StripSign, "Strip", "3", "3"},
      {StripSign, "Strip", "", ""},                {BracketIfNegative, "Bracket", "-3", "(-3)"},
      {BracketIfNegative, "Bracket", "x-1", "(x-1)"}, {BracketIfNegative, "Bracket", "3", "3"},
      {BracketIfNegative, "Bracket", "", ""},      {BracketIfNegative, "Bracket", "(-3)", "((-3))"},
      {PrefixPlusSign, "Prefix", "3", "+3"},       {PrefixPlusSign, "Prefix", "", "+"},
      {PrefixPlusSign, "Prefix", "+3", "+3"},      {PrefixPlusSign, "Prefix", "1+x", "1+x"},
      {PrefixPlusSign, "Prefix", "-3", "+-3"},
  };
  for (const SignCase& c : cases) {
    // Each case sets A_S afresh, since every routine works in place and would otherwise see the
    // previous case's result.
    A_S = Sj(c.in);
    c.routine();
    EXPECT_EQ(A_S, Sj(c.out)) << c.name << " \"" << c.in << '"';
  }
}

}  // namespace

// Signs and brackets of a term text in A$: turned over, stripped, bracketed or added.
// A sign is the single byte "+" or "-", which no byte of a double-byte character
// equals, so looking at the first byte, or searching bytes, finds only real signs.
#include "engine/text/text.h"

namespace eng {

namespace {
bool StartsWith(char sign) { return !A_S.empty() && A_S[0] == sign; }
}  // namespace

void NegateSignText() {
  LE = S_PfKLEN(A_S);
  if (A_S.empty()) return;
  if (StartsWith('-')) {
    A_S = "+" + A_S.substr(1);
  } else if (StartsWith('+')) {
    A_S = "-" + A_S.substr(1);
  } else {
    A_S = "-" + A_S;
  }
}

void StripPlusSign() {
  LE = S_PfKLEN(A_S);
  if (StartsWith('+')) A_S.erase(0, 1);
}

void StripSign() {
  LE = S_PfKLEN(A_S);
  if (StartsWith('+') || StartsWith('-')) A_S.erase(0, 1);
}

void BracketIfNegative() {
  TA1 = S_PfINSTR(A_S, "-");
  if (TA1 != 0) A_S = "(" + A_S + ")";
}

void PrefixPlusSign() {
  TA1 = S_PfINSTR(A_S, "+");
  if (TA1 == 0) A_S = "+" + A_S;
}

}  // namespace eng

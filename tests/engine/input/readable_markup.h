#pragma once
// Formula markup written readably in the tests of the arithmetic: "F" stands for
// the fraction mark "ﾀ" and "R" for the end of a root "ﾝ".
#include <string>

#include "engine/shared.h"

namespace input_tests {

inline std::string Mk(const std::string& readable) {
  std::string out;
  for (char c : readable) {
    if (c == 'F')
      out += eng::markup::kFraction;
    else if (c == 'R')
      out += eng::markup::kRootEnd;
    else
      out += c;
  }
  return out;
}

}  // namespace input_tests

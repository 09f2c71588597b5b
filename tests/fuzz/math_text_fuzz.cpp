// libFuzzer target: any byte string through the formula drawer and its measuring.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/math_text_fuzz_body.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string failure = fuzz_support::RunMathTextCase(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "formula drawer: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}

// The fuzz case of the formula drawer over hand-made malformed texts and a few
// thousand random ones, so every test run covers it.
#include <gtest/gtest.h>

#include <random>

#include "tests/fuzz/math_text_fuzz_body.h"

namespace {

std::string Check(std::uint8_t flags, const std::string& text) {
  std::string data(1, static_cast<char>(flags));
  data += text;
  return fuzz_support::RunMathTextCase(reinterpret_cast<const std::uint8_t*>(data.data()),
                                       data.size());
}

TEST(MathTextFuzz, MalformedTexts) {
  const std::string cases[] = {
      "\xC0",              // only "ﾀ"
      "\xDD",              // only "ﾝ"
      "\xC0" "1/2",        // unclosed fraction
      "#\xC0" "1/2",       // tall root over an unclosed fraction
      "!x^2",              // unclosed root
      "x^",  "x\\",  "^\\^\\",
      "\x81",              // a lead byte with no trail byte
      "1\x81",             // ... at the end of a longer text
      "\xC0" "1/\x81\xC0", // ... inside a fraction, before the closing mark
      "\x81\x7F",  "\xFC\xFC", "\x80\xA0\xFD\xFE\xFF",  // invalid pairs and single bytes
      "\xC0\xC0",  "\xC0/\xC0", "\xC0//\xC0", "\xC0" "12\xC0",   // empty and slashless bodies
      "\xC0#/#\xC0", "\xC0!/!\xC0", "\xC0^/^\xC0", "\xC0\\/\\\xC0",
      "\xC0" "1/2\xC0\xC0" "3/4\xC0",
      "#\xC0" "1/2\xC0" "#\xC0" "3/4\xC0\xDD\xDD",
      "(((((\xC0)/)\xC0)))\\", "l&%'.@*/", std::string(3000, '\xC0'), std::string(2000, '#'),
      std::string("\0\0\0", 3),
  };
  for (std::uint8_t flags : {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x3F}) {
    for (const std::string& text : cases) EXPECT_EQ(Check(flags, text), "") << int(flags) << " " << text;
  }
}

TEST(MathTextFuzz, RandomTexts) {
  // Mostly markup, digits, letters and double-byte lead bytes, with any byte now and then.
  const std::string alphabet = std::string("\xC0\xDD^\\!#@*/%&.'()=+- xacl1239") + "\x81\x83\x8A\x5E\xE3";
  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    int len = length(random);
    for (int i = 0; i < len; ++i)
      text += byte(random) < 32 ? static_cast<char>(byte(random)) : alphabet[pick(random)];
    std::uint8_t flags = static_cast<std::uint8_t>(byte(random));
    ASSERT_EQ(Check(flags, text), "") << "case " << n << " flags " << int(flags) << " " << testing::PrintToString(text);
  }
}

}  // namespace

// The one code page 932 conversion and the UTF-8 coding of code points.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "common/cp932.h"

namespace {

using namespace common;

TEST(Cp932, TextsGoThereAndBack) {
  struct Case {
    const char* utf8;
    const char* cp932;
  } cases[] = {
      {"x^2=4", "x^2=4"},
      {"ﾀﾝ", "\xC0\xDD"},                  // half-width katakana: one byte each
      {"何か", "\x89\xBD\x82\xA9"},          // double-byte characters
      {"①", "\x87\x40"},                     // a character of the code page's own rows
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(ToUtf8(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(Cp932, WhatTheOtherSideLacksIsLeftOutOrReplaced) {
  EXPECT_EQ(ToCp932("a\U0001F600b"), "ab");  // no code page 932 character for it
  // A lead byte at the end, and a byte that starts no character, become U+FFFD.
  EXPECT_EQ(ToUtf8("a\x81"), "a\xEF\xBF\xBD");
  EXPECT_EQ(ToUtf8("\x80z"), "\xEF\xBF\xBD" "z");
  EXPECT_EQ(Cp932CharToCodePoint("\x82\xA0"), U'あ');
  EXPECT_EQ(Cp932CharToCodePoint("\xA0"), 0u);
}

// The conversion descriptors are shared by the whole process: threads converting at
// once must each get their own text back, whole.
TEST(Cp932, ThreadsConvertingAtOnceGetTheirOwnTexts) {
  const std::vector<std::string> texts = {"導入", "ｺﾞｼｯｸ", "x=-1±√3", "解の公式", "①②③"};
  std::vector<int> wrong(texts.size(), 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < texts.size(); ++t)
    threads.emplace_back([&, t] {
      for (int k = 0; k < 2000; ++k)
        if (ToUtf8(ToCp932(texts[t])) != texts[t]) ++wrong[t];
    });
  for (std::thread& th : threads) th.join();
  for (std::size_t t = 0; t < texts.size(); ++t) EXPECT_EQ(wrong[t], 0) << texts[t];
}

TEST(Utf8, CodePointsOfEveryLengthGoThereAndBack) {
  for (char32_t cp : {U'A', U'é', U'あ', U'\U0001F600'}) {
    std::string s;
    AppendUtf8(s, cp);
    std::size_t pos = 0;
    EXPECT_EQ(NextUtf8CodePoint(s, pos), cp);
    EXPECT_EQ(pos, s.size());
  }
}

TEST(Utf8, MalformedSequencesGiveTheReplacementCharacter) {
  struct Case {
    const char* bytes;
    std::size_t after;  // where decoding goes on
  } cases[] = {
      {"\x80", 1},       // a continuation byte alone
      {"\xE3\x81", 2},   // cut short at the end
      {"\xE3" "A", 1},   // cut short by an ASCII character, which is read next
  };
  for (const Case& c : cases) {
    std::size_t pos = 0;
    EXPECT_EQ(NextUtf8CodePoint(c.bytes, pos), 0xFFFDu) << c.bytes;
    EXPECT_EQ(pos, c.after);
  }
}

}  // namespace

/*
 * Checks UTF-8 decoding on whole texts, code point by code point, and at the end of a buffer that
 * may stop inside a character.
 */
#include "platform/utilities/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rumo {
namespace {

TEST(Utf8Text, OnlyWellFormedUtf8IsUtf8) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", true},
      {"plain ASCII\r\n", true},
      {"こんにちは ｶﾅ ×", true},
      {"\xF0\x9F\x98\x80", true},   // U+1F600
      {"\x82\xB1\x82\xF1", false},  // Shift-JIS こん
      {"\xA4\xB3\xA4\xF3", false},  // EUC-JP こん
      {"\xC0\xAF", false},          // overlong "/"
      {"\xE0\x80\xAF", false},      // overlong "/"
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xE3\x81", false},          // cut short
      {"\xE3\x81\x82\x80", false},  // a stray continuation
  };
  for (const auto& [text, utf8] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(IsUtf8(text), utf8);
  }
}

TEST(Utf8Text, CodePointsWithEachBadByteAsTheReplacement) {
  // The bytes E3 81 begin a character that "z" breaks off, and each gives a replacement of its
  // own; with FF before them that makes three.
  const std::string text = "aあ\xFF\xE3\x81z\xF0\x9F\x98\x80";
  std::vector<char32_t> codes;
  // NextCodePoint moves `at` itself, so it must step over at least one byte even when that byte is
  // bad, or the loop would not end.
  for (std::size_t at = 0; at < text.size();) codes.push_back(NextCodePoint(text, at));
  EXPECT_EQ(codes,
            (std::vector<char32_t>{U'a', U'あ', U'\uFFFD', U'\uFFFD', U'\uFFFD', U'z', U'\U0001F600'}));
}

// The result is a length to keep: "a\xE3\x81" keeps 1 byte, while a lone unfinished character
// keeps 0.
TEST(Utf8Text, ACharacterCutAtTheEndIsLeftOff) {
  const std::vector<std::pair<std::string, std::size_t>> cases = {
      {"abc", 3}, {"aあ", 4}, {"a\xE3\x81", 1}, {"a\xE3", 1}, {"\xF0\x9F\x98", 0}, {"\xF0\x9F\x98\x80", 4},
      {"", 0},
  };
  for (const auto& [text, length] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(WithoutCutCharacter(text), length);
  }
}

}  // namespace
}  // namespace rumo

/*
 * Checks the conversion of numbers to padded or width-limited decimal text, and the reading of a
 * full-width Shift-JIS digit. The edges matter most: numbers wider than their field, the smallest
 * integers and incomplete characters.
 */
#include "platform/utilities/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

TEST(NumberText, TwoDigitPadding) {
  EXPECT_EQ(ZeroPad2(5).View(), "05");
  EXPECT_EQ(ZeroPad2(0).View(), "00");
  EXPECT_EQ(ZeroPad2(12).View(), "12");
  EXPECT_EQ(ZeroPad2(123).View(), "123");
  // The sign counts as a character, so -5 already fills two places and gets no zero.
  EXPECT_EQ(ZeroPad2(-5).View(), "-5");
  EXPECT_EQ(BlankPad2(5).View(), " 5");
  EXPECT_EQ(BlankPad2(59).View(), "59");
  EXPECT_EQ(BlankPad2(1000).View(), "1000");
}

TEST(NumberText, RightAlignPadsAtMostFourteenBlanks) {
  EXPECT_EQ(RightAlign(42, 5).View(), "   42");
  EXPECT_EQ(RightAlign(-42, 5).View(), "  -42");
  EXPECT_EQ(RightAlign(12345, 5).View(), "12345");
  // The width is a minimum: longer numbers are not cut here.
  EXPECT_EQ(RightAlign(123456, 5).View(), "123456");
  EXPECT_EQ(RightAlign(7, 0).View(), "7");
  EXPECT_EQ(RightAlign(7, -3).View(), "7");
  // Width 15 needs exactly 14 blanks before one digit; width 40 would need 39 but stops at 14 as
  // well.
  EXPECT_EQ(RightAlign(7, 15).View(), std::string(14, ' ') + "7");
  EXPECT_EQ(RightAlign(7, 40).View(), std::string(14, ' ') + "7");
  EXPECT_EQ(RightAlign(std::numeric_limits<std::int32_t>::min(), 12).View(), " -2147483648");
}

TEST(NumberText, DecimalTextIsCutToItsWidth) {
  EXPECT_EQ(ByteToText(0).View(), "0");
  EXPECT_EQ(ByteToText(255).View(), "255");
  EXPECT_EQ(IntToText(0).View(), "0");
  EXPECT_EQ(IntToText(32767).View(), "32767");
  EXPECT_EQ(IntToText(-1234).View(), "-1234");
  // The text holds five characters, so the sixth, the final 8, is lost.
  EXPECT_EQ(IntToText(-32768).View(), "-3276");
  EXPECT_EQ(LongToText(2147483647).View(), "2147483647");
  EXPECT_EQ(LongToText(-123456789).View(), "-123456789");
  // Eleven characters with the sign, cut to ten.
  EXPECT_EQ(LongToText(std::numeric_limits<std::int32_t>::min()).View(), "-214748364");
}

TEST(NumberText, FullWidthDigit) {
  // The digit zero gives 0, the same result as text that is no digit, so callers cannot tell them
  // apart.
  EXPECT_EQ(FullWidthDigit(Sjis("０")), 0);
  const std::array<const char*, 9> digits = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(FullWidthDigit(Sjis(digits[static_cast<std::size_t>(i)])), i + 1) << i + 1;
  }
  EXPECT_EQ(FullWidthDigit(Sjis("Ａ")), 0);
  EXPECT_EQ(FullWidthDigit(Sjis("あ")), 0);
  EXPECT_EQ(FullWidthDigit("1"), 0);
  EXPECT_EQ(FullWidthDigit("12"), 0);
  EXPECT_EQ(FullWidthDigit(""), 0);
  // A lead byte alone is too short to be a digit.
  EXPECT_EQ(FullWidthDigit("\x82"), 0);
  EXPECT_EQ(FullWidthDigit(Sjis("３５")), 3);  // the first two bytes count
  // Every other pair gives 0.
  int nonZero = 0;
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const std::array<char, 2> pair = {static_cast<char>(a), static_cast<char>(b)};
      if (FullWidthDigit(std::string_view(pair.data(), pair.size())) != 0) ++nonZero;
    }
  }
  // Only the pairs for １ to ９ count, as ０ gives 0 too.
  EXPECT_EQ(nonZero, 9);
}

}  // namespace
}  // namespace rumo

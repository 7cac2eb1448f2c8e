#include "platform/utilities/string_match.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utilities/short_string.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

TEST(StringMatch, PadRight) {
  EXPECT_EQ(PadRight("ab", 5).View(), "ab   ");
  EXPECT_EQ(PadRight("abcde", 5).View(), "abcde");
  EXPECT_EQ(PadRight("abcdef", 5).View(), "abcdef");
  EXPECT_EQ(PadRight("", 0).View(), "");
  EXPECT_EQ(PadRight("x", -4).View(), "x");
  EXPECT_EQ(PadRight("", 80).View(), std::string(80, ' '));
  EXPECT_EQ(PadRight("", 100).View(), std::string(80, ' '));  // at most 80 blanks
  EXPECT_EQ(PadRight(std::string(250, 'a'), 300).Length(), 255u);
}

TEST(StringMatch, RemoveBlanksTakesSpacesAndTabsAnywhere) {
  EXPECT_EQ(RemoveBlanks(" a b\tc \t").View(), "abc");
  EXPECT_EQ(RemoveBlanks(" \t ").View(), "");
  EXPECT_EQ(RemoveBlanks(Sjis("番 号")).View(), Sjis("番号"));
  EXPECT_EQ(RemoveBlanks(Sjis("　")).View(), Sjis("　"));  // a full-width space is no blank
}

TEST(StringMatch, StartsWithOnHostText) {
  const String255 line(Sjis("番号またはコマンド="));
  const std::string prefix = Sjis("番号またはコマンド");
  EXPECT_TRUE(StartsWith(line.View(), prefix));
  EXPECT_FALSE(StartsWith(prefix, line.View()));
  EXPECT_TRUE(StartsWith(line.View(), ""));
  EXPECT_TRUE(StartsWith("", ""));
  EXPECT_FALSE(StartsWith("", "a"));
  EXPECT_FALSE(StartsWith("abc", "abd"));
  static_assert(StartsWith("abc", "ab"));
}

TEST(StringMatch, AfterPrefixDoesNotCompareThePrefix) {
  EXPECT_EQ(AfterPrefix("ID=abc", "ID=").View(), "abc");
  EXPECT_EQ(AfterPrefix("XY=abc", "ID=").View(), "abc");
  EXPECT_EQ(AfterPrefix("ab", "abc").View(), "");
  EXPECT_EQ(AfterPrefix("abc", "").View(), "abc");
  EXPECT_EQ(AfterPrefix("abc", "abc").View(), "");
}

TEST(StringMatch, UpperCaseChangesEveryLowerCaseByte) {
  EXPECT_EQ(UpperCase("abc XYZ 09 az{`").View(), "ABC XYZ 09 AZ{`");
  // Every byte counts, those of double-byte characters too: "ａ" (0x82 0x81)
  // has no byte in "a".."z" and stays, the second byte of "ピ" (0x83 0x73)
  // is an "s" and turns it into "ゴ" (0x83 0x53).
  EXPECT_EQ(UpperCase(Sjis("ａピ")).View(), Sjis("ａゴ"));
  EXPECT_EQ(UpperCase("").View(), "");
}

}  // namespace
}  // namespace rumo

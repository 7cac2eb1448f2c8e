#include "platform/utilities/sjis_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace rumo {
namespace {

TEST(SjisText, MessageTextsBecomeShiftJisAndBack) {
  const std::string sjis = Sjis("番号またはコマンド=");
  EXPECT_EQ(sjis.substr(0, 2), "\x94\xd4");  // 番
  EXPECT_EQ(SjisToUtf8(sjis), "番号またはコマンド=");
  EXPECT_EQ(Sjis("ｵｰﾊﾞｰﾚｲ"), "\xb5\xb0\xca\xde\xb0\xda\xb2");  // half-width katakana stay one byte
}

TEST(SjisText, InvalidHostBytesBecomeReplacementCharacters) {
  EXPECT_EQ(SjisToUtf8("a\x81"), "a\xEF\xBF\xBD");
  EXPECT_EQ(SjisToUtf8("\xa0z"), "\xEF\xBF\xBDz");
}

// Outside names convert whole or not at all: a part left unconverted would
// show another name.
TEST(SjisText, OutsideUtf8ConvertsWholeOrNotAtAll) {
  EXPECT_EQ(Utf8ToSjis("日本語.txt"), Sjis("日本語.txt"));
  EXPECT_EQ(Utf8ToSjis("a\xff"), std::nullopt);              // no UTF-8
  EXPECT_EQ(Utf8ToSjis("x\xF0\x9F\x98\x80"), std::nullopt);  // no CP932 character
  EXPECT_EQ(Utf8ToSjis("\xE6\x97"), std::nullopt);           // cut in a character
  EXPECT_THROW(Sjis("\xF0\x9F\x98\x80"), std::logic_error);
}

}  // namespace
}  // namespace rumo

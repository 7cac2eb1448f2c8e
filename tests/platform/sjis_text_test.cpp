/*
 * Checks the conversion between UTF-8 and Shift-JIS in both directions, half-width katakana and
 * malformed host bytes included.
 */
#include "platform/sjis_text.h"

#include <gtest/gtest.h>

namespace rumo {
namespace {

TEST(SjisText, MessageTextsBecomeShiftJisAndBack) {
  const std::string sjis = Sjis("番号またはコマンド=");
  EXPECT_EQ(sjis.substr(0, 2), "\x94\xd4");  // 番
  EXPECT_EQ(SjisToUtf8(sjis), "番号またはコマンド=");
  EXPECT_EQ(Sjis("ｵｰﾊﾞｰﾚｲ"), "\xb5\xb0\xca\xde\xb0\xda\xb2");  // half-width katakana stay one byte
}

TEST(SjisText, InvalidHostBytesBecomeReplacementCharacters) {
  // A lead byte with no second byte becomes one U+FFFD.
  EXPECT_EQ(SjisToUtf8("a\x81"), "a\xEF\xBF\xBD");
  EXPECT_EQ(SjisToUtf8("\xa0z"), "\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace rumo

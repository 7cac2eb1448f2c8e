// The escapes of the digest's pages: host text can hold anything, and none of
// it may become markup, a broken character or a link elsewhere.
#include "digest/html_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

struct EscapeCase {
  const char* what;
  std::string in;
  std::string out;
};

TEST(HtmlEscape, MarkupCharactersBecomeReferencesAndBadBytesTheReplacement) {
  const std::string fffd = "\xEF\xBF\xBD";
  const std::vector<EscapeCase> cases = {
      {"markup", "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"ampersand and an entity", "A&B &amp;", "A&amp;B &amp;amp;"},
      {"both quotes", "say \"hi\" it's", "say &quot;hi&quot; it&#39;s"},
      {"tab and LF stay", "a\tb\nc", "a\tb\nc"},
      {"C0 controls, CR and DEL", std::string("a\x01\x1b[2Jb\rc\x7f", 10) + std::string(1, '\0'),
       "a" + fffd + fffd + "[2Jb" + fffd + "c" + fffd + fffd},
      {"UTF-8 passes whole", "日本語ｶﾅ", "日本語ｶﾅ"},
      {"a cut sequence", "\xE6\x97", fffd + fffd},
      {"an overlong slash", "\xC0\xAF", fffd + fffd},
      {"a surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
      {"a C1 control", "\xC2\x85", fffd},
  };
  for (const EscapeCase& c : cases) EXPECT_EQ(HtmlEscape(c.in), c.out) << c.what;
}

TEST(HostHtml, ShiftJisTextIsConvertedThenEscapedAndHalfCharactersAreReplaced) {
  EXPECT_EQ(HostHtml(Sjis("＜あ＞ <b>&\"")), "＜あ＞ &lt;b&gt;&amp;&quot;");
  EXPECT_EQ(HostHtml(Sjis("ﾃｽﾄ")), "ﾃｽﾄ") << "half-width katakana";
  EXPECT_EQ(HostHtml(Sjis("表") + "\x82"), "表\xEF\xBF\xBD") << "a lead byte at the end";
  EXPECT_EQ(HostHtml("\x82<"), "\xEF\xBF\xBD&lt;") << "a lead byte before markup keeps the markup escaped";
}

TEST(UrlPath, OnlyUnreservedBytesAndSlashesStandAsTheyAre) {
  EXPECT_EQ(UrlPath("../DOWN/DATA.BIN"), "../DOWN/DATA.BIN");
  EXPECT_EQ(UrlPath("javascript:alert(1)"), "javascript%3Aalert%281%29");
  EXPECT_EQ(UrlPath("a b&c?d#e\"f"), "a%20b%26c%3Fd%23e%22f");
  EXPECT_EQ(UrlPath(Sjis("ｶﾅ.TXT")), "%B6%C5.TXT");
}

}  // namespace
}  // namespace rumo

// The digest's pages: host text that tries to be markup stays text, the
// page holds nothing to run or fetch, downloads link into the DOWN
// directory only, and the index lists the pages newest first.
#include "digest/digest_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "digest/digest_builder.h"
#include "digest/digest_index.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// The tests build digests from logs held in memory and search the HTML text that DigestPage and
// DigestIndexPage return. Three of them share HostilePage, a page made of logs whose fields try to
// be markup, and look in turn at the escaping, at the page's own frame and at the download links.
// The rest check the notes on cut transfers and capped calls, the empty digest, and the naming and
// order of the pages in the index.
std::string S(std::string_view utf8) { return Sjis(utf8); }

bool ValidUtf8(const std::string& text) {
  iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
  std::string in = text;
  // UTF-32 needs four bytes a character and a character has at least one byte in UTF-8, so iconv
  // cannot run out of room and a failure can only come from the text. The four extra bytes keep
  // the buffer from being empty.
  std::string out(text.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // iconv returns -1 both for a wrong sequence and for one cut off at the end, so half a character
  // fails here as well.
  return rc != static_cast<std::size_t>(-1) && inLeft == 0;
}

std::string Log(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The title carries the host's frame of full-width signs and the code in brackets, so that the
// page has something to strip. The name at index 0 belongs to room 1. Other codes have no
// structure.
std::optional<ServiceStructure> PcsoftStructure(std::string_view code) {
  if (code != "PCSOFT") return std::nullopt;
  ServiceStructure s;
  s.title = S("　＝＝＝パソコン通信ソフト研究会＝＝＝  (PCSOFT)");
  s.lists[0].topNames[0] = S("自動巡回ソフト");
  return s;
}

// Holds each of the five characters that must be escaped in HTML: < > ' & and the double quote.
const std::string kHostile = "<script>alert('x')</script>&\"";

std::string HostilePage() {
  // Every kind of log here carries some markup, in senders, titles, bodies, file names, a billing
  // row and a call line, because each goes through its own part of the page. The transfers also
  // hold a plain download, a name with a slash and an upload.
  const std::vector<LogText> logs = {
      {"PCSOFT/PCSOF_01",
       Log({"", "---/ PCSOFT               ( 1   )  /--SIG         --/ 1995/03/04 09:05:07",
            "#0001/0001 95/03/01 <b>RUM</b> " + kHostile, "<img src=x onerror=alert(1)>", S("表") + "\x82"})},
      {"MAIL", Log({"---/ RUM00001 \"><i>x</i>      /-----/ 1995", S("件名　：") + kHostile, "body & more"})},
      {"UPDOWN.LOG", Log({"95.03.20 21:05:09 DL[00:10] DATA    .BIN (1024.0 b/s)[Quick VAN] PC-VAN",
                          "95.03.20 21:05:09 DL[00:10] A\"B'C   .<>  (1024.0 b/s)[Quick VAN] PC-VAN",
                          "95.03.20 21:05:09 DL[00:10] ../X    .    (1024.0 b/s)[Quick VAN] PC-VAN",
                          "95.03.20 21:05:09 UP[00:10] UP      .TXT (1024.0 b/s)[Quick VAN] PC-VAN"})},
      {"BILL", Log({"---/ BILL /--------------------------/ 1995", "<td>1,000</td>"})},
      {"TEL/TELFEE.TEL", Log({"1995/03/04 09:05:07 00:12:34    50  : PC-VAN <2400>   ", "<tr>"})},
  };
  const auto structureOf = [](std::string_view code) { return PcsoftStructure(code); };
  // The heading needs escaping too, and the blank in the directory shows whether the links are
  // percent-encoded.
  return DigestPage(BuildDigest(logs, structureOf),
                    {.heading = "1995/03/04 09:05 の巡回 <&>", .downloads = "../DOWN DIR/"});
}

TEST(DigestPage, HostTextThatLooksLikeMarkupIsShownAsText) {
  const std::string page = HostilePage();
  EXPECT_TRUE(ValidUtf8(page));
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("<img"), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_EQ(page.find("<i>"), std::string::npos);
  EXPECT_EQ(page.find("<td>1,000"), std::string::npos);
  // The page may use <tr> for tables of its own, so the search is for one left open right before
  // the table's end, where the odd line of the call log would put it.
  EXPECT_EQ(page.find("<tr>\n</table"), std::string::npos);
  // The whole text is compared to show that nothing is escaped twice: an & escaped after the
  // others would turn &lt; into &amp;lt;.
  EXPECT_NE(page.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&amp;&quot;"), std::string::npos);
  EXPECT_NE(page.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
  EXPECT_NE(page.find("&quot;&gt;&lt;i&gt;x&lt;/i&gt;"), std::string::npos) << "the sender of the mail";
  // The bytes EF BF BD are U+FFFD, the replacement character, which stands in for the lone 0x82 at
  // the end of the message.
  EXPECT_NE(page.find("表\xEF\xBF\xBD"), std::string::npos) << "the half character";
  EXPECT_NE(page.find("1995/03/04 09:05 の巡回 &lt;&amp;&gt;"), std::string::npos);
}

TEST(DigestPage, IsOnePageForAPhoneWithNothingToRunOrFetch) {
  const std::string page = HostilePage();
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("name=\"viewport\" content=\"width=device-width, initial-scale=1\""),
            std::string::npos);
  EXPECT_NE(page.find("content=\"default-src 'none'; style-src 'unsafe-inline'\""), std::string::npos);
  // The pattern for src includes the opening quote, because the hostile text shown on the page
  // contains src=x as harmless words.
  for (const char* fetching : {" src=\"", "<link", "<script", "url(", "@import", "http:", "https:"}) {
    EXPECT_EQ(page.find(fetching), std::string::npos) << fetching;
  }
  EXPECT_NE(page.find("<h2>パソコン通信ソフト研究会</h2>"), std::string::npos)
      << "the title without its frame";
  // Room 1 of the log's header finds its name at index 0 of the structure's list.
  EXPECT_NE(page.find("<h3>フォーラム 1 自動巡回ソフト</h3>"), std::string::npos);
}

TEST(DigestPage, DownloadsLinkIntoTheDownDirectoryAndNoWhereElse) {
  const std::string page = HostilePage();
  EXPECT_NE(page.find("<a href=\"../DOWN%20DIR/DATA.BIN\">DATA.BIN</a>"), std::string::npos);
  // The same name is written in two ways: percent-encoded in the address, where a raw quote would
  // end the attribute, and with HTML escapes in the text of the link.
  EXPECT_NE(page.find("<a href=\"../DOWN%20DIR/A%22B%27C.%3C%3E\">A&quot;B&#39;C.&lt;&gt;</a>"),
            std::string::npos);
  // An address ending in X before its closing quote would mean that ../X had been linked, which
  // would lead out of the directory.
  EXPECT_EQ(page.find("X\""), std::string::npos);
  EXPECT_NE(page.find("<li>../X <span"), std::string::npos) << "a name with a slash is shown, not linked";
  EXPECT_NE(page.find("<li>UP.TXT <span"), std::string::npos) << "an upload is not linked";
}

TEST(DigestPage, ATransferCutShortAndACallTheCapEndedSaySo) {
  const std::vector<LogText> logs = {
      {"UPDOWN.LOG",
       Log({"95.03.20 21:05:09 DL[00:10] DATA    .BIN (1024.0 b/s)[Quick VAN] PC-VAN",
            "95.03.20 21:06:09 DL[00:03] CUT     .BIN (  80.0 b/s)[Quick VAN] PC-VAN" + S(" [中断]")})},
      {"TEL/TELFEE.TEL", Log({"1995/03/04 09:05:07 00:03:01    40  : PC-VAN 9600     " + S(" [上限]")})},
  };
  const auto none = [](std::string_view) { return std::optional<ServiceStructure>(); };
  // With an empty downloads path the link is just the file's name.
  const std::string page = DigestPage(BuildDigest(logs, none), {.heading = "x", .downloads = ""});
  // The cut file keeps its link, as the closing tag before the note shows; only the note differs
  // from a complete download.
  EXPECT_NE(page.find("CUT.BIN</a> <span class=\"meta\">受信（中断） · "), std::string::npos) << page;
  EXPECT_NE(page.find("DATA.BIN</a> <span class=\"meta\">受信 · "), std::string::npos);
  // The note on the cap goes into the fee's cell, and the speed's cell holds the number alone.
  EXPECT_NE(page.find("<td>40 円（上限で終了）</td><td>9600</td>"), std::string::npos) << page;
}

TEST(DigestPage, ARunWithNothingNewSaysSo) {
  const std::string page = DigestPage(Digest{}, {.heading = "x", .downloads = ""});
  EXPECT_NE(page.find("新しいメッセージはありません。"), std::string::npos);
  EXPECT_EQ(page.find("<h2>"), std::string::npos);
}

TEST(DigestIndex, NamesTheMinuteOfTheRunAndListsThePagesNewestFirst) {
  const DosDateAndTime began{.date = {1995, 3, 4}, .time = {9, 5, 7}};
  // The seconds are left out, so two runs in one minute would share a name; the second argument
  // numbers the later ones.
  EXPECT_EQ(DigestFileName(began, 1), "19950304-0905.html");
  EXPECT_EQ(DigestFileName(began, 2), "19950304-0905-2.html");

  // Four of the eleven names are pages. The others fail on a missing digit, a wrong letter,
  // separator or extension, or on "-1", which is never written because the first page of a minute
  // has no number.
  const std::vector<DigestPageName> pages =
      NewestFirst({"index.html", "19950304-0905.html", "19950305-0700.html", "19950304-0905-2.html",
                   "19950304-0905-10.html", "19950304-0905-1.html", "1995034-0905.html", "19950304-0905.htm",
                   "x9950304-0905.html", "19950304-0905-x.html", "19950304_0905.html"});
  std::vector<std::string> files(pages.size());
  std::ranges::transform(pages, files.begin(), &DigestPageName::file);
  // Page 10 comes before page 2, so the suffix is compared as a number; as text, "-2" would rank
  // above "-10" and come first.
  EXPECT_EQ(files, (std::vector<std::string>{"19950305-0700.html", "19950304-0905-10.html",
                                             "19950304-0905-2.html", "19950304-0905.html"}));
  EXPECT_EQ(pages[0].when, "1995/03/05 07:00");

  const std::string index = DigestIndexPage(pages);
  const std::size_t newest = index.find("<a href=\"19950305-0700.html\">1995/03/05 07:00</a>");
  const std::size_t second = index.find("<a href=\"19950304-0905-2.html\">1995/03/04 09:05 (2)</a>");
  ASSERT_NE(newest, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(newest, second);
  EXPECT_NE(DigestIndexPage({}).find("まだありません。"), std::string::npos);
}

}  // namespace
}  // namespace rumo

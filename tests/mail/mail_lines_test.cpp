// The mail lines taken apart by their columns, short and odd lines included,
// and the MAIL log's header of a received mail.
#include "mail/mail_lines.h"

#include <gtest/gtest.h>

#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

TEST(MailLines, ArrivalEntriesAndHeaders) {
  struct Case {
    std::string line;
    std::optional<std::uint16_t> number;
    bool binary;
    ListMark mark;
  };
  const std::vector<Case> cases = {
      {"   1 ***       " + Sjis("未 95/03/04") + "\r\n", 1, true, ListMark::kUnread},
      {"  12           " + Sjis("転"), 12, false, ListMark::kForwarded},
      {"1 2            " + Sjis("済"), 12, false, ListMark::kRead},
      {"   3", 3, false, ListMark::kOther},  // cut short: the other columns are blanks
      {"", std::nullopt, false, ListMark::kOther},
      {Sjis("番号またはコマンド="), std::nullopt, false, ListMark::kOther},
      {"  -1 ***", std::nullopt, true, ListMark::kOther},
      {"99999", 9999, false, ListMark::kOther},  // bytes 1-4 only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ArrivalEntry entry = ReadArrivalEntry(c.line);
    EXPECT_EQ(entry.number, c.number);
    EXPECT_EQ(entry.binary, c.binary);
    EXPECT_EQ(entry.mark, c.mark);
  }
  EXPECT_EQ(ArrivalCount(Sjis("到着メール") + "            5" + Sjis("通") + "\r\n"), 5);
  EXPECT_EQ(ArrivalCount(Sjis("到着メール")), 0) << "a header without its count";
  EXPECT_EQ(ArrivalCount(Sjis("メール")), std::nullopt);
}

// The list and the mail as shown tell the same mail by the same fields; a
// list line cut short has an empty title, as trailing blanks are none.
TEST(MailLines, WhatAMailIsByItsListLineAndByItsHeader) {
  const ArrivalEntry listed =
      ReadArrivalEntry("   1 ***       " + Sjis("未 95/03/04 RUM00001 議事録のファイル  ") + "\r\n");
  EXPECT_EQ(listed.identity.date.View(), "95/03/04");
  EXPECT_EQ(listed.identity.sender.View(), "RUM00001");
  EXPECT_EQ(listed.identity.title.View(), Sjis("議事録のファイル"));
  EXPECT_TRUE(listed.identity.binary);
  const ArrivalEntry shortId = ReadArrivalEntry("  12           " + Sjis("済 95/03/01 ABC      題"));
  EXPECT_EQ(shortId.identity.sender.View(), "ABC");
  EXPECT_EQ(shortId.identity.title.View(), Sjis("題"));
  const ArrivalEntry cut = ReadArrivalEntry("   3           " + Sjis("済 95/03"));
  EXPECT_EQ(cut.identity.date.View(), "95/03");
  EXPECT_TRUE(cut.identity.sender.Empty());
  EXPECT_TRUE(cut.identity.title.Empty());

  const MailIdentity shown =
      ShownMailIdentity("#       1         95/03/04    08:30:15\r\n",
                        Sjis("発信者：") + "RUM00001      " + Sjis("山田　一郎") + "\r\n",
                        Sjis("件名　：議事録のファイル") + "\r\n", true);
  EXPECT_TRUE(SameMail(shown, listed.identity));
  EXPECT_FALSE(SameMail(ShownMailIdentity("#       1         95/03/04", "", Sjis("件名　：議事録"), false),
                        listed.identity))
      << "no sender, and a text mail";
  EXPECT_TRUE(ShownMailIdentity("#", "", "not a title line", false).title.Empty());
  EXPECT_TRUE(IsTitleLine(Sjis("件名　：")));
  EXPECT_TRUE(IsAttachmentLine(Sjis("添付　：A.TXT  3バイト")));
  EXPECT_FALSE(IsAttachmentLine(Sjis("添付")));
}

TEST(MailLines, TheRecordHeaderOfAReceivedMail) {
  const std::string number = "#       3         95/03/04    08:30:15\r\n";
  const std::string sender = Sjis("発信者：") + "RUM00001      " + Sjis("山田　一郎") + "\r\n";
  EXPECT_EQ(ReceivedMailHeader(ReadMailHead(number, sender)),
            "---/ RUM00001 " + Sjis("山田　一郎") + "       /-----/ 1995" + Sjis(" 年 03 月 04 日 (土)  ") +
                "08:30:15\r\n");
  const std::string longName = Sjis("とても長い名前の発信者さん");
  const std::string header =
      ReceivedMailHeader(ReadMailHead(number, Sjis("発信者：") + "RUM00001      " + longName + "\r\n"));
  EXPECT_NE(header.find(longName + " /-----/"), std::string::npos) << "a long name stays whole";
  // Lines cut short anywhere read as blanks and zeros, never past their end.
  for (const std::string& cut : {std::string("#"), std::string("#       3   "), std::string()}) {
    const std::string shortHeader = ReceivedMailHeader(ReadMailHead(cut, Sjis("発信")));
    EXPECT_TRUE(shortHeader.starts_with("---/          ")) << shortHeader;
    EXPECT_TRUE(shortHeader.ends_with(Sjis(" 月 00 日 (火)  ") + "\r\n")) << shortHeader;
  }
}

}  // namespace
}  // namespace rumo

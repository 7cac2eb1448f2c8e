// The logs read back for the digest: record headers, messages and title
// lines, the mail, billing, news, transfer and call logs, and what each
// reader makes of a log cut short or of lines that only look like its own.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "digest/call_log_reading.h"
#include "digest/dated_log_reading.h"
#include "digest/digest_builder.h"
#include "digest/log_name_kind.h"
#include "digest/mail_log_reading.h"
#include "digest/message_lines.h"
#include "digest/record_header_fields.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// The tests write logs as UTF-8 literals, turn them into the Shift JIS of the real logs with this
// helper, and hand them to the readers. The first tests take the line readers one at a time, for
// record headers, message starts, title lines and log names. The service log tests then go through
// BuildDigest, which puts those together into services, rooms and entries. The mail, dated,
// transfer and call logs are read by their own functions. Throughout, a line that cannot be read
// as a record has to be rejected or kept as plain text.
std::string S(std::string_view utf8) { return Sjis(utf8); }

// Lines joined with CR LF, each ended.
std::string Log(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Level 3, room 1 of PCSOFT's forum, as the patrol writes its header.
std::string ForumHeader() {
  return S("---/ PCSOFT               ( 3, 1)  /--SIG         --/ 1995/03/04 (土) 09:05:07");
}

// The lookup gives no structure for any code, so the digest comes from the logs' own text and
// names alone.
Digest DigestOf(const std::vector<LogText>& logs) {
  const auto none = [](std::string_view) -> std::optional<ServiceStructure> { return std::nullopt; };
  return BuildDigest(logs, none);
}

// The brackets hold either a level and a room, as "( 3, 1)", or a room alone, as "( 2   )", which
// gives level 0. Finding the fields by the brackets and not by column is what lets a code of 23
// letters push the rest to the right and still be read.
TEST(RecordHeader, FieldsAreFoundByTheirBracketsAndAnythingLessIsNoHeader) {
  struct Case {
    const char* what;
    std::string line;
    bool header;
    std::string code;
    int level;
    int room;
  };
  const std::vector<Case> cases = {
      {"a level and a room", ForumHeader(), true, "PCSOFT", 3, 1},
      {"a room alone", "---/ TETSUDO              ( 2   )  /--VAP         --/ 1995/03/04 09:05:07", true,
       "TETSUDO", 0, 2},
      {"a code longer than its column", "---/ ABCDEFGHIJKLMNOPQRSTUVW ( 1   )  /--CUG         --/ 1995/03/04",
       true, "ABCDEFGHIJKLMNOPQRSTUVW", 0, 1},
      {"cut in the kind", "---/ PCSOFT               ( 3, 1)  /--SI", false, "", 0, 0},
      {"cut in the room", "---/ PCSOFT               ( 3", false, "", 0, 0},
      {"the start alone", "---/ ", false, "", 0, 0},
      {"a mail header", "---/ RUM00001 Yamada           /-----/ 1995 年 03 月 04 日", false, "", 0, 0},
      {"letters for the room", "---/ PCSOFT               ( x, y)  /--SIG         --/ 1995/03/04", false, "",
       0, 0},
      {"no code", "---/ ( 1   )  /--SIG         --/ 1995/03/04", false, "", 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<RecordHeaderFields> fields = ReadRecordHeader(c.line);
    ASSERT_EQ(fields.has_value(), c.header) << c.what;
    // For a line that is no header, the code, level and room in the table are fillers and are not
    // compared.
    if (!fields) continue;
    EXPECT_EQ(fields->code, c.code) << c.what;
    EXPECT_EQ(fields->level, c.level) << c.what;
    EXPECT_EQ(fields->room, c.room) << c.what;
  }
  const std::string header = ForumHeader();
  const RecordHeaderFields forum = *ReadRecordHeader(header);
  // The kind stands padded with blanks between its dashes, and the blanks must not come along.
  EXPECT_EQ(forum.kindName, "SIG");
  // The date is the whole rest of the line, weekday and time included.
  EXPECT_EQ(forum.date, S("1995/03/04 (土) 09:05:07"));
}

TEST(MessageLines, HeadersAndTitleLinesGiveTheirFieldsAndStatusLinesNone) {
  // A full-width space stands between the numbers and the date here, while the other fields are
  // parted by plain blanks. The number stays text, so its leading zeros are kept.
  const std::optional<DigestEntry> message =
      ReadMessageStart(S("#0012/0020　95/03/20 RUM00001 Re:はじめまして"));
  ASSERT_TRUE(message);
  EXPECT_EQ(message->number, "0012");
  EXPECT_EQ(message->date, "95/03/20");
  EXPECT_EQ(message->sender, "RUM00001");
  EXPECT_EQ(message->title, S("Re:はじめまして"));

  // Without a date the reader cannot tell a sender from a title, so everything after the numbers
  // becomes the title.
  const std::optional<DigestEntry> untidy = ReadMessageStart("#7/9 a title without a date");
  ASSERT_TRUE(untidy);
  EXPECT_EQ(untidy->title, "a title without a date");
  EXPECT_TRUE(untidy->sender.empty());

  // The first two are status lines, which also start with two numbers but go on with a run of
  // blanks or the <BM> mark. The others lack text after the numbers, lack the first number, have a
  // blank after the #, or use a full-width #. Taking a status line for a message would give the
  // digest entries that nobody wrote.
  for (const std::string& line : {std::string("#0001/0005            ") + S("　") + S("自動巡回ソフト"),
                                  std::string("#0001/0005        <BM>") + S("　"), std::string("#0001/0005"),
                                  std::string("#/0005 x"), std::string("# 1/2 x"), S("＃0001/0005　x")}) {
    EXPECT_FALSE(ReadMessageStart(line)) << SjisToUtf8(line);
  }

  // A title line starts with its number and no #, which is why it has a reader of its own.
  const std::optional<DigestEntry> title = ReadTitleLine(S(" 123 95/03/01 RUM00001 はじめまして"));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->number, "123");
  EXPECT_EQ(title->title, S("はじめまして"));
  // A heading without a number, the number zero, a number with nothing after it and full-width
  // digits are all refused.
  for (const std::string& line :
       {S("番号　タイトル"), std::string("   0 x"), std::string("12"), S("　１２ x")}) {
    EXPECT_FALSE(ReadTitleLine(line)) << SjisToUtf8(line);
  }
}

// The sign after the code picks the area, and some areas have a second sign for their title lists:
// _ and % for a forum, ~ and & for a conference. The letters after the sign matter too, since ~T
// is a board and ~B an entry log. A code that is too long, a missing code or a lower-case letter
// in the suffix, as in PCSOF_0a, falls back to a plain text file of kind kService, just like
// PCSOFT.TXT.
TEST(LogNameKind, TheSuffixAfterTheCodeSaysWhatTheLogHolds) {
  struct Case {
    const char* path;
    DigestLogKind kind;
    RoomArea area;
    bool titles;
  };
  const std::vector<Case> cases = {
      {"LOG/PCSOFT/PCSOF_01", DigestLogKind::kService, RoomArea::kForum, false},
      {"PCSOF%31", DigestLogKind::kService, RoomArea::kForum, true},
      {"TETSU~01", DigestLogKind::kService, RoomArea::kConference, false},
      {"TETSU&3A", DigestLogKind::kService, RoomArea::kConference, true},
      {"ABC#01", DigestLogKind::kService, RoomArea::kOsl, false},
      {"PCSOF$02", DigestLogKind::kService, RoomArea::kLibrary, false},
      {"DENGON/DENGO~T", DigestLogKind::kService, RoomArea::kBoard, false},
      {"CIRCLE/C0001&C", DigestLogKind::kService, RoomArea::kBoard, true},
      {"CLUB/K0001$C", DigestLogKind::kService, RoomArea::kClubLibrary, false},
      {"PCSOFT/PCSOF~B", DigestLogKind::kEntry, RoomArea::kText, false},
      {"LOG/MAIL", DigestLogKind::kMail, RoomArea::kText, false},
      {"BILL", DigestLogKind::kBill, RoomArea::kText, false},
      {"NEWS", DigestLogKind::kNews, RoomArea::kText, false},
      {"TEL/TELFEE.TEL", DigestLogKind::kTelfee, RoomArea::kText, false},
      {"UPDOWN.LOG", DigestLogKind::kUpDown, RoomArea::kText, false},
      {"PCSOFT.TXT", DigestLogKind::kService, RoomArea::kText, false},
      {"TOOLONGCODE_01", DigestLogKind::kService, RoomArea::kText, false},
      {"_01", DigestLogKind::kService, RoomArea::kText, false},
      {"PCSOF_0a", DigestLogKind::kService, RoomArea::kText, false},
  };
  for (const Case& c : cases) {
    // Some paths carry directories and some do not; the kind has to come out of the last part of
    // the path.
    const LogNameKind kind = KindOfLogName(c.path);
    EXPECT_EQ(kind.kind, c.kind) << c.path;
    EXPECT_EQ(kind.area, c.area) << c.path;
    EXPECT_EQ(kind.titles, c.titles) << c.path;
  }
}

// Two readings of the same room in two logs go together; the rooms follow a
// visit's order; a log's text outside any record goes under its own name.
TEST(ServiceLogs, ReadingsGroupByServiceAndRoomInTheOrderOfAVisit) {
  // The same header for a forum room and a conference room: the log's name tells them apart.
  const std::string room1 =
      S("---/ PCSOFT               ( 1   )  /--SIG         --/ 1995/03/04 (土) 09:05:07");
  // Four logs make two services here. The first and third share a name and a room header, the
  // second has the same header under a conference name, and the last has no header at all.
  const Digest d = DigestOf({
      {"PCSOFT/PCSOF_01",
       "\r\n" + ForumHeader() + "\r\n" +
           Log({S("#0001/0001　95/03/05 RUM00005 EMSの設定"), S("　CONFIG.SYSの書き方です。"), "", "", room1,
                S("#0004/0005　95/03/04 RUM00001 未読ポインタ"), S("　最新の２０件。")})},
      {"PCSOFT/PCSOF~01", Log({"", room1, S("#0021/0022　95/03/12 RUM00001 四月の議題")})},
      {"PCSOFT/PCSOF_01", Log({room1, S("#0005/0005　95/03/05 RUM00002 次の発言")})},
      {"PCSOFT.TXT", Log({S("#0001/0005　95/03/01 RUM00001 はじめまして"), S("　本文")})},
  });
  ASSERT_EQ(d.services.size(), 2U);
  const DigestService& pcsoft = d.services[0];
  EXPECT_EQ(pcsoft.code, "PCSOFT");
  EXPECT_EQ(pcsoft.kindName, "SIG");
  ASSERT_EQ(pcsoft.rooms.size(), 3U);
  EXPECT_EQ(pcsoft.rooms[0].area, RoomArea::kForum);
  EXPECT_EQ(pcsoft.rooms[0].room, 1);
  ASSERT_EQ(pcsoft.rooms[0].entries.size(), 2U) << "both readings of forum room 1";
  EXPECT_EQ(pcsoft.rooms[0].entries[1].title, S("次の発言"));
  // The level 3 record comes first in the first log, yet its room stands after room 1 of the top
  // level: the rooms are sorted and do not keep the order of reading.
  EXPECT_EQ(pcsoft.rooms[1].level, 3);
  EXPECT_EQ(pcsoft.rooms[1].entries[0].lines, std::vector<std::string>{S("　CONFIG.SYSの書き方です。")})
      << "the blank lines after the body are not part of it";
  EXPECT_EQ(pcsoft.rooms[2].area, RoomArea::kConference);

  const DigestService& file = d.services[1];
  // With no record header there is no code to group by, so the log stays apart from PCSOFT,
  // although its name begins with the same letters.
  EXPECT_TRUE(file.file);
  EXPECT_EQ(file.code, "PCSOFT.TXT");
  ASSERT_EQ(file.rooms.size(), 1U);
  EXPECT_EQ(file.rooms[0].entries[0].title, S("はじめまして"));
}

// A log cut in the middle of a header, of a character or of a line; a line
// that starts like a header but is none; a header with nothing under it.
TEST(ServiceLogs, ALogCutAnywhereGivesWhatItHoldsAndNoLineIsLost) {
  const std::string header = ForumHeader();
  // The first log holds one message with a cut header in its body, then the full header again, a
  // header cut after 30 bytes, and a message whose title ends in half a character. The second log
  // is a header and nothing more.
  const Digest d = DigestOf(
      {{"PCSOFT/PCSOF_01", Log({header, S("#0001/0002　95/03/06 RUM00006 日本語表示"),
                                "---/ PCSOFT               ( 3", S("　本文の途中")}) +
                               header + "\r\n" + header.substr(0, 30) + "\r\n#0002/0002 " + S("表") + "\x82"},
       {"PCSOFT/PCSOF_02", "---/ PCSOFT               ( 2   )  /--SIG         --/ 1995/03/04 09:05:07"}});
  ASSERT_EQ(d.services.size(), 1U);
  ASSERT_EQ(d.services[0].rooms.size(), 1U) << "the room of the header with nothing under it is left out";
  const std::vector<DigestEntry>& entries = d.services[0].rooms[0].entries;
  // The repeated header names the same room, so its entries join the first one: message 1, the
  // text before any message of the second record, and message 2.
  ASSERT_EQ(entries.size(), 3U);
  EXPECT_EQ(entries[0].lines, (std::vector<std::string>{"---/ PCSOFT               ( 3", S("　本文の途中")}))
      << "a cut header is a line of the body";
  EXPECT_EQ(entries[1].lines, std::vector<std::string>{header.substr(0, 30)})
      << "text before the first message";
  // 0x82 is the first byte of a two-byte Shift JIS character whose second byte was cut off. The
  // reader has to pass it on unchanged and must not reach past the end of the text for the missing
  // byte.
  EXPECT_EQ(entries[2].title, S("表") + "\x82") << "the half character stays for the page to replace";
}

TEST(ServiceLogs, TitleListsGiveOneEntryATitle) {
  // The % in the log's name is what makes the numbered lines count as titles; they have no # to
  // mark them as messages.
  const Digest d =
      DigestOf({{"LOG/PCSOFT/PCSOF%31", Log({"", ForumHeader(), S("   1 95/03/05 RUM00005 EMSの設定"),
                                             S("   2 95/03/06 RUM00006 日本語表示"),
                                             S("番号またはコマンドが間違っています。訂正して下さい。")})}});
  ASSERT_EQ(d.services.size(), 1U);
  const DigestRoom& room = d.services[0].rooms[0];
  EXPECT_TRUE(room.titlesOnly);
  ASSERT_EQ(room.entries.size(), 2U);
  EXPECT_EQ(room.entries[1].number, "2");
  // The error line has no number of its own, so it cannot start an entry and goes to title 2.
  EXPECT_EQ(room.entries[1].lines.size(), 1U) << "the host's end of the list stays, under the last title";
}

TEST(MailLog, ReceivedAndSentMailsWithTheirSendersDatesAndSubjects) {
  // The log starts in the middle of a mail and ends in the middle of a header, with a received and
  // a sent mail between. Sender and date of the received mail come from its header line, the title
  // from the subject line in its text.
  const std::vector<DigestMail> mails = ReadMailLog(
      S("half a mail from before\r\n") +
      Log({S("---/ RUM00001 山田　一郎       /-----/ 1995 年 03 月 02 日 (木)  23:59:01"),
           "#       3         95/03/02    23:59:01", "", S("発信者：RUM00001      山田　一郎"),
           S("受信者：RUM00002      佐藤　花子"), S("件名　：次回の<定例会>"), S("次回は３月２５日です。"),
           "", S("---/ Sent mail /---------------------/ 1995 年 03 月 04 日 (土)  09:10:00"), "To:RUM00001",
           "SUB:Re: minutes", "Thanks.", "---/ Sent mail /---"}));
  // The text before the first header counts as a mail of its own, and so does the cut header at
  // the end, which makes four.
  ASSERT_EQ(mails.size(), 4U);
  EXPECT_EQ(mails[0].entry.lines, std::vector<std::string>{S("half a mail from before")});
  const DigestEntry& received = mails[1].entry;
  EXPECT_FALSE(mails[1].sent);
  // The blanks that pad the name up to the next dashes are dropped, but the full-width space
  // inside the name stays.
  EXPECT_EQ(received.sender, S("RUM00001 山田　一郎"));
  EXPECT_EQ(received.date, S("1995 年 03 月 02 日 (木)  23:59:01"));
  EXPECT_EQ(received.title, S("次回の<定例会>"));
  EXPECT_EQ(received.lines.front(), S("発信者：RUM00001      山田　一郎")) << "the # line is left out";
  // The empty line before the next header is not kept, so the body ends with its last line of
  // text.
  EXPECT_EQ(received.lines.back(), S("次回は３月２５日です。"));
  EXPECT_TRUE(mails[2].sent);
  // For a sent mail the sender field holds the whole To: line, prefix included, while the title is
  // what follows SUB:.
  EXPECT_EQ(mails[2].entry.sender, "To:RUM00001");
  EXPECT_EQ(mails[2].entry.title, "Re: minutes");
  EXPECT_TRUE(mails[3].sent) << "a header cut after its label";
  EXPECT_TRUE(mails[3].entry.date.empty());
}

TEST(DatedLogs, BillingAndNewsRecordsUnderTheirDatedHeaders) {
  // The reader is told which label to look for, so a header with another label is ordinary text to
  // it.
  const std::vector<DatedText> bills =
      ReadDatedLog(Log({"---/ BILL /--------------------------/ 1995 " + S("年 03 月 04 日 (土)  09:06:00"),
                        S("番号　　年/月　　　接続時間　　　ご利用料金"), S("　 1　　93/01　　　 7:17:00"),
                        "---/ NEWS /--- not ours", ""}),
                   "BILL");
  ASSERT_EQ(bills.size(), 1U);
  EXPECT_EQ(bills[0].date, "1995 " + S("年 03 月 04 日 (土)  09:06:00"));
  // The column heading, the one row and the NEWS line; the empty line at the end is dropped.
  EXPECT_EQ(bills[0].lines.size(), 3U);
  EXPECT_TRUE(ReadDatedLog("", "NEWS").empty());
}

TEST(CallLogs, TransfersAndCallsReadByTheirColumnsAndOddLinesKeptWhole) {
  const std::vector<DigestTransfer> transfers = ReadUpDownLog(
      Log({"95.03.20 21:05:09 DL[00:10] DATA    .BIN (1024.0 b/s)[Quick VAN] PC-VAN",
           "95.03.20 21:06:00 UP[01:02] README  .    (  10.0 b/s)[Quick VAN] PC-VAN",
           "95.03.20 21:07:00 DL[00:01] LONGNAMEOFAFILE.TEXT (   1.0 b/s)[Quick VAN] PC-VAN",
           "95.03.20 21:05", "", "garbage ( x )[y",
           "95.03.20 21:08:00 DL[00:03] CUT     .BIN (  80.0 b/s)[Quick VAN] PC-VAN" + S(" [中断]")}));
  // Seven lines go in and the empty one is skipped, so the cut transfer, last in the log, is
  // number 5.
  ASSERT_EQ(transfers.size(), 6U);
  EXPECT_TRUE(transfers[0].completed);
  EXPECT_EQ(transfers[5].name, "CUT.BIN");
  EXPECT_FALSE(transfers[5].completed) << "the mark of a transfer cut short";
  EXPECT_TRUE(transfers[0].download);
  // Name and extension are padded to 8 and 3 columns in the log and have to be joined again
  // without the blanks.
  EXPECT_EQ(transfers[0].name, "DATA.BIN");
  EXPECT_EQ(transfers[0].duration, "00:10");
  EXPECT_EQ(transfers[0].speed, "1024.0 b/s");
  EXPECT_EQ(transfers[0].when, "95.03.20 21:05:09");
  EXPECT_FALSE(transfers[1].download);
  // An empty extension must not leave the dot behind.
  EXPECT_EQ(transfers[1].name, "README");
  // This name is longer than its columns and moves everything after it, yet it has to come out
  // whole.
  EXPECT_EQ(transfers[2].name, "LONGNAMEOFAFILE.TEXT");
  // An empty name marks a line that could not be read as a transfer; its text is then found in
  // line, so that the digest can still show it.
  EXPECT_TRUE(transfers[3].name.empty());
  EXPECT_EQ(transfers[3].line, "95.03.20 21:05");
  // Brackets alone are not enough to make a transfer of a line.
  EXPECT_EQ(transfers[4].line, "garbage ( x )[y");

  const std::vector<DigestCall> calls = ReadTelfeeLog(
      Log({"1995/03/04 09:05:07 00:12:34    50  : PC-VAN 2400     ", "1995/03/04 09:05:07 00:12:34",
           "1995/03/04 10:00:00 00:03:01    40  : PC-VAN 9600     " + S(" [上限]")}));
  // The second line stops after the duration. It stays in its place among the calls with its text
  // kept whole, as the last check shows.
  ASSERT_EQ(calls.size(), 3U);
  EXPECT_FALSE(calls[0].capped);
  EXPECT_EQ(calls[2].speed, "9600") << "the cap's mark is no part of the speed";
  EXPECT_TRUE(calls[2].capped);
  EXPECT_EQ(calls[0].start, "1995/03/04 09:05:07");
  EXPECT_EQ(calls[0].duration, "00:12:34");
  EXPECT_EQ(calls[0].fee, "50");
  // The speed is the number after the network's name, without the blanks that fill its column.
  EXPECT_EQ(calls[0].speed, "2400");
  EXPECT_EQ(calls[1].line, "1995/03/04 09:05:07 00:12:34");
}

}  // namespace
}  // namespace rumo

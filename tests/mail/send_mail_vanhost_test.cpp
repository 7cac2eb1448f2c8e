// Mail sent to the demo host in process, by F9's SendMail and by the PAD's
// "#TMAIL" and "#BMAIL": what the host heard, what it stored in the
// recipient's box (a binary mail's file byte for byte) and the MAIL log;
// a rejected address leaving the host ready for the next command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line/logout.h"
#include "mail/mail_call.h"
#include "mail/send_mail.h"
#include "pad/run/pad_interpreter.h"

namespace rumo {
namespace {

// Every byte value, more than one Quick VAN block's worth.
std::string BinaryFile() {
  std::string bytes;
  // 7 is odd, so any 256 bytes in a row that share one i / 256 run through all 256 values. The i /
  // 256 term shifts each run by one: byte 0 is 0, byte 256 is 1. A block lost, repeated or swapped
  // would therefore show in the comparison.
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 7 + i / 256) & 0xFF);
  return bytes;
}

// A call by the demo user RUM00002, already logged in once constructed, with a text and a binary
// file waiting in UP. Settings can still be changed between construction and the first Send.
struct SendCall : MailCall {
  explicit SendCall(host::HostData data = DemoData()) : MailCall(std::move(data)) {
    WriteFile("UP/MAIL.TXT", "line1\r\n..\r\nline2\r\n");
    WriteFile("UP/PIC.BIN", BinaryFile());
    // The host is already talking from here on, so a fault meant to count its lines from the start
    // of the call must be in the data given to the constructor.
    LogIn();
  }
  void Send(std::string_view recipient, bool isText = true) {
    // isText picks the file as well as the way it is sent, so the two cannot disagree.
    const char* file = isText ? "UP/MAIL.TXT" : "UP/PIC.BIN";
    SendMail(program, {.recipient = recipient, .title = "Hello", .path = dir.File(file), .isText = isText});
  }
  void RunPadText(std::string_view pad) {
    WriteFile("UP/TEST.PAD", pad);
    // The interpreter's result is dropped; the tests judge by what the host heard and stored and
    // by the log.
    static_cast<void>(RunPad(program, dir.File("UP/TEST.PAD")));
  }
  // The newest mail in RUM00001's box came from RUM00002 with this title.
  [[nodiscard]] const host::Mail* NewMail(std::string_view title) {
    // The box has its newest mail at the front. The pointer returned leads into the box itself, so
    // use it before another mail arrives or one is deleted.
    const std::vector<host::Mail>& box = BoxOf("RUM00001");
    if (box.empty() || box.front().title != title || box.front().senderId != "RUM00002") return nullptr;
    return &box.front();
  }
};

TEST(SendMailToVanhost, ARejectedAddressThenAnAcceptedOne) {
  struct Case {
    bool hostFormat;
    std::vector<std::string> sent;
    std::string mailLog;
  };
  // The refused address ends the first sending at once, with no title or body. The second "J SEND"
  // is then typed at the address prompt still open, and the host must take it there.
  const std::vector<std::string> ownSent = {"J SEND", "RUM09999", "J SEND", "RUM00001", "",
                                            "Hello",  "line1",    "line2",  "..",       "G"};
  std::vector<std::string> hostSent = ownSent;
  // Puts "RB" before the closing "G", giving "..", "RB", "G": the mail has to be shown for the log
  // before it is sent off.
  hostSent.insert(hostSent.end() - 1, "RB");
  // In its own format the program logs the refused mail's body under ERROR; in the host's format
  // there was no showing to copy, so the first header stands alone.
  const std::vector<Case> cases = {
      {false, ownSent,
       "<sent>\r\nTo:RUM09999  "
       "ERROR\r\nline1\r\nline2\r\n<sent>\r\nTo:RUM00001\r\nSUB:Hello\r\nline1\r\nline2\r\n"},
      {true, hostSent,
       "<sent>\r\n<sent>\r\n" + S("宛先　：") + "RUM00001 \r\n" + S("件名　：") +
           "Hello\r\nline1\r\nline2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hostFormat ? "the host's format" : "own format");
    SendCall world;
    world.program.config.config.hostMailFormat = c.hostFormat ? 1 : 0;
    const std::size_t boxBefore = world.BoxOf("RUM00001").size();
    world.Send("rum09999");
    world.Send("rum00001");
    EXPECT_EQ(world.CallerLinesFrom("J SEND"), c.sent);
    EXPECT_EQ(world.MailLogMarked(), c.mailLog);
    // Two sendings but one new mail: the refused one must leave nothing behind.
    ASSERT_EQ(world.BoxOf("RUM00001").size(), boxBefore + 1);
    const host::Mail* mail = world.NewMail("Hello");
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->body, (std::vector<std::string>{"line1", "line2"}));
    EXPECT_FALSE(mail->attachment);
    EXPECT_TRUE(world.program.call.carrierPresent);
    EXPECT_FALSE(gAbortRequested);
  }
}

TEST(SendMailToVanhost, ATitleThatIsAHostCommandIsNotSentAfterARejectedAddress) {
  SendCall world;
  // After the refusal the host is still at its address prompt, which also takes commands. A title
  // sent there regardless would be obeyed as "OFF" and end the call, hence the check of the
  // carrier below.
  SendMail(world.program, {.recipient = "RUM09999", .title = "OFF", .path = world.dir.File("UP/MAIL.TXT")});
  EXPECT_EQ(world.CallerLinesFrom("J SEND"), (std::vector<std::string>{"J SEND", "RUM09999"}));
  EXPECT_TRUE(world.program.call.carrierPresent);
}

TEST(SendMailToVanhost, ABinaryMailByTheProgramsOwnQuickVan) {
  SendCall world;
  // Neither internalQuickVan nor a spawner is set here, so the test rests on the settings the
  // world starts with.
  world.Send("RUM00001", false);
  EXPECT_EQ(world.CallerLinesFrom("J SEND"),
            (std::vector<std::string>{"J SEND", "RUM00001", "UP", "2", "2", "Hello", "Y", ""}));
  EXPECT_EQ(world.MailLogMarked(),
            "<sent>\r\nTo:RUM00001\r\nSUB:Hello\r\nFile:" + world.dir.File("UP/PIC.BIN") + "\r\n");
  const host::Mail* mail = world.NewMail("Hello");
  ASSERT_NE(mail, nullptr);
  ASSERT_TRUE(mail->attachment);
  // The host is given the bare file name, without the directory it was sent from.
  EXPECT_EQ(mail->attachment->name, "PIC.BIN");
  EXPECT_EQ(mail->attachment->bytes, BinaryFile());
  EXPECT_TRUE(world.HostSaid(S("　メールを送信しました。")));
  EXPECT_FALSE(gAbortRequested);
}

TEST(PadMailToVanhost, TmailToTwoAddressesOneRejected) {
  SendCall world;
  // The second address is refused at the prompt for further ones. That does not spoil the first:
  // the empty line closes the list and the mail goes to RUM00001 alone.
  world.RunPadText("#TMAIL\r\n#ID=RUM00001\r\n#ID=RUM09999\r\n#TITLE=Hi\r\nb1\r\nb2\r\n#END\r\n");
  EXPECT_EQ(world.CallerLinesFrom("J SEND"),
            (std::vector<std::string>{"J SEND", "RUM00001", "RUM09999", "", "Hi", "b1", "b2", "..", "G"}));
  EXPECT_EQ(world.MailLogMarked(), "<sent>\r\nTo:RUM00001\r\nTo:RUM09999  ERROR\r\nSUB:Hi\r\nb1\r\nb2\r\n");
  const host::Mail* mail = world.NewMail("Hi");
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->body, (std::vector<std::string>{"b1", "b2"}));
}

TEST(PadMailToVanhost, TmailWithEveryAddressRejectedLeavesTheHostReady) {
  SendCall world;
  const std::size_t boxBefore = world.BoxOf("RUM00001").size();
  // With no address accepted, the empty line, title and body are all held back. The "*J READ"
  // after the mail shows that the PAD goes on and that the host still listens.
  world.RunPadText("#TMAIL\r\n#ID=RUM09998\r\n#ID=RUM09999\r\n#TITLE=Hi\r\nb1\r\n#END\r\n*J READ\r\n");
  EXPECT_EQ(world.CallerLinesFrom("J SEND"),
            (std::vector<std::string>{"J SEND", "RUM09998", "RUM09999", "J READ"}));
  // Unlike a refused SendMail, the PAD's record keeps its "SUB:" line.
  EXPECT_EQ(world.MailLogMarked(), "<sent>\r\nTo:RUM09998  ERROR\r\nTo:RUM09999  ERROR\r\nSUB:Hi\r\nb1\r\n");
  EXPECT_EQ(world.BoxOf("RUM00001").size(), boxBefore);
  EXPECT_TRUE(world.HostSaid(S("到着メール"))) << "J READ at the address prompt opened the mail box";
}

TEST(PadMailToVanhost, BmailFromTheUpDirectory) {
  SendCall world;
  // "#FILE" names no directory; the file is found in UP, as the full path in the log confirms.
  world.RunPadText("#BMAIL\r\n#ID=RUM00001\r\n#TITLE=Pic\r\n#FILE=PIC.BIN\r\n");
  EXPECT_EQ(world.CallerLinesFrom("J SEND"),
            (std::vector<std::string>{"J SEND", "RUM00001", "UP", "2", "2", "Pic", "Y", ""}));
  // The PAD's record of a binary mail differs from SendMail's: no "SUB:" line, and an empty line
  // at the end.
  EXPECT_EQ(world.MailLogMarked(),
            "<sent>\r\nTo:RUM00001\r\nFile:" + world.dir.File("UP/PIC.BIN") + "\r\n\r\n");
  const host::Mail* mail = world.NewMail("Pic");
  ASSERT_NE(mail, nullptr);
  ASSERT_TRUE(mail->attachment);
  EXPECT_EQ(mail->attachment->bytes, BinaryFile());
}

// A received mail from RUM00002 as the MAIL log keeps it, dated as the
// host stored it, the weekday written "**".
std::string ReceivedRecord(const host::Mail& mail, int number, std::string_view lines) {
  // The parts are cut by position: "95/03/04" gives "95" at 0, "03" at 3 and "04" at 6. The
  // century is fixed at "19".
  const std::string& d = mail.date;  // "yy/mm/dd"
  return "---/ RUM00002 " + S("佐藤　花子") + "       /-----/ 19" + d.substr(0, 2) + S(" 年 ") +
         d.substr(3, 2) + S(" 月 ") + d.substr(6, 2) + S(" 日 (") + "**)  " + mail.time + "\r\n#       " +
         std::to_string(number) + "         " + d + "    " + mail.time + "\r\n\r\n" + S("発信者：") +
         "RUM00002      " + S("佐藤　花子") + "\r\n" + S("受信者：") + "RUM00001      " + S("山田　一郎") +
         "\r\n" + S("件名　：") + "Hello\r\n" + std::string(lines) + "\r\n";
}

// The weekday after each date of the log's headers as "**": the host dates
// its mail by the machine's calendar.
std::string WithoutWeekdays(std::string log) {
  const std::string before = S(" 日 (");
  for (std::size_t at = log.find(before); at != std::string::npos; at = log.find(before, at + 1)) {
    // A weekday is one kanji, two bytes in Shift-JIS, so two asterisks keep the length of the log
    // and the search can go on from the same place.
    log.replace(at + before.size(), 2, "**");
  }
  return log;
}

TEST(MailBetweenUsers, SentInOneCallAndReadByTheRecipientInTheNext) {
  SendCall world;
  world.program.config.config.deleteReceivedMail = 1;
  world.Send("RUM00001");
  world.Send("RUM00001", false);
  const std::vector<host::Mail>& box = world.BoxOf("RUM00001");
  ASSERT_GE(box.size(), 2U);
  // Copies, because the recipient's reading below deletes the originals. The binary mail was sent
  // last and so comes first in the box.
  const host::Mail binary = box[0];
  const host::Mail text = box[1];
  // The first call must be over, with the line's loss noticed, before the same world can log in as
  // the recipient.
  ASSERT_EQ(Logout(world.program), WaitEnd::kMatched);
  ASSERT_TRUE(world.TerminalUntilLineLoss());
  // Both calls write to the same MAIL log; its length now marks where the received mails will
  // begin.
  const std::size_t sentPart = world.FileText("LOG/MAIL").size();

  world.LogIn("RUM00001");
  ReadMail(world.program);
  // Number 1 is the newest mail. Deleting 3 before 2 keeps the lower numbers valid, and the binary
  // mail, number 1, is deleted after its file has been fetched.
  EXPECT_EQ(
      world.CallerLinesFrom("J READ", 2),
      (std::vector<std::string>{"J READ", "RB3-1", "F", "D3", "Y", "D2", "Y", "DL1", "2", "F", "D1", "Y"}));
  // The demo's own unread mail (number 3) first, then the two sent above.
  const std::string read = WithoutWeekdays(world.FileText("LOG/MAIL").substr(sentPart));
  // The first record opens the text with no line end before it, so the first match is the start of
  // the second record; the 2 added below skips the CR LF.
  const std::size_t second = read.find("\r\n---/ ");
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(read.substr(second + 2), ReceivedRecord(text, 2, "line1\r\nline2\r\n") +
                                         ReceivedRecord(binary, 1, S("添付　：PIC.BIN  3000バイト\r\n")));
  EXPECT_EQ(world.FileText("DOWN/PIC.BIN"), BinaryFile());
  EXPECT_TRUE(world.BoxOf("RUM00001").empty()) << "all read and deleted";
}

// The host's lines in a clean sending of the text mail up to the echo of
// its first body line.
int HostLinesUpToTheFirstBodyLine() {
  // Measures a faultless sending instead of fixing a number, so the drop point follows changes in
  // the host's texts. The sending must match the one in the test that uses the count.
  SendCall clean;
  clean.Send("RUM00001");
  int lines = 0;
  for (const host::TranscriptEntry& entry : clean.host.host.FindTranscript(1)->Entries()) {
    // Pieces without a line end, such as prompts, are not counted. The echo of "line1" is, so the
    // line drops just after it.
    if (entry.party != host::Party::kHost || !entry.lineEnd) continue;
    ++lines;
    if (entry.text == "line1") break;
  }
  return lines;
}

TEST(SendMailToVanhost, ALineLostWhileSendingStoresNothingAndEndsTheCall) {
  struct Case {
    const char* name;
    bool isText;
    std::string mailLogEnd;  // after the "SUB:" line: the lines the host took, or the file
  };
  const std::vector<Case> cases = {
      {"after the body's first line", true, "line1\r\n"},
      {"in the upload", false, "File:UP/PIC.BIN\r\n"},
  };
  const int dropAfterLines = HostLinesUpToTheFirstBodyLine();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::HostData data = DemoData();
    // The faults belong to the caller, not to the recipient.
    host::FaultPlan& faults = data.users[1].faults;  // RUM00002's
    if (c.isText) {
      faults.dropAfterLines = dropAfterLines;
    } else {
      faults.transferFault = host::TransferFault::kDropLine;
    }
    SendCall world(std::move(data));
    const std::size_t boxBefore = world.BoxOf("RUM00001").size();
    world.Send("RUM00001", c.isText);
    std::string logEnd = c.mailLogEnd;
    // "File:" is five characters long, so the directory goes in between it and "UP/PIC.BIN". It is
    // known only once the world exists, which is why the table cannot hold it.
    if (!c.isText) logEnd.insert(5, world.dir.Dir());
    // The log stops with the host: "line2" never got through and must not be recorded as sent.
    EXPECT_EQ(world.MailLogMarked(), "<sent>\r\nTo:RUM00001\r\nSUB:Hello\r\n" + logEnd);
    EXPECT_FALSE(world.program.logs.mail.IsOpen());
    EXPECT_EQ(world.BoxOf("RUM00001").size(), boxBefore);
    EXPECT_TRUE(world.host.host.Uploads().empty());
    // The terminal has to run until it notices the loss; the carrier flag and the fee record of
    // the ended call are checked after that. The expected time stops at the minute, leaving the
    // seconds open.
    ASSERT_TRUE(world.TerminalUntilLineLoss());
    EXPECT_FALSE(world.program.call.carrierPresent);
    EXPECT_TRUE(world.FileText("TEL/TELFEE.TEL").starts_with("1995/03/04 09:05:"));
  }
}

}  // namespace
}  // namespace rumo

/*
 * Drives SendMail against a host that follows a script, and checks both ends of the dialogue: the
 * lines the peer heard and what the MAIL log holds. A script is a list of exchanges, the caller's
 * line and the host's answer to it; the same list, passed through LinesOf, is the expected
 * transcript. Each world therefore needs its script and its body file before SendMail runs. The
 * cases cover text and binary mail, refused addresses, a stop, a lost line and the character code
 * of the body.
 */
#include "mail/send_mail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line/call_fixture.h"
#include "mail/mail_world.h"
#include "programs/qv_on_path.h"
#include "startup/recording_spawner.h"

namespace rumo {
namespace {

struct TextMailCase {
  const char* name;
  const char* recipient;
  // Copied into hostMailFormat; it decides whether the log holds the program's own record or the
  // host's showing of the mail.
  bool hostFormat;
  std::vector<Exchange> host;
  std::string mailLog;  // after the header
};

// The text file holds a ".." line of its own between its two lines.
TEST(SendMail, TextMailTranscriptAndMailLog) {
  const MailTexts t;
  // The host's answer to "RB". Its first line must not reach the log: the expected log of that
  // case is "line1" alone, with neither the "#00000012" line nor the prompt that follows.
  const std::string stored = "#00000012 stored\r\nline1\r\n";
  const std::vector<TextMailCase> cases = {
      {"accepted, own format, recipient in capitals",
       "abc01",
       false,
       {{"J SEND", t.address},
        {"ABC01", t.extra},
        {"", t.textInput},
        {"Hello", ""},
        {"line1", ""},
        {"line2", ""},
        {"..", t.commandOnly},
        {"G", t.command}},
       "To:ABC01\r\nSUB:Hello\r\nline1\r\nline2\r\n"},
      {"accepted, the host's format: its showing of the stored mail",
       "ABC01",
       true,
       {{"J SEND", t.address},
        {"ABC01", t.extra},
        {"", t.textInput},
        {"Hello", ""},
        {"line1", ""},
        {"line2", ""},
        {"..", t.commandOnly},
        {"RB", stored + t.commandOnly},
        {"G", t.command}},
       "line1\r\n"},
      {"rejected, own format: nothing more goes, the body only to the log",
       "xyz",
       false,
       {{"J SEND", t.address}, {"XYZ", t.badAddress}},
       "To:XYZ  ERROR\r\nline1\r\nline2\r\n"},
      {"rejected, the host's format: the header alone",
       "xyz",
       true,
       {{"J SEND", t.address}, {"XYZ", t.badAddress}},
       ""},
  };
  for (const TextMailCase& c : cases) {
    SCOPED_TRACE(c.name);
    MailWorld world;
    // A ".." at the head of a line ends the body for the host, so sending the file's own would cut
    // the mail before line2. The scripts expect it dropped and a single ".." sent after line2.
    world.WriteFile("BODY.TXT", "line1\r\n..\r\nline2\r\n");
    world.program.config.config.hostMailFormat = c.hostFormat ? 1 : 0;
    world.Script(c.host);
    SendMail(world.program, {.recipient = c.recipient, .title = "Hello", .path = world.dir.File("BODY.TXT")});
    EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(c.host));
    EXPECT_EQ(world.MailAfterHeader(), c.mailLog);
    // Holds for the refused cases too: whichever way the dialogue ends, the log is closed and the
    // reception gets its startup route back.
    EXPECT_FALSE(world.program.logs.mail.IsOpen());
    EXPECT_EQ(world.program.reception.route, kStartupRoute);
  }
}

TEST(SendMail, BinaryMailByQvExe) {
  const test::QvOnPath qv;
  const MailTexts t;
  MailWorld world;
  RecordingSpawner spawner;
  world.program.spawner = &spawner;
  world.program.config.config.internalQuickVan = 0;
  world.program.config.config.qvSendOptions = "-s";
  const std::string file = world.dir.File("A.BIN");
  world.WriteFile("A.BIN", "bytes");
  // "UP" stands where a text mail sends the empty line that closes the address list. The title is
  // asked for after the second "2", and the empty line after the transfer brings the command
  // prompt back.
  const std::vector<Exchange> host = {
      {"J SEND", t.address}, {"ABC", t.extra},   {"UP", t.command},      {"2", t.command},
      {"2", t.textInput},    {"Pic", t.confirm}, {"Y", t.startTransfer}, {"", t.command},
  };
  world.Script(host);
  SendMail(world.program, {.recipient = "ABC", .title = "Pic", .path = file, .isText = false});
  EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
  ASSERT_EQ(spawner.runs.size(), 1U);
  // The path is in single quotes, so the shell hands it to QV.EXE as one argument even if the temp
  // directory has a space in its name.
  EXPECT_EQ(spawner.runs[0].back(), "QV.EXE -s '" + file + "'");
  EXPECT_EQ(world.MailAfterHeader(), "To:ABC\r\nSUB:Pic\r\nFile:" + file + "\r\n");
}

// Raises the stop once the host has been silent for ten seconds.
void StopAfterTenSeconds(Program& program) {
  // The clock counts in microseconds, so 10'000'000 is ten seconds on the clock's own reading.
  if (program.machine.clock->Now() >= 10'000'000) gAbortRequested = true;
}

TEST(SendMail, AStopOrALostLineEndsTheDialogue) {
  const MailTexts t;
  for (const bool lineLost : {false, true}) {
    SCOPED_TRACE(lineLost ? "line lost after the address" : "STOP while the host is silent");
    MailWorld world;
    world.WriteFile("BODY.TXT", "line1\r\n");
    // "ABC" gets an empty answer: neither the next prompt nor a refusal comes, which leaves
    // SendMail waiting when the stop or the loss arrives.
    world.Script({{"J SEND", t.address}, {"ABC", ""}});
    if (lineLost) {
      world.peer.SetCarrier(AfterLine("ABC"), false);
    } else {
      world.program.keysDuringReception = &StopAfterTenSeconds;
    }
    SendMail(world.program, {.recipient = "ABC", .title = "Hello", .path = world.dir.File("BODY.TXT")});
    EXPECT_EQ(world.peer.Lines(), (std::vector<std::string>{"J SEND", "ABC"}));
    // An address that was never answered is logged like a refused one: marked ERROR, no "SUB:"
    // line, and the body kept.
    EXPECT_EQ(world.MailAfterHeader(), "To:ABC  ERROR\r\nline1\r\n");
    // The flag is global. The STOP case runs first and must leave it cleared, or the second case
    // would start already stopped.
    EXPECT_EQ(gAbortRequested, lineLost) << "a lost line's stop stays, STOP's is cleared";
  }
}

struct BodyCase {
  const char* name;
  std::string file;
  std::vector<std::string> body;  // as sent and logged; empty: refused
  bool converted = false;
};

// A text in Shift-JIS goes as it stands; one in UTF-8 is converted, with a
// word on the screen, even where its bytes happen to pair as Shift-JIS
// ("こんにちは"); one with a character Shift-JIS lacks goes nowhere.
TEST(SendMail, AUtf8BodyIsConvertedAndOneShiftJisCannotHoldIsRefused) {
  const MailTexts t;
  std::string longUtf8;
  std::string longSjis;
  for (int i = 0; i < 200; ++i) longUtf8 += "あ";
  // Each "あ" is three bytes in UTF-8 and two in Shift-JIS. 127 of them make 254 bytes; a 128th
  // would need 256, so it is left out whole and byte 255 stays unused.
  for (int i = 0; i < 127; ++i) longSjis += Sjis("あ");
  const std::vector<BodyCase> cases = {
      {"Shift-JIS", Sjis("こんにちは\r\n世界\r\n"), {Sjis("こんにちは"), Sjis("世界")}},
      {"ASCII", "hello\r\nworld\n", {"hello", "world"}},
      {"neither (EUC-JP): as it stands", "\xA4\xB3\xA4\xF3\r\n", {"\xA4\xB3\xA4\xF3"}},
      {"UTF-8", "こんにちは\r\n世界\n", {Sjis("こんにちは"), Sjis("世界")}, true},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFｶﾅ ok\n", {Sjis("ｶﾅ ok")}, true},
      {"a long UTF-8 line: 255 bytes at most, whole characters", longUtf8 + "\n", {longSjis}, true},
      {"a character Shift-JIS lacks on line 2", "ok\r\n😀\r\n", {}},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    MailWorld world;
    ScreenLog screens(world.clock);
    world.machine.display = &screens;
    world.WriteFile("BODY.TXT", c.file);
    std::vector<Exchange> host;
    // A refused body leaves the script empty, so the comparison below demands that not even "J
    // SEND" was sent.
    if (!c.body.empty()) {
      host = {{"J SEND", t.address}, {"ABC", t.extra}, {"", t.textInput}, {"Hello", ""}};
      for (const std::string& line : c.body) host.push_back({line, ""});
      host.push_back({"..", t.commandOnly});
      host.push_back({"G", t.command});
    }
    world.Script(host);
    SendMail(world.program, {.recipient = "ABC", .title = "Hello", .path = world.dir.File("BODY.TXT")});
    EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
    EXPECT_EQ(screens.ShowedMessage(Sjis(" 本文は UTF-8 です: Shift-JIS に変えて送ります ")), c.converted);
    if (c.body.empty()) {
      EXPECT_EQ(world.FileText("MAIL"), "");
      const std::string refusal = Sjis(" 本文の 2 行目に Shift-JIS にない文字があります ");
      // The message is centred on row 12. In Shift-JIS a full-width character takes two bytes and
      // two columns, so the byte count (48 here) serves as the width.
      EXPECT_GE(screens.FirstShown((kScreenColumns - static_cast<int>(refusal.size())) / 2, 12, refusal), 0);
      continue;
    }
    std::string logged = "To:ABC\r\nSUB:Hello\r\n";
    // Log lines end in CR LF even where the file had a bare LF, as in "world\n".
    for (const std::string& line : c.body) logged += line + "\r\n";
    EXPECT_EQ(world.MailAfterHeader(), logged);
  }
}

// The file is opened before the host is addressed and before the log gets its header, so a missing
// one leaves no trace in either.
TEST(SendMail, AnUnreadableTextFileSendsNothing) {
  MailWorld world;
  SendMail(world.program, {.recipient = "ABC", .title = "Hello", .path = world.dir.File("MISSING.TXT")});
  EXPECT_TRUE(world.peer.Lines().empty());
  EXPECT_EQ(world.FileText("MAIL"), "");
}

}  // namespace
}  // namespace rumo

#include "mail/send_mail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/mail_world.h"
#include "programs/qv_on_path.h"
#include "startup/recording_spawner.h"

namespace rumo {
namespace {

struct TextMailCase {
  const char* name;
  const char* recipient;
  bool hostFormat;
  std::vector<Exchange> host;
  std::string mailLog;  // after the header
};

// The text file holds a ".." line of its own between its two lines.
TEST(SendMail, TextMailTranscriptAndMailLog) {
  const MailTexts t;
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
    world.WriteFile("BODY.TXT", "line1\r\n..\r\nline2\r\n");
    world.program.config.config.hostMailFormat = c.hostFormat ? 1 : 0;
    world.Script(c.host);
    SendMail(world.program, {.recipient = c.recipient, .title = "Hello", .path = world.dir.File("BODY.TXT")});
    EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(c.host));
    EXPECT_EQ(world.MailAfterHeader(), c.mailLog);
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
  const std::vector<Exchange> host = {
      {"J SEND", t.address}, {"ABC", t.extra},   {"UP", t.command},      {"2", t.command},
      {"2", t.textInput},    {"Pic", t.confirm}, {"Y", t.startTransfer}, {"", t.command},
  };
  world.Script(host);
  SendMail(world.program, {.recipient = "ABC", .title = "Pic", .path = file, .isText = false});
  EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
  ASSERT_EQ(spawner.runs.size(), 1U);
  EXPECT_EQ(spawner.runs[0].back(), "QV.EXE -s '" + file + "'");
  EXPECT_EQ(world.MailAfterHeader(), "To:ABC\r\nSUB:Pic\r\nFile:" + file + "\r\n");
}

// Raises the stop once the host has been silent for ten seconds.
void StopAfterTenSeconds(Program& program) {
  if (program.machine.clock->Now() >= 10'000'000) gAbortRequested = true;
}

TEST(SendMail, AStopOrALostLineEndsTheDialogue) {
  const MailTexts t;
  for (const bool lineLost : {false, true}) {
    SCOPED_TRACE(lineLost ? "line lost after the address" : "STOP while the host is silent");
    MailWorld world;
    world.WriteFile("BODY.TXT", "line1\r\n");
    world.Script({{"J SEND", t.address}, {"ABC", ""}});
    if (lineLost) {
      world.peer.SetCarrier(AfterLine("ABC"), false);
    } else {
      world.program.keysDuringReception = &StopAfterTenSeconds;
    }
    SendMail(world.program, {.recipient = "ABC", .title = "Hello", .path = world.dir.File("BODY.TXT")});
    EXPECT_EQ(world.peer.Lines(), (std::vector<std::string>{"J SEND", "ABC"}));
    EXPECT_EQ(world.MailAfterHeader(), "To:ABC  ERROR\r\nline1\r\n");
    EXPECT_EQ(gAbortRequested, lineLost) << "a lost line's stop stays, STOP's is cleared";
  }
}

TEST(SendMail, AnUnreadableTextFileSendsNothing) {
  MailWorld world;
  SendMail(world.program, {.recipient = "ABC", .title = "Hello", .path = world.dir.File("MISSING.TXT")});
  EXPECT_TRUE(world.peer.Lines().empty());
  EXPECT_EQ(world.FileText("MAIL"), "");
}

}  // namespace
}  // namespace rumo

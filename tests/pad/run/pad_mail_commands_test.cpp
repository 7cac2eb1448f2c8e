/*
 * Plays "#TMAIL" and "#BMAIL" blocks against a scripted host and compares both the lines sent and
 * the text left in the mail log. Each test loads the host's exchanges into a MailWorld before it
 * interprets the PAD text, because the replies must be waiting when the lines go out. The same
 * exchange list then gives the expected lines, so a changed dialogue is edited in one place. The
 * rejected addresses matter most: they decide whether the command goes on to the title or stops
 * talking to the host.
 */
#include "pad/run/pad_mail_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/mail_world.h"
#include "programs/qv_on_path.h"
#include "startup/recording_spawner.h"

namespace rumo {
namespace {

struct TmailCase {
  const char* name;
  bool hostFormat;
  std::string pad;
  std::vector<Exchange> host;
  std::string mailLog;  // after the header
};

TEST(PadTmail, TranscriptAndMailLog) {
  const MailTexts t;
  // The block has no "#END": its ".." closes the body, so "after" is an ordinary PAD line and goes
  // out once the mail is done.
  const std::string twoIds = "#TMAIL\r\n#ID=AAA01\r\n#ID=bad\r\n#TITLE=Hi\r\nb1\r\n..\r\nafter\r\n";
  const std::vector<Exchange> twoIdsHost = {
      {"J SEND", t.address}, {"AAA01", t.extra}, {"bad", t.badExtra},
      {"", t.textInput},     {"Hi", ""},         {"b1", ""},
      {"..", t.commandOnly},
  };
  std::vector<Exchange> ownHost = twoIdsHost;
  ownHost.insert(ownHost.end(), {{"G", t.command}, {"after", ""}});
  std::vector<Exchange> hostFormatHost = twoIdsHost;
  // With the host's format "RB" goes out between ".." and "G", and its reply without the closing
  // prompt is all the log gets: "shown", with no "To:" or "SUB:" lines.
  hostFormatHost.insert(hostFormatHost.end(),
                        {{"RB", "shown\r\n" + t.commandOnly}, {"G", t.command}, {"after", ""}});
  // Where no address stands, the "M" is the PAD's own line after "#END". It follows the last
  // address at once, which shows that neither title nor body went to the host.
  const std::vector<TmailCase> cases = {
      {"one of two rejected, own format; the body ends at its \"..\"", false, twoIds, ownHost,
       "To:AAA01\r\nTo:bad  ERROR\r\nSUB:Hi\r\nb1\r\n"},
      {"one of two rejected, the host's format: its showing of the mail", true, twoIds, hostFormatHost,
       "shown\r\n"},
      {"all rejected: subject and body to the log only",
       false,
       "#TMAIL\r\n#ID=x1\r\n#ID=x2\r\n#TITLE=Hi\r\nb1\r\n#END\r\nM\r\n",
       {{"J SEND", t.address}, {"x1", t.badAddress}, {"x2", t.badAddress}, {"M", t.command}},
       "To:x1  ERROR\r\nTo:x2  ERROR\r\nSUB:Hi\r\nb1\r\n"},
      {"no #ID= line: no address, the mail only in the log",
       false,
       "#TMAIL\r\n#TITLE=Hi\r\nb1\r\n#END\r\nM\r\n",
       {{"J SEND", t.address}, {"M", t.command}},
       "SUB:Hi\r\nb1\r\n"},
      {"#FASTTEXT: the body without awaiting its echo",
       false,
       "#FASTTEXT\r\n#TMAIL\r\n#ID=AAA01\r\n#TITLE=Hi\r\nb1\r\nb2\r\n#END\r\n",
       {{"J SEND", t.address},
        {"AAA01", t.extra},
        {"", t.textInput},
        {"Hi", ""},
        {"b1", ""},
        {"b2", ""},
        {"..", t.commandOnly},
        {"G", t.command}},
       "To:AAA01\r\nSUB:Hi\r\nb1\r\nb2\r\n"},
  };
  for (const TmailCase& c : cases) {
    SCOPED_TRACE(c.name);
    MailWorld world;
    world.program.config.config.hostMailFormat = c.hostFormat ? 1 : 0;
    world.Script(c.host);
    world.Interpret(c.pad);
    EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(c.host));
    EXPECT_EQ(world.MailAfterHeader(), c.mailLog);
    EXPECT_FALSE(world.program.logs.mail.IsOpen());
    EXPECT_FALSE(gAbortRequested);
  }
}

TEST(PadTmail, MoreRecipientsThanTheStoreHoldsAreNotSent) {
  const MailTexts t;
  std::string pad = "#TMAIL\r\n";
  std::vector<Exchange> host = {{"J SEND", t.address}};
  for (int n = 0; n < 45; ++n) {
    const std::string id = "ID" + std::to_string(n);
    pad += "#ID=" + id + "\r\n";
    // Of ID0 to ID44 only the first 41, ID0 to ID40, are expected at the host; the last four are
    // read past. Since each one sent is refused, the next line out is the PAD's "M".
    if (n < 41) host.push_back({id, t.badExtra});
  }
  pad += "#TITLE=Hi\r\nb\r\n#END\r\nM\r\n";
  host.push_back({"M", t.command});
  MailWorld world;
  world.Script(host);
  world.Interpret(pad);
  EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
}

TEST(PadBmail, AFileWithoutDirectoryComesFromTheUpDirectory) {
  const test::QvOnPath qv;
  const MailTexts t;
  MailWorld world;
  RecordingSpawner spawner;
  world.program.spawner = &spawner;
  // With the internal Quick VAN off the transfer goes through the spawner, so the recorded command
  // line can be checked.
  world.program.config.config.internalQuickVan = 0;
  world.program.config.config.qvSendOptions = "-s";
  const std::string file = world.dir.File("F.BIN");
  world.WriteFile("F.BIN", "bytes");
  const std::vector<Exchange> host = {
      {"J SEND", t.address}, {"AAA01", t.extra}, {"UP", t.command},      {"2", t.command},
      {"2", t.textInput},    {"Pic", t.confirm}, {"Y", t.startTransfer}, {"", t.command},
  };
  world.Script(host);
  world.Interpret("#BMAIL\r\n#ID=AAA01\r\n#TITLE=Pic\r\n#FILE=F.BIN\r\n");
  EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
  ASSERT_EQ(spawner.runs.size(), 1U);
  // The last argument is the whole command text: the options, then the file's full path in quotes,
  // though the block names only F.BIN.
  EXPECT_EQ(spawner.runs[0].back(), "QV.EXE -s '" + file + "'");
  EXPECT_EQ(world.MailAfterHeader(), "To:AAA01\r\nFile:" + file + "\r\n\r\n");
}

TEST(PadBmail, AllRejectedSendsNothingMore) {
  const MailTexts t;
  MailWorld world;
  world.program.config.config.hostMailFormat = 1;  // "To:" lines whatever the format
  const std::vector<Exchange> host = {{"J SEND", t.address}, {"x1", t.badAddress}, {"M", t.command}};
  world.Script(host);
  // F.BIN is not written in this test; the refused address ends the dialogue before "UP", and "M"
  // is the PAD's next line.
  world.Interpret("#BMAIL\r\n#ID=x1\r\n#TITLE=Pic\r\n#FILE=F.BIN\r\nM\r\n");
  EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
  EXPECT_EQ(world.MailAfterHeader(), "To:x1  ERROR\r\n");
}

}  // namespace
}  // namespace rumo

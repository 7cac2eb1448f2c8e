// ReadMail against the demo host in process: the demo user's five mails read
// into the MAIL log byte for byte, the binary mail's file fetched, deletion
// on and off, an empty box, a line lost while the mails are shown, and a
// binary mail kept whenever its file did not come (a fresh install, no
// QV.EXE, a QV.EXE that fails).
#include "mail/read_mail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/config_record.h"
#include "core/route_trace.h"
#include "mail/mail_call.h"
#include "programs/qv_on_path.h"
#include "quickvan/transfer/quickvan_receive.h"
#include "quickvan/transfer/transfer_line.h"
#include "startup/recording_spawner.h"

namespace rumo {
namespace {

// The three unread mails, oldest first, as the MAIL log keeps them.
std::string ThreeUnreadMails() {
  const std::string to = S("受信者：") + "RUM00002      " + S("佐藤　花子") + "\r\n";
  return "---/ RUM00001 " + S("山田　一郎") + "       /-----/ 1995" + S(" 年 03 月 02 日 (木)  ") +
         "23:59:01\r\n" + "#       3         95/03/02    23:59:01\r\n\r\n" + S("発信者：") +
         "RUM00001      " + S("山田　一郎") + "\r\n" + to +
         S("件名　：次回の定例会\r\n次回は３月２５日です。\r\n\r\nよろしくお願いします。\r\n\r\n") +
         "---/ RUM00008 " + S("田中　三郎") + "       /-----/ 1995" + S(" 年 03 月 03 日 (金)  ") +
         "19:02:44\r\n" + "#       2         95/03/03    19:02:44\r\n\r\n" + S("発信者：") +
         "RUM00008      " + S("田中　三郎") + "\r\n" + to +
         S("件名　：転送：会場の地図\r\n駅の北口を出て左です。\r\n徒歩５分。\r\n\r\n") + "---/ RUM00001 " +
         S("山田　一郎") + "       /-----/ 1995" + S(" 年 03 月 04 日 (土)  ") + "08:30:15\r\n" +
         "#       1         95/03/04    08:30:15\r\n\r\n" + S("発信者：") + "RUM00001      " +
         S("山田　一郎") + "\r\n" + to +
         S("件名　：議事録のファイル\r\n添付　：GIJIROKU.TXT  46バイト\r\n議事録を送ります。\r\n\r\n");
}

TEST(ReadMail, TheDemoBoxIsLoggedFetchedAndDeletedAsChosen) {
  struct Case {
    bool deleting;
    std::vector<std::string> commands;
  };
  // A fresh list ("F") comes before the first deletion or fetch and after
  // each transfer.
  for (const Case& c :
       {Case{true, {"J READ", "RB3-1", "F", "D3", "Y", "D2", "Y", "DL1", "2", "F", "D1", "Y"}},
        Case{false, {"J READ", "RB3-1", "F", "DL1", "2"}}}) {
    SCOPED_TRACE(c.deleting);
    MailCall world(DemoData());
    world.program.config.config.deleteReceivedMail = c.deleting ? 1 : 0;
    world.Read();
    EXPECT_EQ(world.MailCommands(), c.commands);
    EXPECT_EQ(world.FileText("LOG/MAIL"), ThreeUnreadMails());
    EXPECT_EQ(world.FileText("DOWN/GIJIROKU.TXT"), S("第１回　定例会\r\n出席　５名\r\n次回は４月です。\r\n"));
    EXPECT_EQ(world.program.reception.route, kStartupRoute);
    EXPECT_FALSE(gAbortRequested);
  }
}

// On a slow line the reception meets the route many times during the reading.
TEST(ReadMail, TheMailsGoToTheMailLogAloneAndTheRouteComesBack) {
  host::HostData data = DemoData();
  data.users[1].faults.bytesPerSecond = 2400;
  MailCall world(std::move(data));
  world.LogIn();
  test::TraceRoutes(world.program);
  ReadMail(world.program);
  // The list into the global log; then neither log up to the first mail's
  // recipient line, the mails into the MAIL log alone, and neither log for
  // the rest of the reading (the binary mail's fetch).
  const std::vector<CaptureRoute> routes = {kStartupRoute, {}, {.mail = true}, {}};
  EXPECT_EQ(test::gRoutesMet, routes);
  EXPECT_EQ(world.program.reception.route, kStartupRoute) << "the call's route once the reading ends";
}

TEST(ReadMail, ABinaryMailIsDeletedOnlyWhenItsFileCame) {
  using Presence = test::QvOnPath::Presence;
  // What the recorded QV.EXE does while it "runs": gives up as a real one
  // would (the host's transfer cancelled), or takes the file as one that works.
  enum class Qv : std::uint8_t { kNone, kGivesUp, kTakesTheFile };
  struct Case {
    const char* name;
    bool internal;
    Presence presence;
    Qv qv;
    int exitStatus;
    bool fileCame;
    const char* box;  // UTF-8; empty for none
  };
  const bool freshInstall = DefaultConfigRecord("/").internalQuickVan != 0;
  const std::vector<Case> cases = {
      {"a fresh install: the program's own Quick VAN", freshInstall, Presence::kAbsent, Qv::kNone, 0, true,
       ""},
      {"no QV.EXE: nothing runs, a red box", false, Presence::kAbsent, Qv::kNone, 0, false,
       "QV.EXE が見つかりません"},
      {"QV.EXE fails", false, Presence::kPresent, Qv::kGivesUp, 1, false, ""},
      {"QV.EXE ends well without a file", false, Presence::kPresent, Qv::kGivesUp, 0, false, ""},
      {"QV.EXE that the interpreter cannot run", false, Presence::kPresent, Qv::kNone, 127, false,
       "QV.EXE を起動できません"},
      {"QV.EXE brings the file", false, Presence::kPresent, Qv::kTakesTheFile, 0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::QvOnPath path(c.presence);
    MailCall world(DemoData());
    RecordingSpawner spawner;
    spawner.exitStatus = c.exitStatus;
    spawner.whileRunning = [&] {
      if (c.qv == Qv::kGivesUp) CancelHostTransfer(world.program);
      if (c.qv == Qv::kTakesTheFile) static_cast<void>(QuickVanReceive(world.program));
    };
    world.program.spawner = &spawner;
    world.program.config.config.internalQuickVan = c.internal ? 1 : 0;
    world.Read();
    std::vector<std::string> commands = {"J READ", "RB3-1", "F", "D3", "Y", "D2", "Y", "DL1", "2"};
    if (c.fileCame) commands.insert(commands.end(), {"F", "D1", "Y"});
    EXPECT_EQ(world.MailCommands(), commands);
    EXPECT_EQ(std::filesystem::exists(world.dir.File("DOWN/GIJIROKU.TXT")), c.fileCame);
    EXPECT_EQ(world.BoxOf("RUM00002").size(), c.fileCame ? 2U : 3U) << "the binary mail stays";
    EXPECT_EQ(spawner.runs.size(), !c.internal && c.presence == Presence::kPresent ? 1U : 0U);
    EXPECT_EQ(world.HostSaid(S("　ダウンロードを中止しました。")), !c.fileCame);
    if (*c.box != '\0') {
      EXPECT_TRUE(world.screens.ShowedMessage(S(c.box)));
    }
    EXPECT_FALSE(gAbortRequested);
  }
}

// Unread mails below a read one are read too, each run of them with an "RB"
// of its own, before any is deleted; the read ones stay.
TEST(ReadMail, UnreadMailsAroundReadOnesAreAllReadBeforeTheyAreDeleted) {
  struct Case {
    std::size_t readMail;  // the demo mail (from 0, the newest) marked read as well
    std::vector<std::string> commands;
    std::size_t left;
  };
  for (const Case& c : {Case{1, {"J READ", "RB3", "RB1-1", "F", "D3", "Y", "DL1", "2", "F", "D1", "Y"}, 3},
                        Case{0, {"J READ", "RB3-2", "F", "D3", "Y", "D2", "Y"}, 3}}) {
    SCOPED_TRACE(c.readMail);
    host::HostData data = DemoData();
    data.users[1].mailbox[c.readMail].mark = host::MailMark::kRead;
    MailCall world(std::move(data));
    world.program.config.config.deleteReceivedMail = 1;
    world.Read();
    EXPECT_EQ(world.MailCommands(), c.commands);
    const std::vector<host::Mail>& box = world.BoxOf("RUM00002");
    EXPECT_EQ(box.size(), c.left);
    EXPECT_TRUE(std::all_of(box.begin(), box.end(),
                            [](const host::Mail& m) { return m.mark == host::MailMark::kRead; }));
  }
}

TEST(ReadMail, AnEmptyBoxIsListedAndNothingIsRead) {
  host::HostData data = CallHostData();
  data.users.front().mailbox.clear();
  MailCall world(std::move(data), "RUM00001");
  world.Read();
  EXPECT_EQ(world.MailCommands(), std::vector<std::string>{"J READ"});
  EXPECT_EQ(world.FileText("LOG/MAIL"), "");
  EXPECT_EQ(world.program.reception.route, kStartupRoute);
}

// The host marks the mails read as it shows them: the next reading finds
// them by the journal.
TEST(ReadMail, ALineLostWhileTheMailsAreShownDeletesNothingAndTheNextReadingFinishes) {
  host::HostData data = DemoData();
  data.users[1].faults.dropAfterLines = HostLinesOfACleanReadingUpTo("#       2");
  MailCall world(std::move(data));
  world.program.config.config.deleteReceivedMail = 1;
  world.Read();
  EXPECT_EQ(world.MailCommands(), (std::vector<std::string>{"J READ", "RB3-1"}));
  EXPECT_TRUE(world.FileText("LOG/MAIL").starts_with("---/ RUM00001 ")) << "the first mail's copy, cut";
  EXPECT_FALSE(std::filesystem::exists(world.dir.File("DOWN/GIJIROKU.TXT")));
  EXPECT_EQ(world.program.reception.route, kStartupRoute);
  EXPECT_EQ(world.BoxOf("RUM00002").size(), 5U);
  ASSERT_TRUE(world.TerminalUntilLineLoss());

  const std::string cut = world.FileText("LOG/MAIL");
  world.host.host.Data().users[1].faults = {};
  world.LogIn();
  EXPECT_FALSE(world.program.call.mailArrived) << "the host shows no mail as arrived";
  const MailCounts counts = ReadMail(world.program);
  EXPECT_EQ(
      world.CallerLinesFrom("J READ", 2),
      (std::vector<std::string>{"J READ", "RB3-1", "F", "D3", "Y", "D2", "Y", "DL1", "2", "F", "D1", "Y"}));
  EXPECT_EQ(world.FileText("LOG/MAIL"), cut + ThreeUnreadMails());
  EXPECT_EQ(counts.logged, 3);
  EXPECT_EQ(counts.files, 1);
  EXPECT_EQ(counts.deleted, 3);
  EXPECT_EQ(world.BoxOf("RUM00002").size(), 2U) << "the two read before";
  EXPECT_FALSE(std::filesystem::exists(world.dir.File("RUMO.MJL"))) << "nothing left undone";
}

}  // namespace
}  // namespace rumo

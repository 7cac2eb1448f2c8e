// The mail read right after the log-in of a run (RunOverAccessPoint), on the
// virtual clock against the demo host: only when automatic reception is on,
// and the host announces mail or a reading cut short left mail in the
// journal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "line/logout.h"
#include "mail/mail_call.h"
#include "patrol/run/run_over_access_point.h"

namespace rumo {
namespace {

TEST(MailAtLogin, ReadWhenAnnouncedAndAutomaticReceptionIsOn) {
  struct Case {
    const char* user;
    bool automatic;
    bool read;
  };
  // RUM00002 has unread mail; RUM00009's box is empty, so nothing is announced.
  for (const Case& c :
       {Case{"RUM00002", true, true}, Case{"RUM00002", false, false}, Case{"RUM00009", true, false}}) {
    SCOPED_TRACE(std::string(c.user) + (c.automatic ? " automatic" : " by hand"));
    host::HostData data = DemoData();
    data.users[8].faults = {};  // RUM00009 stays on line
    MailCall world(std::move(data), c.user);
    world.program.config.config.autoMailReceive = c.automatic ? 1 : 0;
    EXPECT_EQ(RunOverAccessPoint(world.program, 1, nullptr, RunLabel::kUnchanged), RunEnd::kLoggedIn);
    EXPECT_TRUE(world.program.call.carrierPresent);
    EXPECT_EQ(world.program.call.mailArrived, c.user == std::string("RUM00002"));
    const std::string log = world.FileText("LOG/MAIL");
    if (c.read) {
      EXPECT_TRUE(log.starts_with("---/ RUM00001 " + S("山田　一郎"))) << log;
      EXPECT_NE(log.find(S("件名　：議事録のファイル\r\n")), std::string::npos);
      EXPECT_EQ(world.MailCommands().front(), "J READ");
    } else {
      EXPECT_EQ(log, "");
      EXPECT_TRUE(world.MailCommands().empty());
    }
  }
}

// The line lost while the mails are shown: the host has marked them read
// and announces nothing, but the journal holds them.
TEST(MailAtLogin, MailAReadingLeftUndoneIsReadThoughNoneIsAnnounced) {
  host::HostData data = DemoData();
  data.users[1].faults.dropAfterLines = HostLinesOfACleanReadingUpTo("#       2");
  MailCall world(std::move(data));
  world.program.config.config.autoMailReceive = 1;
  EXPECT_EQ(RunOverAccessPoint(world.program, 1, nullptr, RunLabel::kUnchanged), RunEnd::kLoggedIn);
  ASSERT_TRUE(world.TerminalUntilLineLoss());
  world.host.host.Data().users[1].faults = {};
  EXPECT_EQ(RunOverAccessPoint(world.program, 1, nullptr, RunLabel::kUnchanged), RunEnd::kLoggedIn);
  EXPECT_FALSE(world.program.call.mailArrived);
  EXPECT_EQ(world.CallerLinesFrom("J READ", 2).front(), "J READ");
  const std::string log = world.FileText("LOG/MAIL");
  const std::string second = "#       2         95/03/03    19:02:44";
  EXPECT_NE(log.find(second), std::string::npos) << "the mails are read again";

  // A home without the journal reads nothing.
  static_cast<void>(Logout(world.program));
  ASSERT_TRUE(world.TerminalUntilLineLoss());
  std::filesystem::remove(world.dir.File("RUMO.MJL"));
  EXPECT_EQ(RunOverAccessPoint(world.program, 1, nullptr, RunLabel::kUnchanged), RunEnd::kLoggedIn);
  EXPECT_TRUE(world.CallerLinesFrom("J READ", 3).empty());
}

}  // namespace
}  // namespace rumo

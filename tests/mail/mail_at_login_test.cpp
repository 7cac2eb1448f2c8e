// The mail read right after the log-in of a run (RunOverAccessPoint), on the
// virtual clock against the demo host: only when the host announces mail and
// automatic reception is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace rumo

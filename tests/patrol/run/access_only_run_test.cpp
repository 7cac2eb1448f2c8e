// Access-only runs end to end: RUMO's run menu, dial, log-in and log-out
// through the built-in modem to the demo host in process, and the end of the
// call after the log-out or after the host drops the line.
#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "line/logout.h"
#include "line/vanhost_call.h"
#include "patrol/run/run_menu.h"

namespace rumo {
namespace {

struct AccessOnlyRun : VanhostCall {
  explicit AccessOnlyRun(std::string_view user = "RUM00001") : VanhostCall(user) {
    ConfigRecord& config = program.config.config;
    config.globalLogName = "G$M$D$H.LOG";
    config.telfeeSpeed = 1;
    config.autoMailReceive = 0;  // mail read at the log-in is the mail tests' part
  }
  // The user picks "アクセスのみ" and the first access point.
  void Run() {
    keys.TypeAt(clock.Now() + kSecond, "\r");
    keys.TypeAt(clock.Now() + 2 * kSecond, "\r");
    RunMenu(program);
  }
  [[nodiscard]] std::string GlobalLog() const { return FileText("LOG/G030409.LOG"); }
};

// A TELFEE.TEL line for a call that began on the test's day, ten yen.
const std::regex kTelfeeLine(R"(1995/03/04 09:05:\d\d 00:00:\d\d    10  : PC-VAN 9600     \r\n)");

TEST(AccessOnlyRun, AWholeCallFromTheRunMenuToTheEndOfTheCall) {
  AccessOnlyRun world;
  world.Run();
  EXPECT_TRUE(world.program.call.carrierPresent) << "access only stays on line";
  EXPECT_FALSE(world.program.call.loginFailed);
  EXPECT_TRUE(world.program.call.mailArrived);
  EXPECT_EQ(world.Row(31, 0, 3), "TOP");
  EXPECT_EQ(world.Row(73, 0, 1) + world.Row(76, 0, 1), "::") << "the call clock's colons";
  EXPECT_TRUE(world.screens.ShowedMessage("CONNECT 9600" + S(" で接続")));

  world.keys.TypeAt(world.clock.Now() + kSecond, "y");
  AskLogout(world.program);
  ASSERT_TRUE(world.TerminalUntilLineLoss());

  EXPECT_EQ(world.host.CallerLines(1),
            (std::vector<std::string>{"PCVAN", "RUM00001", "<hidden>", "N", "N", "Q"}));
  const std::string news = world.FileText("LOG/NEWS");
  EXPECT_TRUE(
      news.starts_with("---/ NEWS /--------------------------/ 1995 " + S("年 03 月 04 日 (土)  09:05:")));
  EXPECT_TRUE(news.ends_with(
      S("\r\n\r\n　95/03/20　定期保守のお知らせ\r\n　95/03/15　アクセスポイント増設のお知らせ\r\n")));
  const std::string global = world.GlobalLog();
  EXPECT_NE(global.find(S("    ★☆★☆★　ＰＣ－ＶＡＮ＋")), std::string::npos);
  EXPECT_NE(global.find(S("\a　１．電子メール／ＦＡＸ【到着】\r\n")), std::string::npos);
  EXPECT_NE(global.find(S("  ご利用ありがとうございました。")), std::string::npos) << "the goodbye line too";
  EXPECT_EQ(global.find(S("定期保守")), std::string::npos);

  const std::string telfee = world.FileText("TEL/TELFEE.TEL");
  EXPECT_TRUE(std::regex_match(telfee, kTelfeeLine)) << telfee;
  const HostRecord stored = world.StoredAp();
  EXPECT_EQ(stored.lastAccess.View(), telfee.substr(0, 19));
  EXPECT_EQ(stored.callCount, 1U);
  EXPECT_TRUE(world.screens.ShowedMessage(S("回線が切断されました")));
  EXPECT_FALSE(world.program.call.carrierPresent);
  EXPECT_FALSE(world.machine.timer.clockShown);
  EXPECT_EQ(world.PlacesHolding(kPassword), std::vector<std::string>{});
}

TEST(AccessOnlyRun, ALineDroppedByTheHostEndsTheCallWithNothingLost) {
  // The host's last lines before the drop are in the logs: the notices in
  // the NEWS log only. (The modem's own "NO CARRIER" may come after the
  // carrier has gone and the call has ended.)
  struct Case {
    const char* user;
    const char* where;
    std::string globalHolds;
    std::string newsHolds;
  };
  const std::vector<Case> cases = {
      {"RUM00011", "during the log-in", " USER_ID: RUM00011\r\n", ""},
      {"RUM00013", "during the notices", "＊プロファイルを修正しますか（Ｙ／Ｎ）=N\r\n",
       "　95/03/15　アクセスポイント増設のお知らせ\r\n"},
      {"RUM00012", "at the main menu", "　９．プロフィール\r\n",
       "　95/03/15　アクセスポイント増設のお知らせ\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    AccessOnlyRun world(c.user);
    world.Run();
    EXPECT_LT(world.clock.Now(), 60 * kSecond) << "the wait ends with the line, not with the host's silence";
    ASSERT_TRUE(world.TerminalUntilLineLoss());

    EXPECT_TRUE(std::regex_match(world.FileText("TEL/TELFEE.TEL"), kTelfeeLine));
    EXPECT_TRUE(world.StoredAp().lastAccess.View().starts_with("1995/03/04 09:05:"));
    EXPECT_TRUE(world.screens.ShowedMessage(S("回線が切断されました")));
    EXPECT_FALSE(world.program.call.carrierPresent);
    EXPECT_FALSE(gAbortRequested);
    EXPECT_NE(world.GlobalLog().find(S(c.globalHolds)), std::string::npos) << SjisToUtf8(world.GlobalLog());
    EXPECT_NE(world.FileText("LOG/NEWS").find(S(c.newsHolds)), std::string::npos);
    EXPECT_EQ(world.PlacesHolding(kPassword), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace rumo

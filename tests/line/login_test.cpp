// The automatic log-in: the whole dialogue against a scripted host that
// echoes the password (which stays out of every log and the screen), the
// NEWS capture, the resent host name, and every refusal, scripted and from
// vanhost.
#include "line/login.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/route_trace.h"
#include "dialogue/call_logs.h"
#include "dialogue/hostile_echoes.h"
#include "dialogue/line_capture.h"
#include "line/dial_access_point.h"
#include "line/vanhost_call.h"

namespace rumo {
namespace {

constexpr std::string_view kBanner = "    ★☆★☆★　ＰＣ－ＶＡＮ＋　★☆★☆★";
// The first item carries the mark 【到着】, and the test that plays the whole dialogue expects
// mailArrived after it. The text ends in the prompt without a line end, so the log-in has to
// recognise the menu from an unfinished line.
constexpr std::string_view kMainMenu =
    "\r\n　＝＝＝ＰＣ－ＶＡＮ＝＝＝  (MAIN)\r\n\a　１．電子メール／ＦＡＸ【到着】\r\n　２．お知らせ\r\n"
    "　３．わかばマーク\r\n\r\n番号またはコマンド=";

// A call that is up, its logs open, with a host that echoes every line,
// the password too.
struct LoginWorld : CallFixture {
  // No dial runs in this world, so the carrier is set by hand on both sides, in the scripted peer
  // and in the program's own flag. The logs must be open before Login, because GlobalLog and
  // ExpectNewsLog read back their files.
  LoginWorld() {
    peer.SetCarrier(true);
    program.call.carrierPresent = true;
    program.reception.showHostText = true;
    OpenCallLogs(program);
  }

  // The reply is the echo of `after`, CR LF, and then the text converted by S. `occurrence` picks
  // one of several equal lines, as with "N"; with an empty `after` it counts all the caller's
  // lines.
  void HostSays(const std::string& after, std::string_view utf8, int occurrence = 1) {
    peer.Send(AfterLine(after, 0, occurrence), after + "\r\n" + S(utf8));
  }
  void UpToProfile() {
    HostSays("PCVAN", "\r\n" + std::string(kBanner) + "\r\n\r\n USER_ID: ");
    HostSays("RUM00001", "PASSWORD: ");
    HostSays(std::string(kPassword), "\r\n＊プロファイルを修正しますか（Ｙ／Ｎ）=");
  }
  // The call ends: what the global log holds.
  std::string GlobalLog() {
    // The path is taken while the log is still open, and the file is read only after the capture
    // has ended. A test therefore calls this once it has nothing more to log.
    const std::string path = program.logs.global.Path();
    EndGlobalCapture(program);
    const auto bytes = test::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
  }
  // The NEWS log is its header, whatever its date, an empty line and body.
  void ExpectNewsLog(std::string_view body) const {
    // The date is skipped by its length and not compared. The size check comes first because
    // substr throws when its start lies beyond the end.
    const std::string news = FileText("LOG/NEWS");
    const std::string label = "---/ NEWS /--------------------------/ ";
    ASSERT_GT(news.size(), label.size() + kDateLength);
    EXPECT_EQ(news.substr(0, label.size()), label);
    EXPECT_EQ(news.substr(label.size() + kDateLength), "\r\n\r\n" + S(body));
  }
  // Counted in bytes of the converted text: the four kanji take two each, which makes 8, and the
  // other characters make 26.
  static constexpr std::size_t kDateLength = 34;  // "1995 年 03 月 04 日 (土)  09:05:09"
};

struct ScriptedLogin : ::testing::Test, LoginWorld {};

TEST_F(ScriptedLogin, AnswersEveryQuestionAndCapturesTheNoticesIntoTheNewsLog) {
  UpToProfile();
  // The notices stand between the answer to the profile question and the next question. The exact
  // comparison of the NEWS log below proves that the question itself is not captured with them.
  HostSays("N", "\r\n　95/03/20　定期保守\r\n　95/03/15　増設\r\nお知らせを表示しますか（Ｙ／Ｎ）=");
  HostSays("N", "\r\n続けて表示しますか（Ｙ／Ｎ）=", 2);
  HostSays("N", "\r\nリターンキーを押して下さい=", 3);
  HostSays("", kMainMenu, 7);  // the seventh line, the empty answer to the page
  EXPECT_EQ(Login(program), WaitEnd::kMatched);

  EXPECT_EQ(peer.Lines(),
            (std::vector<std::string>{"PCVAN", "RUM00001", std::string(kPassword), "N", "N", "N", ""}));
  EXPECT_FALSE(program.call.loginFailed);
  EXPECT_TRUE(program.call.mailArrived);
  EXPECT_EQ(Row(31, 0, 3), "TOP");
  EXPECT_FALSE(program.logs.news.IsOpen());
  ExpectNewsLog("　95/03/20　定期保守\r\n　95/03/15　増設\r\n");
  const std::string global = GlobalLog();
  EXPECT_NE(global.find(S(std::string(kBanner) + "\r\n")), std::string::npos);
  EXPECT_NE(global.find("PASSWORD: \r\n"), std::string::npos) << "the prompt stays, its answer goes";
  EXPECT_EQ(global.find(S("定期保守")), std::string::npos) << "notices go to the NEWS log only";
  EXPECT_NE(global.find(S("　３．わかばマーク")), std::string::npos);
  EXPECT_EQ(PlacesHolding(kPassword), std::vector<std::string>{});
}

// The second notice comes a second after the first, so the reception meets
// the route while the notices come in.
TEST_F(ScriptedLogin, TheNoticesGoToTheNewsLogAloneAndTheRouteComesBack) {
  test::TraceRoutes(program);
  UpToProfile();
  HostSays("N", "\r\n　95/03/20　定期保守\r\n");
  peer.Send(AfterLine("N", kSecond), S("　95/03/15　増設\r\nお知らせを表示しますか（Ｙ／Ｎ）="));
  HostSays("N", kMainMenu, 2);
  EXPECT_EQ(Login(program), WaitEnd::kMatched);
  ExpectNewsLog("　95/03/20　定期保守\r\n　95/03/15　増設\r\n");
  // The call's route, the NEWS log alone, neither while the notices'
  // question is answered, and the call's route again.
  const std::vector<CaptureRoute> routes = {kStartupRoute, {.news = true}, {}, kStartupRoute};
  EXPECT_EQ(test::gRoutesMet, routes);
  EXPECT_EQ(program.reception.route, kStartupRoute);
}

// The password never reaches the screen, a log, the scroll-back, the lines
// or the ring, whatever the host does with its echo and wherever the line drops.
TEST(ScriptedPassword, NoByteOfThePasswordIsKeptInAnyOrderOfBytesOrAtAnyDrop) {
  struct Case {
    const char* name;
    void (*script)(LoginWorld&, const std::string& pw, const std::string& profile);
    std::string sentAfterId;  // what went out after the ID's line
    bool drops = false;       // nothing more goes out after it
  };
  const std::vector<Case> cases = {
      {"echoed with its line end",
       [](LoginWorld& w, const std::string& pw, const std::string& profile) {
         w.HostSays("RUM00001", "PASSWORD: ");
         w.peer.Send(AfterLine(pw), pw + "\r\n" + profile);
       },
       std::string(kPassword) + "\r"},
      {"the prompt's line end in its burst, then the echo",
       [](LoginWorld& w, const std::string& pw, const std::string& profile) {
         w.HostSays("RUM00001", "PASSWORD: \r\n");
         w.peer.Send(AfterLine(pw, kSecond), pw + "\r\n" + profile);
       },
       std::string(kPassword) + "\r"},
      {"the echo in pieces with line ends between",
       [](LoginWorld& w, const std::string& pw, const std::string& profile) {
         w.HostSays("RUM00001", "PASSWORD: ");
         w.peer.Send(AfterLine(pw, 1), pw.substr(0, 3) + "\r\n");
         w.peer.Send(AfterLine(pw, 2), std::string("\n").append(pw, 3, 2));
         w.peer.Send(AfterLine(pw, 3), pw.substr(5) + "\r\n" + profile);
       },
       std::string(kPassword) + "\r"},
      {"the line drops with the prompt",
       [](LoginWorld& w, const std::string&, const std::string&) {
         w.HostSays("RUM00001", "PASSWORD: ");
         w.peer.SetCarrier(AfterLine("RUM00001"), false);
         w.peer.Send(AfterLine("RUM00001", 1), "\r\nNO CARRIER\r\n");
       },
       "", true},
      {"the line drops while the password goes out",
       [](LoginWorld& w, const std::string&, const std::string&) {
         w.HostSays("RUM00001", "PASSWORD: ");
         w.peer.SetCarrier(AfterBytes(std::string("PCVAN\rRUM00001\rwak").size()), false);
         w.peer.SetEcho(true);  // a modem back in command state echoes what it gets
       },
       "wak", true},
      {"the line drops in the middle of the echo",
       [](LoginWorld& w, const std::string& pw, const std::string&) {
         w.HostSays("RUM00001", "PASSWORD: ");
         w.peer.Send(AfterLine(pw), pw.substr(0, 4));
         w.peer.SetCarrier(AfterLine(pw, 1), false);
         w.peer.Send(AfterLine(pw, 2), "\r\nNO CARRIER\r\n");
       },
       std::string(kPassword) + "\r", true},
  };
  const std::string pw(kPassword);
  const std::string profile = S("\r\n＊プロファイルを修正しますか（Ｙ／Ｎ）=");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginWorld world;
    world.HostSays("PCVAN", "\r\n" + std::string(kBanner) + "\r\n\r\n USER_ID: ");
    c.script(world, pw, profile);
    static_cast<void>(Login(world.program));
    const std::string& sent = world.peer.Transmitted();
    const std::string before = "PCVAN\rRUM00001\r";
    ASSERT_GE(sent.size(), before.size());
    EXPECT_EQ(sent.substr(before.size(), c.sentAfterId.size()), c.sentAfterId);
    if (c.drops) {
      EXPECT_EQ(sent.size(), before.size() + c.sentAfterId.size()) << "nothing after the drop";
    }
    EXPECT_EQ(world.GlobalLog().find("wak"), std::string::npos);
    EXPECT_EQ(world.PlacesHolding("wak"), std::vector<std::string>{});
    EXPECT_EQ(world.PlacesHolding("aba"), std::vector<std::string>{});
  }
}

// Until the host's next prompt the password is hidden wherever it stands;
// the rest of the host's text is kept.
TEST_F(ScriptedLogin, AHostThatDoesNotEchoThePasswordLosesOnlyThePasswordFromItsText) {
  HostSays("PCVAN", "\r\n" + std::string(kBanner) + "\r\n\r\n USER_ID: ");
  HostSays("RUM00001", "PASSWORD: ");
  peer.Send(AfterLine(std::string(kPassword)),
            S("\r\nwelcome, wakaba club\r\n＊プロファイルを修正しますか（Ｙ／Ｎ）="));
  HostSays("N", "\r\nwakaba again\r\n" + std::string(kMainMenu));
  EXPECT_EQ(Login(program), WaitEnd::kMatched);
  const std::string global = GlobalLog();
  EXPECT_NE(global.find("\r\nwelcome,  club\r\n"), std::string::npos);
  EXPECT_NE(FileText("LOG/NEWS").find("\r\nwakaba again\r\n"), std::string::npos)
      << "not after the next prompt's answer";
}

// Whatever the host puts before, around or after its echo, the password
// reaches no sink, and the log-in goes on.
TEST(ScriptedPassword, EveryFormOfTheEchoStaysHidden) {
  for (const EchoForm& form : HostileEchoes(kPassword)) {
    SCOPED_TRACE(form.name);
    LoginWorld world;
    world.HostSays("PCVAN", "\r\n" + std::string(kBanner) + "\r\n\r\n USER_ID: ");
    world.HostSays("RUM00001", "PASSWORD: ");
    SendEcho(world.peer, std::string(kPassword), form, S("＊プロファイルを修正しますか（Ｙ／Ｎ）="));
    world.HostSays("N", kMainMenu);
    EXPECT_EQ(Login(world.program), WaitEnd::kMatched);
    EXPECT_EQ(world.peer.Lines(),
              (std::vector<std::string>{"PCVAN", "RUM00001", std::string(kPassword), "N"}));
    EXPECT_NE(world.GlobalLog().find(S("＊プロファイルを修正しますか")), std::string::npos);
    EXPECT_EQ(world.PlacesHolding(kPassword), std::vector<std::string>{});
  }
}

TEST_F(ScriptedLogin, NoticesWithoutTheirQuestionRunUntilTheMainMenu) {
  UpToProfile();
  HostSays("N", "\r\n　95/03/20　定期保守\r\n" + std::string(kMainMenu));
  static_cast<void>(Login(program));
  EXPECT_EQ(peer.Lines().size(), 4U);
  ExpectNewsLog("　95/03/20　定期保守\r\n");
  EXPECT_FALSE(program.logs.news.IsOpen()) << "closed when the log-in ends";
  EXPECT_EQ(program.reception.route, kStartupRoute);
  EXPECT_NE(GlobalLog().find(S("　＝＝＝ＰＣ－ＶＡＮ＝＝＝  (MAIN)\r\n")), std::string::npos);
}

TEST_F(ScriptedLogin, TheHostNameIsSentAgainWithABellUntilTheBanner) {
  // The first host name gets its echo and nothing else, which makes the log-in send it again. Only
  // the second one is answered with the banner.
  HostSays("PCVAN", "", 1);
  HostSays("PCVAN", "\r\n" + std::string(kBanner) + "\r\n", 2);
  // The host asks nothing after the banner, so this refusal is what ends the wait. The time up to
  // 60 seconds shows that no third host name is sent in the silence.
  peer.Send(At(60 * kSecond), "PLEASE TRY AGAIN (LOG ON FAILURE)\r\n");
  static_cast<void>(Login(program));
  EXPECT_EQ(peer.Lines(), (std::vector<std::string>{"PCVAN", "PCVAN"})) << "not after the banner";
  EXPECT_TRUE(program.call.loginFailed);
  EXPECT_GE(clock.Now(), 60 * kSecond);
  EXPECT_EQ(machine.console.BellCount(), 2) << "one for the resend, one for the refusal's box";
}

TEST_F(ScriptedLogin, AnEmptyIdIsAnsweredWithAnEmptyLine) {
  program.config.config.userId[0] = "";
  HostSays("PCVAN", "\r\n" + std::string(kBanner) + "\r\n\r\n USER_ID: ");
  // The count takes in every line: "PCVAN" is the first and the empty answer to the ID prompt is
  // the second.
  peer.Send(AfterLine("", 0, 2), "\r\nNO CARRIER\r\n");
  static_cast<void>(Login(program));
  EXPECT_EQ(peer.Lines(), (std::vector<std::string>{"PCVAN", ""}));
}

TEST(ScriptedRefusal, EveryRefusalEndsTheLogInWithItsOwnMessage) {
  struct Case {
    std::string line;  // from the host, after the echo of "PCVAN"
    std::string message;
  };
  const std::vector<Case> cases = {
      {"ＩＤまたはパスワードが間違っています。訂正してください。",
       "ID/Password を変更して再ログインして下さい"},
      {"\a\aシステム調整のため、誠に申し訳ございませんがサービスを中止いたします。",
       "PC-VAN が我が侭を言っています凸(--;)"},
      {"＊　ご利用できません。　　　　　　　＊", "あれ？２重 LOGIN かな"},
      {"ただ今、PC-VAN+の回線は大変混雑しております。", "PC-VAN が忙しいフリをしています(--ﾒ"},
      {"ただ今、回線は大変混雑しております。しばらくたってからご利用下さい。",
       "PC-VAN が忙しいフリをしています(--ﾒ"},
      {"PLEASE TRY AGAIN (LOG ON FAILURE)", "残念でした、ログイン出来ません"},
      {"YOUR MESSAGE NOT ACCEPTABLE (NOT CONNECTED)", "残念でした、ログイン出来ません"},
      {"NO CARRIER", "なんじゃそりゃ(--;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    LoginWorld world;
    // Host text is switched off, unlike in the other scripted tests, so each refusal has to be
    // recognised without being shown. The bells inside the maintenance line must not sound either,
    // or the count below would be three.
    world.program.reception.showHostText = false;
    world.HostSays("PCVAN", c.line + "\r\n");
    EXPECT_EQ(Login(world.program), WaitEnd::kMatched) << "the refusal is the log-in's end";
    EXPECT_TRUE(world.program.call.loginFailed);
    EXPECT_TRUE(world.screens.ShowedMessage(S(c.message)));
    EXPECT_EQ(world.machine.console.BellCount(), 1) << "one box, however long the line";
    EXPECT_EQ(world.peer.Lines(), std::vector<std::string>{"PCVAN"});
  }
}

// The log-in against vanhost, right after a dial.
void DialAndLogIn(VanhostCall& world) {
  // A failed ASSERT_TRUE returns from this helper only, and the calling test goes on with its own
  // checks.
  ASSERT_TRUE(DialAccessPoint(world.program, 1));
  static_cast<void>(Login(world.program));
}

TEST(VanhostLogin, EachRefusalOfTheHostEndsTheLogInWithItsMessage) {
  struct Case {
    const char* user;
    std::string message;
    bool lineStaysUp;
  };
  const std::vector<Case> cases = {
      {"RUM00003", "ID/Password を変更して再ログインして下さい", true},
      {"RUM00004", "PC-VAN が我が侭を言っています凸(--;)", false},
      {"RUM00005", "あれ？２重 LOGIN かな", false},
      {"RUM00006", "PC-VAN が忙しいフリをしています(--ﾒ", false},
      {"RUM00007", "残念でした、ログイン出来ません", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    VanhostCall world(c.user);
    DialAndLogIn(world);
    EXPECT_TRUE(world.program.call.loginFailed);
    EXPECT_TRUE(world.screens.ShowedMessage(S(c.message)));
    // The call returns true once the loss of the line has been handled, hence the negation. One
    // second of virtual time is enough for the host to hang up.
    EXPECT_EQ(world.TerminalUntilLineLoss(kSecond), !c.lineStaysUp);
    // All three answers reach the host before it refuses, whereas the scripted refusals come
    // straight after the host name.
    EXPECT_EQ(world.host.CallerLines(1), (std::vector<std::string>{"PCVAN", c.user, "<hidden>"}));
  }
}

}  // namespace
}  // namespace rumo

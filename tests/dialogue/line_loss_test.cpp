// A line lost while the host's text comes into a log: the cut line and the
// modem's "NO CARRIER" never reach the service or MAIL log, the log gets one
// marker line when its last copy was cut, and a status wait tells which
// message came whole.
#include "dialogue/line_loss.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogue/dialogue_fixture.h"
#include "dialogue/wait_status.h"

namespace rumo {
namespace {

const std::string kNoCarrier = "\r\nNO CARRIER\r\n";

std::string Marker() { return std::string(LineLostMarkerStart()); }

struct LossWorld : DialogueFixture {
  LossWorld() {
    StartCall();
    program.config.config.globalRecording = 1;
    program.logs.global.OpenAppend(dir.File("GLOBAL.LOG"));
    program.logs.service.OpenAppend(dir.File("SERVICE.LOG"));
    program.reception.route.service = true;
  }
  // The host's text, and the line gone behind it; the modem says so when
  // told. All in one burst, as a ring that fills while the disk works holds it.
  void Lose(const std::string& text, bool modemSays = true) {
    peer.Send(At(0), text + (modemSays ? kNoCarrier : ""));
    peer.SetCarrier(At(0), false);
  }
  std::string ServiceLog() {
    program.logs.service.Close();
    return LogText(program.logs.service);
  }
};

TEST(LineLoss, AStatusWaitCountsOnlyTheMessagesThatCameWholeAndTheLogShowsTheCut) {
  const std::string m11 = "#0011/0020" + Sjis("　95/03/01 RUM00002 十一\r\n　本文十一\r\n\r\n");
  const std::string h12 = "#0012/0020" + Sjis("　95/03/02 RUM00003 十二\r\n");
  const std::string prompt = Sjis("番号またはコマンド=");
  struct Case {
    const char* name;
    std::string text;  // what came before the line went
    bool modemSays;
    std::uint16_t whole;
    std::string logged;  // the service log, the marker's date left out
    bool marker;
  };
  const std::vector<Case> cases = {
      {"inside a body line", m11 + h12 + Sjis("　本文"), true, 11, m11 + h12, true},
      {"inside a two-byte character", m11 + h12 + Sjis("　本").substr(0, 3), true, 11, m11 + h12, true},
      {"inside a header", m11 + "#0012/00", true, 0, m11, true},
      {"after a whole header", m11 + h12, true, 11, m11 + h12, true},
      {"between its CR and LF", m11 + h12 + "\r", true, 11, m11 + h12 + "\r\n", true},
      {"before the prompt was whole", m11 + h12 + Sjis("\r\n番号また"), true, 11, m11 + h12 + "\r\n", true},
      {"at the whole prompt", m11 + h12 + "\r\n" + prompt, true, 12, m11 + h12 + "\r\n", false},
      {"with the command's echo half back", m11 + h12 + "\r\n" + prompt + "RB1", true, 12, m11 + h12 + "\r\n",
       false},
      {"a modem that says nothing", m11 + h12 + Sjis("　本文"), false, 11, m11 + h12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LossWorld world;
    world.Lose(c.text, c.modemSays);
    const StatusWait status = WaitStatus(world.program);
    EXPECT_TRUE(LineGone(status.end));
    EXPECT_EQ(status.wholeMessage, c.whole);
    const std::string log = world.ServiceLog();
    ASSERT_TRUE(log.starts_with(c.logged)) << log;
    const std::string rest = log.substr(c.logged.size());
    EXPECT_EQ(rest.starts_with(Marker()), c.marker) << rest;
    EXPECT_EQ(rest.empty(), !c.marker) << rest;
    EXPECT_TRUE(rest.empty() || rest.ends_with("\r\n"));
    EXPECT_EQ(log.find("NO CARRIER"), std::string::npos);
    EndGlobalCapture(world.program);
    const bool inGlobalLog =
        LossWorld::LogText(world.program.logs.global).find("NO CARRIER") != std::string::npos;
    EXPECT_EQ(inGlobalLog, c.modemSays) << "the global log keeps the whole call";
  }
}

// "#0002/0002" with one bit flipped, and one digit too many.
TEST(LineLoss, AHeaderNumberedAboveItsOwnNewestHeadsNoMessage) {
  for (const char* header : {"#2002/0002", "#10000/0002", "#99999/99999"}) {
    SCOPED_TRACE(header);
    LossWorld world;
    world.peer.Send(At(0), "#0001/0002 a\r\nbody\r\n\r\n" + std::string(header) + " b\r\nbody\r\n\r\n" +
                               Sjis("番号またはコマンド="));
    const StatusWait status = WaitStatus(world.program);
    EXPECT_EQ(status.end, WaitEnd::kMatched);
    EXPECT_EQ(status.wholeMessage, 1);
  }
}

TEST(LineLoss, TheMailLogGetsTheMarkerAndTheNextCallStartsClean) {
  LossWorld world;
  world.program.logs.mail.OpenAppend(world.dir.File("MAIL"));
  world.program.reception.route = {.mail = true};
  world.Lose(Sjis("本文の一行目\r\n本文の二"));
  EXPECT_TRUE(LineGone(WaitHost(world.program, {.capture = CaptureRule::kMail})));
  world.program.logs.mail.Close();
  const std::string mail = LossWorld::LogText(world.program.logs.mail);
  EXPECT_TRUE(mail.starts_with(Sjis("本文の一行目\r\n") + Marker())) << mail;
  EXPECT_EQ(mail.find("NO CARRIER"), std::string::npos);

  BeginCallTextLogs(world.program.reception);
  EXPECT_FALSE(AfterLineLoss(world.program));
  world.program.logs.mail.OpenAppend(world.dir.File("MAIL"));
  world.Receive(Sjis("次の通話\r\n") + "x", CaptureRule::kMail);
  world.program.logs.mail.Close();
  EXPECT_TRUE(LossWorld::LogText(world.program.logs.mail).ends_with(Sjis("次の通話\r\n")));
}

}  // namespace
}  // namespace rumo

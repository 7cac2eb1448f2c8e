// Dialling an access point against a scripted modem: the call coming up
// (carrier message, speed, clock, logs, call count), the dial command with
// its prefixes, redial on a busy line with the try counter and the pause
// counting down, the results that end the dial, CS lost and STOP; and the
// built-in modem's answer to a number nobody answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "line/call_fixture.h"
#include "line/dial_access_point.h"
#include "line/vanhost_line.h"
#include "platform/machine/key_wait.h"

namespace rumo {
namespace {

// Plays a scripted modem against DialAccessPoint and checks what was dialled, what the screen
// showed and what state was left. The replies, carrier changes and keys must be queued before the
// call, because DialAccessPoint returns only once the dialling has succeeded or failed. Waits run
// on the test machine's clock, so minutes of redialling can be checked to the tick. Tests with
// several cases build a new world for each, as logs, screens and call state would otherwise carry
// over. The global gAbortRequested is shared by all of them and is cleared as each world is built
// and destroyed.
constexpr std::string_view kDial = "ATDT0355550001";

struct DialWorld : CallFixture {
  // Dialling starts with ATZ, and without its OK no dial command follows, so this answer is queued
  // for every test built on this world.
  DialWorld() { ModemTakesInit(); }

  // The modem's echo of the nth dial command and its result line.
  void ModemAnswersDial(std::string_view result, int occurrence = 1, std::string_view command = kDial) {
    // Each script answers one dial only: a redial needs its own call with the next occurrence. The
    // bytes read "ATDT0355550001", CR, then CR LF, "BUSY", CR LF; the first CR is the echo of the
    // one that ended the command.
    peer.Send(AfterLine("ATD", 0, occurrence),
              std::string(command) + "\r\r\n" + std::string(result) + "\r\n");
  }

  [[nodiscard]] int Dials() const {
    int n = 0;
    // Matching "ATD" counts tone and pulse dials alike and leaves out ATZ.
    for (const std::string& line : peer.Lines()) n += line.starts_with("ATD") ? 1 : 0;
    return n;
  }
};

// The world is kept apart from ::testing::Test so that tests with a table of cases can create it
// as a plain local object.
struct DialTest : ::testing::Test, DialWorld {};

TEST_F(DialTest, TheCarrierStartsTheCall) {
  Ap().callCount = 7;
  ModemAnswersDial("CONNECT 9600/ARQ/V42");
  peer.SetCarrier(AfterLine("ATD", kSecond), true);
  EXPECT_TRUE(DialAccessPoint(program, 1));

  EXPECT_EQ(peer.Speed(), 9600U);
  EXPECT_EQ(peer.Lines(), (std::vector<std::string>{"ATZ", std::string(kDial)}));
  EXPECT_TRUE(screens.ShowedMessage("CONNECT 9600/ARQ/V42" + S(" で接続")));
  const CallState& call = program.call;
  EXPECT_TRUE(call.carrierPresent);
  EXPECT_EQ(call.accessPointIndex, 1);
  EXPECT_EQ(call.carrierSpeed.View(), "9600");
  EXPECT_EQ(Ap().callCount, 8U);
  EXPECT_TRUE(machine.timer.clockShown);
  EXPECT_EQ(machine.timer.onlineClock.minutes, 0);
  EXPECT_TRUE(program.reception.showHostText);
  EXPECT_EQ(program.reception.route, kStartupRoute);
  EXPECT_EQ(program.logs.global.Path(), dir.File("LOG/VAN0304.LOG"));
  EXPECT_TRUE(std::filesystem::exists(dir.File("TEL/TELFEE.TEL")));
  EXPECT_EQ(call.callStartDate.day, 4);
  EXPECT_EQ(call.callStartTime.minute, 5);
  EXPECT_FALSE(gAbortRequested);
  EXPECT_EQ(peer.DtrDrops(), 0);
}

TEST_F(DialTest, HiddenHostTextStaysHiddenOnTheCall) {
  program.config.config.hideHostText = 1;
  ModemAnswersDial("CONNECT 9600");
  peer.SetCarrier(AfterLine("ATD", kSecond), true);
  ASSERT_TRUE(DialAccessPoint(program, 1));
  EXPECT_FALSE(program.reception.showHostText);
}

TEST_F(DialTest, TheDialWindowShowsTheAccessPoint) {
  Ap().lastAccess = "1995/03/01 21:00:00";
  ModemAnswersDial("CONNECT 2400");
  peer.SetCarrier(AfterLine("ATD", kSecond), true);
  ASSERT_TRUE(DialAccessPoint(program, 1));
  const std::vector<std::string> rows = {
      S("アクセスポイント:TOKYO"),
      S("アクセス者 ID   :RUM00001"),
      S("使用モデム      :VIRTUAL"),
      S("電　話　番　号  :0355550001"),
      S("ラスト　ログイン:1995/03/01 21:00:00"),
      S("リダイヤル回数  :0 / 10"),
      S("リダイヤル時間  :60"),
      S("モデムの応答    :CONNECT 2400"),
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_GE(screens.FirstShown(22, 3 + static_cast<int>(i), rows[i]), 0) << i;
  }
  EXPECT_GE(screens.FirstShown(0, 0, S("ダイヤル")), 0);
}

// The scroll keys would draw stored lines over the dial window: they are
// held for the dial's length, and free again afterwards.
TEST_F(DialTest, TheScrollBackIsHeldWhileTheDialWindowIsUp) {
  static bool heldDuringTheDial;
  heldDuringTheDial = false;
  program.keysDuringReception = [](Program& p) {
    heldDuringTheDial = heldDuringTheDial || p.run.scrollBackHeld;
  };
  ModemAnswersDial("CONNECT 2400");
  peer.SetCarrier(AfterLine("ATD", kSecond), true);
  ASSERT_TRUE(DialAccessPoint(program, 1));
  EXPECT_TRUE(heldDuringTheDial);
  EXPECT_FALSE(program.run.scrollBackHeld);
}

TEST_F(DialTest, TheDialCommandCarriesTheOutsideLinePrefix) {
  struct Case {
    std::uint8_t tone;
    std::uint8_t outsideLine;
    std::string prefix;
  };
  // The first number picks T or P, the second what follows it: nothing, "0W,", "0,", "#W,", "#,"
  // or, for 5, the text stored in the configuration.
  const std::vector<Case> cases = {
      {1, 0, "ATDT"},    {0, 0, "ATDP"},   {1, 1, "ATDT0W,"}, {0, 2, "ATDP0,"},
      {1, 3, "ATDT#W,"}, {1, 4, "ATDT#,"}, {1, 5, "ATDT9W"},  // the slot's own text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    CallFixture world;
    world.ModemTakesInit();
    ConfigRecord& config = world.program.config.config;
    config.toneDialing[0] = c.tone;
    config.outsideLine[0] = c.outsideLine;
    config.outsideLineText[0] = "9W";
    // A modem that gives the carrier without any "CONN" line.
    world.peer.SetCarrier(AfterLine("ATD", kSecond), true);
    world.peer.Send(AfterLine("ATD"), c.prefix + "0355550001\r");
    EXPECT_TRUE(DialAccessPoint(world.program, 1));
    EXPECT_EQ(world.peer.Lines().back(), c.prefix + "0355550001");
    // The dialling prefix stands for the carrier message, without its last two bytes.
    EXPECT_TRUE(world.screens.ShowedMessage(c.prefix.substr(0, c.prefix.size() - 2) + S(" で接続")));
    EXPECT_TRUE(world.program.call.carrierSpeed.Empty());
  }
}

TEST_F(DialTest, ABusyLineIsRedialledUntilTheLastTryAndNotHungUp) {
  for (int k = 1; k <= 10; ++k) ModemAnswersDial("BUSY", k);
  EXPECT_FALSE(DialAccessPoint(program, 1));
  EXPECT_EQ(Dials(), 10);
  EXPECT_EQ(peer.DtrDrops(), 0);
  EXPECT_FALSE(program.call.carrierPresent);
  // Each try shows on the counter row as its busy signal comes (within a
  // screen flush); the next dial follows the 60-second pause.
  constexpr Micros kFlush = kSecond / 60 + 1;
  Micros previous = -1;
  for (int k = 1; k <= 10; ++k) {
    const Micros shown = screens.FirstShown(39, 8, std::to_string(k) + " / 10");
    ASSERT_GE(shown, 0) << k;
    if (previous >= 0) {
      EXPECT_LE(std::abs(shown - previous - 6000 * kMicrosPerTick), kFlush) << k;
    }
    previous = shown;
  }
  EXPECT_LE(std::abs(clock.Now() - previous - 6000 * kMicrosPerTick), kFlush)
      << "the pause after the tenth comes too";
}

TEST_F(DialTest, TheRedialPauseShowsTheResultAndCountsDown) {
  ModemAnswersDial("BUSY", 1);
  ModemAnswersDial("CONNECT 2400", 2);
  peer.SetCarrier(AfterLine("ATD", kSecond, 2), true);
  ASSERT_TRUE(DialAccessPoint(program, 1));
  const Micros first = screens.FirstShown(39, 10, S("BUSY  ﾘﾀﾞｲﾔﾙまで 60 秒"));
  ASSERT_GE(first, 0);
  const Micros last = screens.FirstShown(39, 10, S("BUSY  ﾘﾀﾞｲﾔﾙまで 1 秒 "));
  EXPECT_GE(last - first, 59 * kSecond);
  EXPECT_LT(last - first, 60 * kSecond);
  EXPECT_GE(screens.FirstShown(39, 10, S("BUSY  ﾘﾀﾞｲﾔﾙまで 30 秒")), first + 30 * kSecond - kSecond);
  EXPECT_GT(screens.FirstShown(39, 10, S("CONNECT 2400")), last) << "the next result replaces it";

  // The last try's pause has no redial to count down to.
  DialWorld once;
  once.Ap().redialCount = 1;
  once.ModemAnswersDial("BUSY");
  EXPECT_FALSE(DialAccessPoint(once.program, 1));
  EXPECT_GE(once.screens.FirstShown(22, 10, S("モデムの応答    :BUSY ")), 0);
  EXPECT_LT(once.screens.FirstShown(39, 10, S("BUSY  ﾘﾀﾞｲﾔﾙまで")), 0);
}

TEST(DialEnds, StopModemResultsAndCsLostFailAndHangUp) {
  struct Case {
    const char* name;
    void (*script)(DialWorld&);
    int dials;
    std::string message;  // none when empty
    Micros endsFrom;
    Micros endsBefore;
  };
  const std::vector<Case> cases = {
      {"STOP during the fourth pause, with no redial count",
       [](DialWorld& w) {
         w.Ap().redialCount = 0;
         w.Ap().redialInterval = 30;
         for (int k = 1; k <= 20; ++k) w.ModemAnswersDial("BUSY", k);
         // The key wakes the wait as Ctrl-C's signal does.
         w.keys.TypeAt(100 * kSecond, "x");
         w.program.keysDuringReception = [](Program& p) {
           if (PollKey(p.machine).byte == 'x') gAbortRequested = true;
         };
       },
       4, "", 100 * kSecond, 103 * kSecond},
      {"NO DIALTONE", [](DialWorld& w) { w.ModemAnswersDial("NO DIALTONE"); }, 1, "電話線が繋がっていません",
       0, 5 * kSecond},
      {"NO CARRIER: nobody answered", [](DialWorld& w) { w.ModemAnswersDial("NO CARRIER"); }, 1,
       "接続できませんでした: NO CARRIER", 0, 5 * kSecond},
      {"NO ANSWER", [](DialWorld& w) { w.ModemAnswersDial("NO ANSWER"); }, 1,
       "接続できませんでした: NO ANSWER", 0, 5 * kSecond},
      {"ERROR: the dial command is refused", [](DialWorld& w) { w.ModemAnswersDial("ERROR"); }, 1,
       "接続できませんでした: ERROR", 0, 5 * kSecond},
      {"NO CARRIER after a busy signal",
       [](DialWorld& w) {
         w.ModemAnswersDial("BUSY", 1);
         w.ModemAnswersDial("NO CARRIER", 2);
       },
       2, "接続できませんでした: NO CARRIER", 60 * kSecond, 65 * kSecond},
      {"CS lost after a result that is ignored",
       [](DialWorld& w) {
         w.ModemAnswersDial("RINGING");
         w.peer.SetClearToSend(AfterLine("ATD", 20 * kSecond), false);
       },
       1, "", 20 * kSecond, 23 * kSecond},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialWorld world;
    c.script(world);
    EXPECT_FALSE(DialAccessPoint(world.program, 1));
    EXPECT_EQ(world.Dials(), c.dials);
    EXPECT_EQ(world.peer.DtrDrops(), 1);
    EXPECT_FALSE(gAbortRequested);
    EXPECT_GE(world.clock.Now(), c.endsFrom);
    EXPECT_LT(world.clock.Now(), c.endsBefore);
    EXPECT_EQ(world.machine.console.BellCount(), c.message.empty() ? 0 : 1) << "each box once";
    if (!c.message.empty()) {
      EXPECT_TRUE(world.screens.ShowedMessage(S(c.message)));
    }
  }
}

// The built-in modem dials through to the demo host in process, which
// answers one number only: any other, and no number at all, is a call that
// nobody answers, and the dial ends on the modem's "NO CARRIER" at once.
TEST(DialEnds, ANumberNobodyAnswersEndsOnTheModemsNoCarrier) {
  for (const std::string_view number : {"0355559999", ""}) {
    SCOPED_TRACE(number);
    CallFixture world;
    VanhostLine host("0355550001");
    world.machine.line.backend = &host.modem;
    OpenLine(world.machine.line);
    world.Ap().phone = number;
    const Micros start = world.clock.Now();
    EXPECT_FALSE(DialAccessPoint(world.program, 1));
    EXPECT_LT(world.clock.Now() - start, 5 * kSecond);
    EXPECT_GE(world.screens.FirstShown(22, 10, S("モデムの応答    :NO CARRIER")), 0);
    EXPECT_TRUE(world.screens.ShowedMessage(S("接続できませんでした: NO CARRIER")));
    EXPECT_FALSE(world.program.call.carrierPresent);
    EXPECT_EQ(host.host.CallsAnswered(), 0);
    EXPECT_FALSE(gAbortRequested);
  }
}

TEST_F(DialTest, AFailedInitialisationDialsNothing) {
  // A separate world is needed because the DialTest fixture has already queued an OK for its own
  // ATZ.
  CallFixture world;
  world.peer.Send(AfterLine("ATZ"), "ATZ\r\r\nERROR\r\n");
  // Puts other text where the title belongs, so that finding the title afterwards proves it was
  // redrawn.
  WriteText(world.machine.screen, 0, 0, "before", kWhite);
  EXPECT_FALSE(DialAccessPoint(world.program, 1));
  EXPECT_EQ(world.peer.Lines(), std::vector<std::string>{"ATZ"});
  EXPECT_EQ(world.Row(0, 0, 6), "  RUMO") << "the title is drawn again";
}

TEST(CarrierSpeed, IsTheDigitsBeforeTheFirstSlash) {
  EXPECT_EQ(CarrierSpeedOf("CONNECT 14400/ARQ/V42BIS\r\n").View(), "14400");
  EXPECT_EQ(CarrierSpeedOf("CONNECT 2400\r\n").View(), "2400");
  EXPECT_EQ(CarrierSpeedOf("CONNECT\r\n").View(), "");
  // The result holds at most ten digits and the rest is dropped. Without digits it is empty, and
  // digits after the slash, as in V42, don't count.
  EXPECT_EQ(CarrierSpeedOf("CONNECT 123456789012345").View(), "1234567890");
}

}  // namespace
}  // namespace rumo

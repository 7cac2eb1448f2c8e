// The modem check (CS now, CS later, ESC) and the initialisation command:
// "OK" and "ERROR" read from their first letters, CS lost, a silent modem.
#include <gtest/gtest.h>

#include <vector>

#include "dialogue/host_wait.h"
#include "line/call_fixture.h"
#include "line/check_modem.h"
#include "line/init_modem.h"

namespace rumo {
namespace {

const std::string& InitFailed() {
  static const std::string text = S("モデムの初期化に失敗しました ATコマンドを確認してください");
  return text;
}

TEST(CheckModem, AModemWithCsPassesAtOnce) {
  CallFixture world;
  EXPECT_TRUE(CheckModem(world.machine));
  EXPECT_EQ(world.clock.Now(), 0);
}

TEST(CheckModem, WithoutCsTheQuestionWaitsForTheModemOrForEsc) {
  struct Case {
    const char* name;
    bool csComes;  // else the user presses ESC at 2 s
    bool result;
  };
  for (const Case& c : std::vector<Case>{{"modem switched on", true, true}, {"ESC", false, false}}) {
    SCOPED_TRACE(c.name);
    CallFixture world;
    world.peer.SetClearToSend(false);
    if (c.csComes) {
      world.peer.SetClearToSend(At(2 * kSecond), true);
    } else {
      world.keys.TypeAt(2 * kSecond, "\x1b");
    }
    WriteText(world.machine.screen, 0, 11, "terminal", kWhite);
    EXPECT_EQ(CheckModem(world.machine), c.result);
    EXPECT_GE(world.screens.FirstShown(21, 11, S("モデムの電源、又は接続がされていますか？")), 0);
    EXPECT_GE(world.screens.FirstShown(21, 12, "           Abort [ESC] key"), 0);
    // The answer is shown a moment longer, then the screen is as before.
    EXPECT_GE(world.clock.Now(), 2 * kSecond + 150 * kMicrosPerTick);
    EXPECT_LT(world.clock.Now(), 3 * kSecond + 150 * kMicrosPerTick);
    EXPECT_EQ(world.Row(0, 11, 8), "terminal");
  }
}

TEST(InitModem, TheAnswerIsReadFromItsFirstLetters) {
  struct Case {
    const char* name;
    std::string answer;  // after the echo of the command
    bool result;
    bool errorBox;
  };
  const std::vector<Case> cases = {
      {"OK", "\r\nOK\r\n", true, false},
      {"OK before its line end", "\r\nOK", true, false},
      {"ERROR", "\r\nERROR\r\n", false, true},
      {"ERROR before its line end", "\r\nERROR", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CallFixture world;
    world.peer.Send(AfterLine("AT&F"), "AT&F\r" + c.answer);
    EXPECT_EQ(InitModem(world.program, "AT&F"), c.result);
    EXPECT_EQ(world.peer.Lines(), std::vector<std::string>{"AT&F"});
    EXPECT_EQ(world.screens.ShowedMessage(InitFailed()), c.errorBox);
  }
}

TEST(InitModem, CsLostOrNoAnswerAtAllFails) {
  {
    CallFixture world;
    world.peer.SetClearToSend(AfterLine("ATZ", kSecond), false);
    EXPECT_FALSE(InitModem(world.program, "ATZ"));
    EXPECT_EQ(world.clock.Now(), kSecond + 20 * kMicrosPerTick);
    EXPECT_FALSE(gAbortRequested);
  }
  {
    // Five seconds, then a red box naming the device and the speed for 3 s.
    CallFixture world;
    world.machine.line.name = "/dev/ttyUSB0";
    SetBaudRate(world.machine.line, world.machine.settings, 6);
    EXPECT_FALSE(InitModem(world.program, "ATZ"));
    EXPECT_EQ(world.clock.Now(), 20 * kMicrosPerTick + kModemAnswerLimit + 3 * kSecond);
    EXPECT_FALSE(gAbortRequested);
    EXPECT_FALSE(world.screens.ShowedMessage(InitFailed()));
    EXPECT_TRUE(world.screens.ShowedMessage(S("モデムが応答しません: /dev/ttyUSB0 9600 bps")));
    const std::string check = S("電源・ケーブル・デバイス名・端末速度を確認してください");
    EXPECT_GE(world.screens.FirstShown((kScreenColumns - static_cast<int>(check.size())) / 2, 13, check), 0);
  }
}

}  // namespace
}  // namespace rumo

/*
 * Takes the machine over in its two steps, screen and keys first, then timer and line, and gives
 * it back with one call. The results are read from the machine's own state and from the test
 * display and line peer, which record what reached them.
 */
#include "platform/machine/machine_takeover.h"

#include <gtest/gtest.h>

#include "platform/machine/test_machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

class TakeoverTest : public ::testing::Test, public TestMachine {
 protected:
  // StartUpTakesScreenKeysTimerAndLine ends with the stop key hooked; unhooking here keeps the
  // hook from outliving the machine it belongs to.
  ~TakeoverTest() override { UnhookStopKey(machine.stopKey); }
};

TEST_F(TakeoverTest, StartUpTakesScreenKeysTimerAndLine) {
  WriteText(machine.screen, 0, 5, "left over", kWhite);
  TakeScreenAndKeys(machine);
  EXPECT_EQ(machine.console.KeyRowLabels()[0], KeyLabel(Sjis("切断 ")));
  EXPECT_TRUE(machine.keyboard.functionKeysDefined);
  EXPECT_TRUE(machine.keyboard.editKeysDefined);
  EXPECT_EQ(machine.screen.scrollTop, 1) << "row 0 stays for the status line";
  EXPECT_EQ(ScrollBottom(machine.screen), kKeyRow - 1);
  EXPECT_EQ(Row(0, 5, 9), "         ");
  EXPECT_EQ(CursorX(machine.screen), 0);
  EXPECT_EQ(CursorY(machine.screen), 1);
  machine.console.Put(0x07);
  EXPECT_EQ(display.bells, 1) << "the console's bell rings the display";

  TakeTimerAndLine(machine, 4);
  EXPECT_TRUE(machine.stopKey.hooked);
  EXPECT_TRUE(machine.timer.running);
  EXPECT_TRUE(machine.line.open);
  // The argument 4 has to reach the far end as 2400.
  EXPECT_EQ(peer.Speed(), 2400u);
  EXPECT_TRUE(peer.Dtr());
  EXPECT_TRUE(peer.Rts());
}

TEST_F(TakeoverTest, ShutdownGivesEverythingBack) {
  KeyLabels before;
  before[2] = KeyLabel("own");
  // The labels are set before the takeover, which saves them for GiveBackMachine to restore.
  machine.console.SetKeyLabels(before);
  TakeScreenAndKeys(machine);
  TakeTimerAndLine(machine, 0);

  GiveBackMachine(machine);
  EXPECT_FALSE(machine.line.open);
  EXPECT_FALSE(peer.Dtr());
  EXPECT_FALSE(peer.Rts());
  EXPECT_FALSE(machine.stopKey.hooked);
  EXPECT_FALSE(machine.timer.running);
  EXPECT_EQ(machine.console.KeyRowLabels(), before);
  EXPECT_EQ(display.suspends, 1) << "the terminal is the user's again";
  // Row 0 scrolls again, while the key row stays outside the scrolling area.
  EXPECT_EQ(machine.screen.scrollTop, 0);
  EXPECT_EQ(ScrollBottom(machine.screen), kKeyRow - 1);
}

}  // namespace
}  // namespace rumo

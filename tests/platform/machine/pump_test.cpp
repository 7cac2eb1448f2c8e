#include "platform/machine/pump.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/machine/test_machine.h"
#include "platform/screen/screen_draw.h"

namespace rumo {
namespace {

class PumpTest : public ::testing::Test, public TestMachine {
 protected:
  PumpTest() { OpenLine(machine.line); }

  std::string TakeRing() {
    std::string bytes;
    while (!machine.line.ring.Empty()) bytes += static_cast<char>(machine.line.ring.Take());
    return bytes;
  }
};

TEST_F(PumpTest, LineBytesReachTheRing) {
  peer.Send(At(0), "CONNECT 2400\r\n");
  Pump(machine, 0);
  EXPECT_EQ(TakeRing(), "CONNECT 2400\r\n");
}

TEST_F(PumpTest, LongWaitPassesInVirtualTime) {
  Pump(machine, 20 * kSecond);
  EXPECT_EQ(clock.Now(), 20 * kSecond);
}

TEST_F(PumpTest, WaitEndsWhenBytesOrKeysArrive) {
  peer.Send(At(5 * kSecond), "RING");
  keys.TypeAt(2 * kSecond, "k");
  Pump(machine, 20 * kSecond);
  EXPECT_EQ(clock.Now(), 2 * kSecond);
  EXPECT_EQ(machine.keyboard.queue.count, 1u);
  Pump(machine, 20 * kSecond);
  EXPECT_EQ(clock.Now(), 5 * kSecond);
  EXPECT_EQ(TakeRing(), "RING");
}

TEST_F(PumpTest, RingNeverTakesMoreThanItsFreeSpace) {
  for (std::size_t i = 0; i < kRingCapacity - 10; ++i) machine.line.ring.Put('x');
  peer.Send(At(0), std::string(100, 'y'));
  Pump(machine, 0);
  EXPECT_EQ(machine.line.ring.Free(), 0u);
  EXPECT_EQ(peer.Pending(), 90u) << "the rest waits at the far end";

  // A full ring is not waited on: the pump sleeps out its time.
  Pump(machine, kSecond);
  EXPECT_EQ(clock.Now(), kSecond);

  machine.line.ring.DiscardUnread();
  Pump(machine, 0);
  EXPECT_EQ(machine.line.ring.Fill(), 90u);
}

TEST_F(PumpTest, ShownCallClockWakesTheWaitEachSecond) {
  StartTimer(machine.timer, clock.Now());
  machine.timer.clockShown = true;
  Pump(machine, 20 * kSecond);
  EXPECT_EQ(clock.Now(), kSecond);
  EXPECT_EQ(Row(77, 0, 2), "01");
  EXPECT_EQ(display.lastGeneration, machine.screen.generation) << "the new second is shown";
}

TEST_F(PumpTest, ScreenIsFlushedThrottledAndAlwaysBeforeSleeping) {
  WriteText(machine.screen, 0, 5, "a", kWhite);
  Pump(machine, 0);
  EXPECT_EQ(display.renders, 1);

  WriteText(machine.screen, 0, 5, "b", kWhite);
  Pump(machine, 0);
  EXPECT_EQ(display.renders, 1) << "within a sixtieth of a second of the last";

  // The sleep is cut short so the change goes out when the throttle allows.
  Pump(machine, kSecond);
  EXPECT_EQ(display.renders, 2);
  EXPECT_EQ(clock.Now(), kFlushInterval);
  EXPECT_EQ(display.lastGeneration, machine.screen.generation);

  Pump(machine, kSecond);
  EXPECT_EQ(display.renders, 2) << "an unchanged screen is not sent again";
  EXPECT_EQ(clock.Now(), kFlushInterval + kSecond);
}

}  // namespace
}  // namespace rumo

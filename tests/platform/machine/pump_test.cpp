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

// Work that counts its runs and puts itself off once more, to 5 s.
struct CountedWork {
  int runs = 0;
  Machine* machine = nullptr;

  static void Run(void* owner) {
    auto& work = *static_cast<CountedWork*>(owner);
    if (++work.runs == 1) work.machine->pump.dueWork = {&Run, &work, 5 * kSecond};
  }
};

// Put-off work is done once, when its time has come: a long wait wakes for
// it, a pump before then leaves it, and it may put off more.
TEST_F(PumpTest, PutOffWorkIsDoneOnceItsTimeHasCome) {
  CountedWork work{.runs = 0, .machine = &machine};
  machine.pump.dueWork = {&CountedWork::Run, &work, 2 * kSecond};
  Pump(machine, 0);
  EXPECT_EQ(work.runs, 0);
  Pump(machine, 20 * kSecond);
  EXPECT_EQ(clock.Now(), 2 * kSecond) << "the wait ends for the work";
  EXPECT_EQ(work.runs, 1);
  Pump(machine, 20 * kSecond);
  EXPECT_EQ(clock.Now(), 5 * kSecond);
  EXPECT_EQ(work.runs, 2);
  Pump(machine, 20 * kSecond);
  EXPECT_EQ(clock.Now(), 25 * kSecond) << "nothing left to do";
  EXPECT_EQ(work.runs, 2);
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

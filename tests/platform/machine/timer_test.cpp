/*
 * Drives the timer by moving a virtual clock, so the expected counts and clock readings are exact.
 * Time goes in through RunFor, which calls AdvanceTicks itself, or through Delay, which moves the
 * clock as it waits. One tick is 10000 microseconds, and a hundred ticks make a second. Counting
 * needs StartTimer first, with the current time as its base.
 */
#include "platform/machine/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/test_machine.h"
#include "platform/screen/screen_draw.h"

namespace rumo {
namespace {

class TimerTest : public ::testing::Test, public TestMachine {
 protected:
  // The call clock on, as the dialer turns it on: colons drawn, clock shown.
  void ShowClock(OnlineClock start) {
    // The clock fills columns 71..78 as HH:MM:SS, so the colons fall at 73 and 76.
    WriteText(machine.screen, 73, 0, ":", kWhite);
    WriteText(machine.screen, 76, 0, ":", kWhite);
    machine.timer.onlineClock = start;
    machine.timer.clockShown = true;
  }
  void RunFor(Micros time) {
    // The whole span reaches AdvanceTicks in one call, so the ticks and seconds inside it have to
    // be caught up there.
    clock.Advance(time);
    AdvanceTicks(machine.timer, machine.screen, clock.Now());
  }
  TimerState& timer = machine.timer;
};

TEST_F(TimerTest, CallClockCarriesMinutesAndHoursAsItIsShown) {
  struct Case {
    std::string name;
    OnlineClock start;
    int seconds;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"an ordinary second", {0, 0, 10}, 1, "00:00:11"},
      {"59 is shown before the minute counts", {0, 12, 58}, 1, "00:12:59"},
      {"end of a minute", {0, 12, 58}, 2, "00:13:00"},
      {"end of an hour", {3, 59, 58}, 2, "04:00:00"},
      {"an hour jumped at once, every second counted", {0, 0, 0}, 3600, "01:00:00"},
      {"past the hour after a jump", {0, 59, 30}, 95, "01:01:05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one machine whose clock runs on, so each restarts the timer at the present
    // time and begins on a second boundary.
    ResetTimerState(timer);
    StartTimer(timer, clock.Now());
    ShowClock(c.start);
    RunFor(c.seconds * kSecond);
    EXPECT_EQ(Row(71, 0, 8), c.shown);
  }
}

TEST_F(TimerTest, MinuteIsCountedAtOnceWhenTheSecondsShow59) {
  StartTimer(timer, clock.Now());
  ShowClock({0, 12, 58});
  RunFor(kSecond);
  EXPECT_EQ(timer.onlineClock.minutes, 13);
  // The second 59 is stored as -1 once the minute has counted: the next step makes it 0, which
  // shows as 00:13:00.
  EXPECT_EQ(timer.onlineClock.seconds, -1);
  ShowClock({0, 59, 58});
  RunFor(kSecond);
  EXPECT_EQ(timer.onlineClock.hours, 1);
  EXPECT_EQ(timer.onlineClock.minutes, 0);
}

TEST_F(TimerTest, ClockDigitsLeaveAttributesAlone) {
  StartTimer(timer, clock.Now());
  ShowClock({0, 0, 0});
  // A width of 7 covers eight cells, 71..78, the whole clock.
  ReverseBar(machine.screen, 71, 0, 7, 6);
  const auto before = machine.screen.attributes;
  RunFor(kSecond);
  EXPECT_EQ(Row(71, 0, 8), "00:00:01");
  EXPECT_EQ(machine.screen.attributes, before);
}

TEST_F(TimerTest, HiddenClockCountsButNeverTouchesTheScreen) {
  StartTimer(timer, clock.Now());
  // 58 goes to -1 with the minute counted, then to 0, then to 1.
  timer.onlineClock = {0, 0, 58};
  const Screen before = machine.screen;
  RunFor(3 * kSecond);
  EXPECT_EQ(machine.screen.text, before.text);
  EXPECT_EQ(machine.screen.generation, before.generation);
  EXPECT_EQ(timer.onlineClock.minutes, 1);
  EXPECT_EQ(timer.onlineClock.seconds, 1);
}

TEST_F(TimerTest, TicksCountWholeTicksFromTheClockOnlyWhileStarted) {
  clock.Advance(5 * kSecond);
  AdvanceTicks(timer, machine.screen, clock.Now());
  EXPECT_EQ(timer.delayTicks, 0u) << "nothing counts before StartTimer";

  StartTimer(timer, clock.Now());
  RunFor(25000);  // two and a half ticks
  EXPECT_EQ(timer.timeoutA, 2u);
  EXPECT_EQ(timer.timeoutB, 2u);
  EXPECT_EQ(timer.delayTicks, 2u);
  EXPECT_EQ(timer.secondTicks, 2u);
  RunFor(5000);  // the half tick left over completes the third
  EXPECT_EQ(timer.timeoutA, 3u);

  // 201 more ticks make 204; secondTicks starts over at ticks 100 and 200, which leaves 4.
  RunFor(2 * kSecond + 10000);
  EXPECT_EQ(timer.secondTicks, 4u) << "two second boundaries passed";
  EXPECT_EQ(timer.onlineClock.seconds, 2);
  EXPECT_EQ(timer.timeoutB, 204u);

  StopTimer(timer);
  RunFor(kSecond);
  EXPECT_EQ(timer.timeoutB, 204u);
}

TEST_F(TimerTest, DelayWaitsItsTicksOnTheVirtualClock) {
  StartTimer(timer, clock.Now());
  Delay(machine, 150);
  EXPECT_EQ(clock.Now(), 150 * kMicrosPerTick);
  EXPECT_EQ(timer.delayTicks, 150u);

  // Waking every second for the call clock does not end it early.
  ShowClock({0, 0, 0});
  Delay(machine, 250);
  EXPECT_EQ(clock.Now(), 400 * kMicrosPerTick);
  EXPECT_EQ(Row(71, 0, 8), "00:00:03") << "seconds at 2.0, 3.0 and 4.0";

  Delay(machine, 0);
  EXPECT_EQ(clock.Now(), 400 * kMicrosPerTick);
}

TEST_F(TimerTest, DelayWithTheTimerStoppedStillEnds) {
  // Without StartTimer delayTicks stays 0, so the wait has to end by the clock: 100 ticks are one
  // second.
  Delay(machine, 100);
  EXPECT_EQ(clock.Now(), kSecond);
  EXPECT_EQ(timer.delayTicks, 0u);
}

}  // namespace
}  // namespace rumo

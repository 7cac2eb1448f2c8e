#include "platform/machine/timer.h"

#include <algorithm>

#include "platform/machine/call_fee.h"
#include "platform/machine/machine.h"
#include "platform/machine/pump.h"
#include "platform/screen/screen.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// An ASCII digit into the cell at column of row 0; its attribute stays.
void DrawDigit(Screen& screen, int column, int digit) {
  SetCell(screen, column, static_cast<std::uint16_t>(('0' + digit) & 0xFF), screen.attributes[column]);
}

// Tens digit at column, units digit one to the right.
void DrawTwoDigits(Screen& screen, int column, int value) {
  const int tens = value / 10;
  DrawDigit(screen, column, tens);
  DrawDigit(screen, column + 1, value - tens * 10);
}

// One second of the call clock, as the interrupt counted it: the minute is
// counted as soon as the seconds show 59, so the next second shows 00.
void CountSecond(TimerState& timer, Screen& screen) {
  OnlineClock& clock = timer.onlineClock;
  ++clock.seconds;
  if (timer.clockShown) {
    DrawOnlineClock(clock, screen);
    DrawFeeMeter(timer, screen);
  }
  if (clock.seconds == 59) {
    ++clock.minutes;
    clock.seconds = -1;
    if (clock.minutes == 60) {
      ++clock.hours;
      clock.minutes = 0;
    }
  }
}

}  // namespace

void ResetTimerState(TimerState& timer) { timer = TimerState{}; }

void StartTimer(TimerState& timer, Micros now) {
  timer.running = true;
  timer.lastTick = now;
}

void StopTimer(TimerState& timer) { timer.running = false; }

void AdvanceTicks(TimerState& timer, Screen& screen, Micros now) {
  if (!timer.running || now < timer.lastTick) return;
  auto ticks = static_cast<std::uint64_t>((now - timer.lastTick) / kMicrosPerTick);
  timer.lastTick += static_cast<Micros>(ticks) * kMicrosPerTick;
  // A long gap (a suspended process, a jump of the virtual clock) is counted
  // in runs up to each second boundary, so every second is handled in order.
  while (ticks > 0) {
    const std::uint32_t toSecond =
        timer.secondTicks < kTicksPerSecond ? kTicksPerSecond - timer.secondTicks : 1;
    const auto run = static_cast<std::uint32_t>(std::min<std::uint64_t>(ticks, toSecond));
    timer.timeoutA += run;
    timer.timeoutB += run;
    timer.delayTicks += run;
    timer.secondTicks += run;
    ticks -= run;
    if (timer.secondTicks >= kTicksPerSecond) {
      timer.secondTicks = 0;
      CountSecond(timer, screen);
    }
  }
}

Micros NextSecondDue(const TimerState& timer) {
  if (!timer.running) return kForever;
  const std::uint32_t left = timer.secondTicks < kTicksPerSecond ? kTicksPerSecond - timer.secondTicks : 1;
  return TicksDue(timer, left);
}

Micros TicksDue(const TimerState& timer, std::uint32_t ticks) {
  return timer.lastTick + static_cast<Micros>(ticks) * kMicrosPerTick;
}

void DrawOnlineClock(const OnlineClock& clock, Screen& screen) {
  DrawTwoDigits(screen, kClockHoursColumn, clock.hours);
  DrawTwoDigits(screen, kClockMinutesColumn, clock.minutes);
  DrawTwoDigits(screen, kClockSecondsColumn, clock.seconds);
  MarkChanged(screen);
}

void DrawFeeMeter(const TimerState& timer, Screen& screen) {
  if (timer.feePer3Min == 0) return;
  static const std::string yen = Sjis("円");
  constexpr std::int64_t kMostShown = 9'999'999;
  const auto fee =
      static_cast<std::int32_t>(std::min(CallFee(timer.onlineClock, timer.feePer3Min), kMostShown));
  WriteText(screen, kFeeMeterColumn, 0, RightAlign(fee, kFeeMeterDigits).Str() + yen, kWhite);
}

void Delay(Machine& machine, std::uint16_t ticks) {
  TimerState& timer = machine.timer;
  timer.delayTicks = 0;
  // Nothing counts while the timer is stopped; waiting on the clock instead
  // keeps such a Delay from hanging for ever.
  const Micros length = static_cast<Micros>(ticks) * kMicrosPerTick;
  const Micros end = machine.clock->Now() + length;
  timer.pauses += length;
  timer.pauseEnds = end;
  while (timer.delayTicks < ticks) {
    const Micros now = machine.clock->Now();
    if (!timer.running && now >= end) return;
    const Micros due = timer.running ? TicksDue(timer, ticks - timer.delayTicks) : end;
    Pump(machine, std::max<Micros>(due - now, 0));
  }
}

}  // namespace rumo

// The interval timer: the four 10 ms tick counters and the call clock, counted
// from the Clock by the pump instead of by an interrupt, and Delay.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/utilities/clock.h"

namespace rumo {

struct Machine;
struct Screen;

inline constexpr std::uint32_t kTicksPerSecond = 100;
// Columns of the call clock's tens digits on row 0 (units one to the right).
inline constexpr int kClockHoursColumn = 71;
inline constexpr int kClockMinutesColumn = 74;
inline constexpr int kClockSecondsColumn = 77;
// The fee meter's columns on row 0, left of the call clock: seven digits and "円".
inline constexpr int kFeeMeterColumn = 61;
inline constexpr int kFeeMeterDigits = 7;

struct OnlineClock {
  std::int16_t hours = 0;
  std::int16_t minutes = 0;
  std::int16_t seconds = 0;
};

struct TimerState {
  std::uint32_t timeoutA = 0;
  std::uint32_t timeoutB = 0;
  std::uint32_t delayTicks = 0;
  std::uint32_t secondTicks = 0;
  OnlineClock onlineClock;
  bool clockShown = false;
  // The access point's fee per three minutes: while the call clock is shown
  // and it is not 0, the fee so far stands beside the clock.
  std::uint16_t feePer3Min = 0;
  bool running = false;  // between StartTimer and StopTimer
  Micros lastTick = 0;   // the clock's time of the last tick counted
  // The program's own pauses (every Delay), for measurements: their time,
  // each counted in full as it begins, and when the last one ends.
  Micros pauses = 0;
  Micros pauseEnds = 0;
};

// All counters 0, the call clock hidden; the timer stays stopped.
void ResetTimerState(TimerState& timer);
// Ticks count from now on; time before is not counted.
void StartTimer(TimerState& timer, Micros now);
void StopTimer(TimerState& timer);

// Counts the ticks the clock has passed since the last call, each second in
// order, drawing the call clock at each second while it is shown.
void AdvanceTicks(TimerState& timer, Screen& screen, Micros now);
// When the call clock next changes; kForever while the timer is stopped.
[[nodiscard]] Micros NextSecondDue(const TimerState& timer);
// The clock time at which `ticks` more ticks will have been counted.
[[nodiscard]] Micros TicksDue(const TimerState& timer, std::uint32_t ticks);

// hh, mm and ss of the call clock as two digits each into row 0; only the
// character bytes change.
void DrawOnlineClock(const OnlineClock& clock, Screen& screen);
// The fee so far as CallFee gives it, right-aligned before "円"; nothing
// while the meter is off.
void DrawFeeMeter(const TimerState& timer, Screen& screen);

// The time the program had spent in its pauses by now.
[[nodiscard]] inline Micros PausedBy(const TimerState& timer, Micros now) {
  return timer.pauses - std::max<Micros>(timer.pauseEnds - now, 0);
}

// Waits `ticks` ticks through the pump; 0 returns at once. With the timer
// stopped the same time is waited on the clock.
void Delay(Machine& machine, std::uint16_t ticks);

}  // namespace rumo

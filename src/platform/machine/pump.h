// The one loop that waits: every wait of the program calls Pump, which moves
// line bytes into the receive ring, collects keys, advances the ticks,
// draws the call clock, flushes the screen, does the work that was put off
// until a time (the logs' held lines) and blocks when nothing is pending.
#pragma once

#include <poll.h>

#include <cstdint>
#include <vector>

#include "platform/utilities/clock.h"

namespace rumo {

struct Machine;

// Screen flushes are throttled to about 60 a second, except before blocking.
inline constexpr Micros kFlushInterval = 1000000 / 60;

// Work put off until `due`: the pump does it once that time has come, and
// wakes for it. One piece of work at a time; an empty run is none.
struct DueWork {
  void (*run)(void* owner) = nullptr;
  void* owner = nullptr;
  Micros due = kForever;
};

struct PumpState {
  Micros lastFlush = INT64_MIN / 2;
  std::uint64_t shownGeneration = 0;  // the screen generation the display shows
  bool everShown = false;
  std::vector<pollfd> fds;  // kept between calls so that waiting allocates nothing
  DueWork dueWork;
};

// Does the pending work once; if nothing arrived (no line byte, no key),
// blocks until something does or maxWait has passed, then does it again.
// maxWait 0 never blocks.
void Pump(Machine& machine, Micros maxWait = kForever);

}  // namespace rumo

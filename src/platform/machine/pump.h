// The one loop that waits: every wait of the program calls Pump, which moves
// line bytes into the receive ring, collects keys, advances the ticks,
// draws the call clock, flushes the screen and blocks when nothing is pending.
#pragma once

#include <poll.h>

#include <cstdint>
#include <vector>

#include "platform/utilities/clock.h"

namespace rumo {

struct Machine;

// Screen flushes are throttled to about 60 a second, except before blocking.
inline constexpr Micros kFlushInterval = 1000000 / 60;

struct PumpState {
  Micros lastFlush = INT64_MIN / 2;
  std::uint64_t shownGeneration = 0;  // the screen generation the display shows
  bool everShown = false;
  std::vector<pollfd> fds;  // kept between calls so that waiting allocates nothing
};

// Does the pending work once; if nothing arrived (no line byte, no key),
// blocks until something does or maxWait has passed, then does it again.
// maxWait 0 never blocks.
void Pump(Machine& machine, Micros maxWait = kForever);

}  // namespace rumo

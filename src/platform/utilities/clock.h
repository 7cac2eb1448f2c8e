// The time seam: every wait of the program blocks through a Clock, so tests
// run on a virtual clock that jumps to the next deadline instead of sleeping.
#pragma once

#include <poll.h>

#include <cstdint>
#include <ctime>
#include <span>

namespace rumo {

// Microseconds on a monotonic scale; one tick of the program is 10000.
using Micros = std::int64_t;
inline constexpr Micros kMicrosPerTick = 10000;
inline constexpr Micros kForever = INT64_MAX;

class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual Micros Now() = 0;
  // Local wall-clock date and time, for DOS dates and log names.
  [[nodiscard]] virtual std::tm LocalTime() = 0;
  // Blocks until one of fds is ready or Now() reaches deadline; returns
  // poll()'s count (0 when the deadline came first).
  virtual int Wait(std::span<pollfd> fds, Micros deadline) = 0;
};

}  // namespace rumo

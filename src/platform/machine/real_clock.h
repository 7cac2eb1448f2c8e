// The real clock: CLOCK_MONOTONIC for ticks and deadlines, the C library's
// local time for DOS dates, poll() for blocking.
#pragma once

#include "platform/utilities/clock.h"

namespace rumo {

class RealClock final : public Clock {
 public:
  [[nodiscard]] Micros Now() override;
  [[nodiscard]] std::tm LocalTime() override;
  // A signal (the STOP key) ends the wait early and counts as a time-out.
  int Wait(std::span<pollfd> fds, Micros deadline) override;
};

}  // namespace rumo

// The host's time seam: sessions are handed the time by their caller, and the
// server takes it from a HostClock, so tests run pacing and pauses on a clock
// of their own.
#pragma once

#include <chrono>
#include <cstdint>

namespace rumo::host {

// Microseconds on a monotonic scale.
using Micros = std::int64_t;
inline constexpr Micros kNever = INT64_MAX;
inline constexpr Micros kMicrosPerMilli = 1000;
inline constexpr Micros kMicrosPerSecond = 1000000;

class HostClock {
 public:
  virtual ~HostClock() = default;
  [[nodiscard]] virtual Micros Now() = 0;
};

class SteadyClock final : public HostClock {
 public:
  [[nodiscard]] Micros Now() override {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace rumo::host

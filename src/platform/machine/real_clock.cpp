/*
 * Reads the system clocks and turns the caller's absolute deadline into a relative poll timeout.
 */
#include "platform/machine/real_clock.h"

#include <cerrno>
#include <climits>

namespace rumo {

Micros RealClock::Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<Micros>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

std::tm RealClock::LocalTime() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

int RealClock::Wait(std::span<pollfd> fds, Micros deadline) {
  int timeoutMs = -1;
  if (deadline != kForever) {
    const Micros left = deadline - Now();
    // Rounded up: waking a little early would only make the caller wait again.
    const Micros ms = left <= 0 ? 0 : (left + 999) / 1000;
    // Capped at about 24 days; a longer wait ends early, so callers must check the clock again.
    timeoutMs = ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
  }
  const int ready = poll(fds.data(), fds.size(), timeoutMs);
  if (ready < 0) {
    // A failed poll may leave old revents behind, which would look like ready descriptors.
    for (pollfd& p : fds) p.revents = 0;
    return 0;
  }
  return ready;
}

}  // namespace rumo

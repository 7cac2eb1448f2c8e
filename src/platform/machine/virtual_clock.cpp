/*
 * Keeps a simulated time that moves only when a wait would block or a caller advances it. A wait
 * looks at the descriptors first, then grants the settle time, and only then jumps to the
 * deadline. Local time is derived from the same counter, so both move together.
 */
#include "platform/machine/virtual_clock.h"

#include <cstdio>
#include <cstdlib>

namespace rumo {
namespace {

// Ready descriptors within timeout real microseconds (0: just look).
int PollFor(std::span<pollfd> fds, Micros timeout) {
  if (fds.empty()) return 0;
  const timespec ts{static_cast<std::time_t>(timeout / 1000000), static_cast<long>(timeout % 1000000) * 1000};
  const int ready = ppoll(fds.data(), fds.size(), &ts, nullptr);
  if (ready >= 0) return ready;
  // A failed ppoll, for instance one interrupted by a signal, counts as nothing ready, so no stale
  // revents may remain for the caller to read.
  for (pollfd& p : fds) p.revents = 0;
  return 0;
}

// A fixed, ordinary local date so that tests do not depend on the host's.
std::tm DefaultLocalTime() {
  std::tm t{};
  t.tm_year = 96;
  t.tm_mon = 0;
  t.tm_mday = 15;
  t.tm_hour = 9;
  return t;
}

}  // namespace

VirtualClock::VirtualClock(Micros start) : now_(start), localSetAt_(start) {
  SetLocalTime(DefaultLocalTime());
}

std::tm VirtualClock::LocalTime() {
  const std::time_t t = localBase_ + static_cast<std::time_t>((now_ - localSetAt_) / 1000000);
  std::tm local{};
  gmtime_r(&t, &local);
  return local;
}

void VirtualClock::SetLocalTime(const std::tm& local) {
  std::tm copy = local;
  copy.tm_isdst = 0;
  localBase_ = timegm(&copy);
  // Remembering now_ here makes LocalTime add only the time that passes after this call.
  localSetAt_ = now_;
}

int VirtualClock::Wait(std::span<pollfd> fds, Micros deadline) {
  int ready = PollFor(fds, 0);
  if (ready == 0 && settle_ > 0 && deadline > now_) ready = PollFor(fds, settle_);
  if (ready > 0) return ready;
  if (deadline == kForever) {
    if (settle_ > 0) return 0;
    std::fprintf(stderr, "VirtualClock: waiting forever with nothing that could arrive\n");
    std::abort();
  }
  if (deadline > now_) now_ = deadline;
  return 0;
}

}  // namespace rumo

// The virtual clock of the tests: time stands still while the program works
// and jumps straight to the deadline whenever it would block, so a wait of
// minutes takes microseconds.
#pragma once

#include <ctime>

#include "platform/utilities/clock.h"

namespace rumo {

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(Micros start = 0);

  [[nodiscard]] Micros Now() override { return now_; }
  // The local time set last, moved on by the virtual time since.
  [[nodiscard]] std::tm LocalTime() override;
  // Ready descriptors end the wait at once; otherwise, after the settle time
  // (only when the wait would block), Now() jumps to deadline. Waiting forever on nothing would never end, so
  // that aborts with a message unless a settle time lets a real far end act.
  int Wait(std::span<pollfd> fds, Micros deadline) override;

  void Advance(Micros micros) { now_ += micros; }
  // Only the date and time fields are read (tm_isdst and the rest are not).
  void SetLocalTime(const std::tm& local);
  // Real microseconds each blocking Wait first grants a far end that is a
  // real socket served by another thread or process; 0 by default.
  void SetSettle(Micros realMicros) { settle_ = realMicros; }

 private:
  Micros now_;
  std::time_t localBase_ = 0;  // the set local time, counted as if it were UTC
  Micros localSetAt_;
  Micros settle_ = 0;
};

}  // namespace rumo

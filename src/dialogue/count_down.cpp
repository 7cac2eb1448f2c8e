#include "dialogue/count_down.h"

namespace rumo {

WaitEnd CountDown(Program& program, std::uint16_t seconds, FunctionRef<void(std::int64_t left)> show) {
  constexpr Micros kSecondMicros = 1'000'000;
  Clock& clock = *program.machine.clock;
  const Micros end = clock.Now() + seconds * kSecondMicros;
  for (Micros now = clock.Now(); now < end; now = clock.Now()) {
    const Micros left = (end - now + kSecondMicros - 1) / kSecondMicros;
    show(left);
    const WaitEnd pause =
        WaitHost(program, {.deadline = end - (left - 1) * kSecondMicros, .silenceLimit = kForever});
    if (pause != WaitEnd::kDeadline) return pause;
  }
  return WaitEnd::kDeadline;
}

}  // namespace rumo

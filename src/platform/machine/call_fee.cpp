/*
 * Turns time on line into the fee so far and the next higher fee, counting a begun minute as
 * whole; both use one formula, so they agree on where a step falls.
 */
#include "platform/machine/call_fee.h"

namespace rumo {
namespace {

constexpr std::int64_t kMinutesPerHour = 60;

std::int64_t BegunMinutes(const OnlineClock& clock) {
  return std::int64_t{clock.hours} * kMinutesPerHour + clock.minutes + (clock.seconds > 0 ? 1 : 0);
}

std::int64_t FeeAfter(std::int64_t minutes, std::uint16_t feePer3Min) {
  // Integer division makes the steps: 4 minutes at 20 give 80 / 30 = 2, so 30.
  return 10 * (minutes * feePer3Min / 30 + 1);
}

}  // namespace

std::int64_t CallFee(const OnlineClock& clock, std::uint16_t feePer3Min) {
  return FeeAfter(BegunMinutes(clock), feePer3Min);
}

std::int64_t NextCallFee(const OnlineClock& clock, std::uint16_t feePer3Min) {
  const std::int64_t minutes = BegunMinutes(clock);
  const std::int64_t now = FeeAfter(minutes, feePer3Min);
  // At rate 0 no later fee is higher, and the loop would never end.
  if (feePer3Min == 0) return now;
  // Any fee rises within 30 begun minutes: each adds feePer3Min / 30 units.
  for (std::int64_t later = minutes + 1;; ++later) {
    if (const std::int64_t fee = FeeAfter(later, feePer3Min); fee > now) return fee;
  }
}

}  // namespace rumo

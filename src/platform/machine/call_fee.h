// The call's fee by the call clock: the one rule behind TELFEE.TEL's line,
// the fee meter of the status row and the fee cap of a patrol.
#pragma once

#include <cstdint>

#include "platform/machine/timer.h"

namespace rumo {

// Yen: one 10-yen unit at the start of the call and one more for every full
// 10 yen of charge, the charge counting each begun minute at feePer3Min / 3.
[[nodiscard]] std::int64_t CallFee(const OnlineClock& clock, std::uint16_t feePer3Min);

// What the fee will be once it next rises; the fee itself when it never
// rises (no fee per three minutes).
[[nodiscard]] std::int64_t NextCallFee(const OnlineClock& clock, std::uint16_t feePer3Min);

}  // namespace rumo

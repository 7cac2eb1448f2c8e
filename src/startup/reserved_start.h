// The reserved start: the waiting box until the reserved minute, then the
// dial, log-in, patrol of the stored pattern and log-out, unattended.
#pragma once

#include "core/program.h"
#include "platform/utilities/clock.h"
#include "startup/reservation.h"

namespace rumo {

// How long the waiting box sleeps between looks at the keys and the clock:
// short enough for the breathing face to keep to its second, long enough
// for the wait to cost no CPU.
inline constexpr Micros kReservationPoll = 100'000;

// Returns at once unless the reservation is complete. The wait has no day:
// 08:00 reserved at 08:30 fires at 08:00 the next day. ESC leaves the box
// without a run; a missing or short RUMO.APT record ends the program with
// the run-time error report.
void ReservedStart(Program& program, const Reservation& reservation);

}  // namespace rumo

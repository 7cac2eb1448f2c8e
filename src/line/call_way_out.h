// The call's way out of the process: from the carrier to the end of the
// call, an orderly exit (SIGTERM, SIGHUP, a fatal file error) logs out where
// it can, hangs up and ends the call (the TELFEE line, RUMO.HOS, the global
// log's last lines) before the line is dropped.
#pragma once

#include "core/program.h"
#include "platform/utilities/clock.h"

namespace rumo {

// How long the way out gives the host to reach its command prompt, take
// "Q" and say goodbye.
inline constexpr Micros kWayOutLogoutLimit = 10'000'000;

// The carrier is up. The way out, taken with the call still up: when
// nothing is part-way out on the line, the host's text goes to the global
// log only while "Q" is sent at its command prompt (its pages answered) and
// the goodbye awaited, all within kWayOutLogoutLimit; then the hang-up,
// whatever came, and the end of the call.
void HoldCallWayOut(Program& program);
// The end of the call has begun: no way out ends it again.
void ReleaseCallWayOut(Program& program);

}  // namespace rumo

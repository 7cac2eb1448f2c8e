// The status row's "STOP" after the user's STOP (or Ctrl-C): shown from the
// moment a wait sees the key until the stop has been acted on (the step it
// ends has cleared it), and a little longer, so that a stop acted on at once
// is seen too.
#pragma once

#include "core/program.h"
#include "platform/utilities/clock.h"

namespace rumo {

// How long the mark stays after the stop was cleared (or was taken where
// nothing acts on it).
inline constexpr Micros kStopMarkLinger = 2'000'000;

// Draws or blanks the mark as the stop stands. `acting`: a host wait runs,
// which a pending stop ends; the terminal, where nothing acts on a stop,
// gives false. Returns how long until the mark is due to go, kForever when
// none shows.
Micros FollowStopMark(Program& program, bool acting);

}  // namespace rumo

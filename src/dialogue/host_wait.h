// What bounds every wait for the host besides its own end: a lost carrier
// and a host that has fallen silent both end the wait as STOP does, so that
// an unattended run never holds the telephone line for ever.
#pragma once

#include <cstdint>

#include "core/program.h"
#include "platform/clock.h"

namespace rumo {

// No byte from the host for this long ends a wait as a STOP would. Long
// enough for the slowest host answer (a search, a busy night), short enough
// that a dead call costs minutes, not hours.
inline constexpr Micros kHostSilenceLimit = 3 * 60 * 1'000'000LL;
// CS and CD changes wake no poll on a serial port, so a wait looks at them
// at least this often.
inline constexpr Micros kLineSignalCheck = 100'000;

// The call is up as far as the program knows, but the modem reports no
// carrier. Stays true until the end of the call has been handled.
[[nodiscard]] bool CarrierLost(Program& program);

// One wait's view of the line: when it last saw the host send.
struct HostWatch {
  Micros lastArrival = 0;
  std::uint16_t seenReadIndex = 0;
};

[[nodiscard]] HostWatch StartHostWatch(Program& program);

// For a wait whose ring is drained and which goes on: false, with
// gAbortRequested raised, when the carrier is lost or the host has been
// silent for kHostSilenceLimit; otherwise pumps until bytes or keys arrive
// (at most kLineSignalCheck) and returns true.
bool AwaitHost(Program& program, HostWatch& watch);

// The end of a wait that takes a STOP away. A lost carrier's stop stays, so
// that the dialogue sends nothing more until the end of the call is handled.
void ConsumeStop(Program& program);

}  // namespace rumo

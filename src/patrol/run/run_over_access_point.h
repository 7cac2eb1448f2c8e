// The part of a run that every way of starting one shares once its choices
// are made: the dial, the log-in, the mail on arrival and the patrol.
#pragma once

#include <cstdint>

#include "core/program.h"
#include "patrol/run/patrol_plan.h"

namespace rumo {

// What F9's label shows while the run is on line.
enum class RunLabel { kUnchanged, kLogoutChoice, kAuto };

// How far a run over an access point came.
enum class RunEnd : std::uint8_t {
  kDialFailed,  // no call came up
  kLoginEnded,  // the log-in was refused, stopped or cut off: no menu to run from
  kLoggedIn,    // no plan: at the host's menu, the rest is the user's
  kPatrolled,   // the patrol ran, with its log-out when it was to log out
};

// Row 0 cleared, the dial to access point n (the title back when it fails),
// the call clock's colons, the label, the log-in ("TOP"), the mail when it
// has arrived and automatic reception is on, and with a plan the patrol
// with its log-out and the digest of the run.
RunEnd RunOverAccessPoint(Program& program, int n, PatrolPlan* plan, RunLabel label);

}  // namespace rumo

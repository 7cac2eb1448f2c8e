// The part of a run that every way of starting one shares once its choices
// are made: the dial, the log-in, the mail on arrival and the patrol.
#pragma once

#include "core/program.h"
#include "patrol/run/patrol_plan.h"

namespace rumo {

// What F9's label shows while the run is on line.
enum class RunLabel { kUnchanged, kLogoutChoice, kAuto };

// Row 0 cleared, the dial to access point n (the title back when it fails),
// the call clock's colons, the label, the log-in ("TOP"), the mail when it
// has arrived and automatic reception is on, and with a plan the patrol
// with its log-out and the digest of the run. True when the patrol ran; a
// failed dial or log-in, or no plan, returns false.
bool RunOverAccessPoint(Program& program, int n, PatrolPlan* plan, RunLabel label);

}  // namespace rumo

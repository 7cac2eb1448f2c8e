// The patrol loop over a pattern's steps, and the run that wraps it: the
// flag that enables F9's toggle and the log-out when the patrol ends.
#pragma once

#include "core/program.h"
#include "patrol/run/patrol_plan.h"

namespace rumo {

// Steps from the first not done (program.run.progress) to the pattern's
// highest, each running what has that step, in the order PAD (when its
// check passed), MAIL, BILL, then the first service slot with that step (a
// bell, then its visit). A stop still pending at the end of a step ends the
// patrol with " 巡回を中断しました ", clears the stop and clears
// logoutAfterPatrol (the line stays up). The fee cap reached (before a step,
// or within one at a room's end) ends it with " 料金の上限で巡回を終了しました "
// and sets logoutAfterPatrol. Otherwise the patrol ends with
// " 巡回が終了しました ".
void Patrol(Program& program, PatrolPlan& plan);

// padCheckedOk: the PAD check of the UP directory when the PAD slot has a
// step; false otherwise. The one check of a run: the PAD step does not check
// again. Unattended (the reserved start), its boxes wait for no key.
void CheckPadBeforeRun(Program& program, PatrolPlan& plan, bool unattended);

// A fresh patrol (program.run.progress begun): patrolRunning around
// Patrol; then, when logoutAfterPatrol, the log-out and the capture route
// back to start-up's; then the end of the call when the line is down (hung
// up or lost).
void RunPatrol(Program& program, PatrolPlan& plan);
// The same on a new call after a lost line: the patrol goes on with the step
// that was cut, passing over its parts (MAIL, BILL, the service visit) and
// rooms that were done; a PAD the line cut runs again.
void ResumePatrol(Program& program, PatrolPlan& plan);

}  // namespace rumo

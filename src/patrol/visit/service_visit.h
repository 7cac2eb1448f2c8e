// One service visit of the patrol: the service entered, what it shows on
// entry logged, its structure file made sure of, the readers of its kind
// run, and its records written back.
#pragma once

#include "core/program.h"
#include "patrol/service/current_service.h"

namespace rumo {

// Visits service record recordNumber (0..99) as `current`; an unregistered
// record is passed over with nothing sent. A service none of
// whose pointers is set, with latestCount 0 and something set to be read,
// asks first (ZeroPointerGuard); unless told to read the latest messages
// there, nothing is sent and no record written. A code the host rejects, or a stop while entering, ends
// the visit with ShowPatrolStop and writes no record. Otherwise both records
// are written back, the date of the visit in the service's, and the stop is
// cleared for the patrol's next step. The readers store the records as each
// room is done, and from the entry on a way out of the process stores them
// too (StoreProgress).
void ServiceVisit(Program& program, CurrentService& current, int recordNumber);

// "巡回を中断します" in a red message box.
void ShowPatrolStop(Machine& machine);

}  // namespace rumo

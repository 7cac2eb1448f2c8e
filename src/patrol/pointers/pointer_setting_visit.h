// One service's visit of the unread pointer setting: entered as a patrol
// enters it (a CUG through the CUG corner's code prompt), its structure file
// captured when missing (a BBS gets its file only here), its pointers set,
// and its records written back.
#pragma once

#include "core/program.h"
#include "patrol/pointers/pointer_setters.h"
#include "patrol/service/current_service.h"

namespace rumo {

// Record recordNumber of RUMO.SEV and RUMO.FRM. The records are written back
// also when the entry or a setter failed; a failed entry leaves the stop
// raised.
void PointerSettingVisit(Program& program, CurrentService& current, int recordNumber,
                         const PointerCounts& counts);

}  // namespace rumo

// The call's length and fee as a run's summary shows them, by the rule of
// its TELFEE line.
#pragma once

#include "core/program.h"

namespace rumo {

// While the carrier is up, the call clock so far (stillUp); after the call,
// the length its TELFEE line has (the clock runs on). The fee is the access
// point's in use.
[[nodiscard]] CallTally TallyTheCall(Program& program);

}  // namespace rumo

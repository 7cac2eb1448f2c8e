// The call's length and fee as a run's summary shows them, by the rule of
// its TELFEE line.
#pragma once

#include "core/program.h"

namespace rumo {

// The call clock and the fee of the access point in use; stillUp while the
// carrier is.
[[nodiscard]] CallTally TallyTheCall(Program& program);

}  // namespace rumo

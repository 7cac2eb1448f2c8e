// The pause before a patrol's new call after a lost line: the access
// point's redial interval, counted down on the help line.
#pragma once

#include <cstdint>

#include "core/program.h"

namespace rumo {

// True when the pause ran out; false when a STOP ended it. `call` is the
// new call's number among the `calls` the access point allows.
bool WaitToResume(Program& program, std::uint16_t seconds, int call, int calls);

}  // namespace rumo

// A pause of whole seconds on the wait engine, its seconds left shown as
// they go: the redial pause after a busy signal and before a patrol's new
// call after a lost line.
#pragma once

#include <cstdint>

#include "core/program.h"
#include "dialogue/host_wait.h"
#include "platform/utilities/function_ref.h"

namespace rumo {

// `show` is told the seconds left at the start of each second. kDeadline
// when the pause ran out, else what ended it early (a STOP, a lost line).
WaitEnd CountDown(Program& program, std::uint16_t seconds, FunctionRef<void(std::int64_t left)> show);

}  // namespace rumo

// Reading the mail that has arrived: the patrol's MAIL step, and the
// automatic reception after the log-in.
#pragma once

#include "core/program.h"

namespace rumo {

// Until the mail reader is part of the program this reads nothing.
void ReadMailStep(Program& program);

}  // namespace rumo

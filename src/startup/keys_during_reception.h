// The keys while host text arrives: scroll keys and, during a patrol, F9's
// choice between staying on line and logging out; every other key is lost.
#pragma once

#include "core/program.h"

namespace rumo {

// Called once for each run of received bytes (Program::keysDuringReception).
void KeysDuringReception(Program& program);

}  // namespace rumo

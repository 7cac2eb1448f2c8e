// InitReception: the received-text state in its resting form, as start-up
// leaves it before anything is received.
#pragma once

#include "core/program.h"

namespace rumo {

void InitReception(Program& program);

}  // namespace rumo

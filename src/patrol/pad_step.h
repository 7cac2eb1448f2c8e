// The patrol's PAD step: the scripts of the UP directory run and PAD
// disposed of.
#pragma once

#include "core/program.h"

namespace rumo {

// START.PAD when it exists, then PAD, then PAD disposed of by the chosen
// method. Until the PAD interpreter is part of the program this step sends
// nothing and disposes of nothing: a PAD that was never sent is kept.
void RunPadStep(Program& program);

}  // namespace rumo

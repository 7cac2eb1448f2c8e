// F5: an interactive shell on the user's terminal until the user leaves it.
#pragma once

#include "core/program.h"

namespace rumo {

// The interpreter with an empty command line; the screen, the keys and the
// cursor are as before afterwards.
void DosShell(Program& program);

}  // namespace rumo

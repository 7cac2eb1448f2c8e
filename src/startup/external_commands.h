// F3: the menu of the five configured external commands, and the run of the
// chosen one through the command interpreter.
#pragma once

#include "core/program.h"

namespace rumo {

// Return on row i runs " /c " + externalTool[i]; ESC runs nothing. The
// screen is as before afterwards.
void ExternalCommands(Program& program);

}  // namespace rumo

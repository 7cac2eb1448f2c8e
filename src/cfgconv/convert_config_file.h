// The converter's run: RUMO.CFG of format 0.30 in a directory becomes
// RUMO031.CFG of format 0.31 beside it; RUMO.CFG is never changed.
#pragma once

#include <string>

#include "platform/utilities/console_output.h"

namespace rumo {

// Returns the exit code: 0 when converted or when there is no RUMO.CFG, 1
// for a RUMO.CFG already of format 0.31. Fatal file errors end the process
// and leave no RUMO031.CFG of this run behind.
int ConvertConfigFile(const std::string& directory, ConsoleOutput& console);

}  // namespace rumo

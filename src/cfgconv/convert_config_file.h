// The converter's run: RUMO.CFG of format 0.30 in a directory becomes
// RUMO031.CFG of format 0.31 beside it; RUMO.CFG is never changed.
#pragma once

#include <string>

#include "platform/console_output.h"

namespace rumo {

// Returns the exit code; fatal file errors end the process.
int ConvertConfigFile(const std::string& directory, ConsoleOutput& console);

}  // namespace rumo

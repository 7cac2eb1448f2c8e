// The Quick VAN the settings choose for a transfer the host has started:
// the program's own sender and receiver, or QV.EXE.
#pragma once

#include <string>

#include "core/program.h"

namespace rumo {

// A file from the host into the DOWN directory; true when it came (QV.EXE's
// outcome is taken as given).
bool ReceiveByQuickVan(Program& program);

// The file at path to the host; true when it went whole (QV.EXE's outcome
// is taken as given).
bool SendByQuickVan(Program& program, const std::string& path);

}  // namespace rumo

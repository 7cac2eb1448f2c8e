// The Quick VAN the settings choose for a transfer the host has started:
// the program's own sender and receiver, or QV.EXE.
#pragma once

#include <string>

#include "core/program.h"

namespace rumo {

// A file from the host into the DOWN directory; true only when it came
// (for QV.EXE: its exit status 0 and a file written in the DOWN directory).
bool ReceiveByQuickVan(Program& program);

// The file at path to the host; true when it went (for QV.EXE: its exit
// status 0).
bool SendByQuickVan(Program& program, const std::string& path);

}  // namespace rumo

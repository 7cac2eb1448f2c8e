// RUMO.HOX beside RUMO.HOS: read at start-up when it is there (a missing
// file means the defaults and is not created), written whole when a setting
// in it changes.
#pragma once

#include "config/config_state.h"

namespace rumo {

// The ten records into memory: the defaults without the file; a short file
// or a failed read ends the program with the run-time error report.
void LoadHostExtras(ConfigState& state);

// All ten records from memory, the file created when it is missing.
void WriteHostExtras(const ConfigState& state);

}  // namespace rumo

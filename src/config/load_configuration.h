// Start-up loading of the configuration: the file names from the program's
// path, every record file there checked for its kind and size (a bad one
// ends the program), every missing one created, the line speed limited to
// what the machine can do, each unusable directory replaced and named,
// RUMO.CFG and RUMO.HOS (and RUMO.HOX, when it is there) read into memory.
#pragma once

#include "config/config_state.h"
#include "platform/utilities/console_output.h"
#include "platform/utilities/machine_type.h"
#include "platform/utilities/program_path.h"

namespace rumo {

void LoadConfiguration(ConfigState& state, const ProgramPath& program, const MachineSettings& machine,
                       ConsoleOutput& console);

}  // namespace rumo

// "#EXEC=": a command line of the user's own run by the command
// interpreter while the host is held and the screen is put aside.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pad/run/pad_run.h"

namespace rumo {

// {interpreter, "-c", command}: the interpreter is comspec when set and not
// empty, else /bin/sh. The command is the user's and goes as it stands.
[[nodiscard]] std::vector<std::string> PadExecArgv(const char* comspec, std::string_view command);

// RTS off and the screen saved while the command runs with the user's key
// definitions and the STOP key handed back; all taken again afterwards. Its
// exit status is not looked at.
void ExecCommand(PadRun& run, std::string_view line);

}  // namespace rumo

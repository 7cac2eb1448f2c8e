// Opening a log that a PAD line names: the PAD log and the file "#DOWNMES"
// reads messages into. A file that cannot be opened or created is no error
// of the program's: the command then goes without it.
#pragma once

#include <string>

#include "core/log_file.h"
#include "core/program.h"

namespace rumo {

// Opens path for appending (created when missing) as log, with RTS off
// while the disk works; false, and log closed, when it cannot be.
[[nodiscard]] bool OpenLogTarget(Program& program, LogFile& log, const std::string& path);

// Closes log when open, its deferred lines written first, with RTS off.
void CloseLogTarget(Program& program, LogFile& log);

}  // namespace rumo

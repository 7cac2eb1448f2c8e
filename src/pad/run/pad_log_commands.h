// The PAD log commands: "#LOGOPEN=" opens the PAD log, into which reception
// writes the host's lines while it is open, "#LOGCLOSE" closes it, and
// "#APPEND" writes a line of the script's own into it.
#pragma once

#include <string_view>

#include "pad/run/pad_run.h"

namespace rumo {

// The file behind "#LOGOPEN=", in the LOG directory when no directory is
// named; a PAD log already open is closed first, and none is open when the
// new one cannot be opened.
void LogOpenCommand(PadRun& run, std::string_view line);
void LogCloseCommand(PadRun& run, std::string_view line);
// The text behind the 7 bytes "#APPEND" (a blank or "=" right behind them
// included) as one line, when the PAD log is open.
void AppendCommand(PadRun& run, std::string_view line);

}  // namespace rumo

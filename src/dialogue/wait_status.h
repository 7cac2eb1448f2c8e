// Waiting for the command prompt while reading the host's status line and
// its error lines, for the readers that need the numbers of a listing.
#pragma once

#include "core/program.h"

namespace rumo {

// Processes received text until the command prompt stands in currentLine,
// or a STOP, a lost carrier or the host's silence. True when a status line
// was read and no error line followed it; firstNumber and lastNumber then
// hold its numbers. Sets bmSeen on a "<BM>" mark. A STOP stays set, so that
// the caller sees it.
[[nodiscard]] bool WaitStatus(Program& program);

}  // namespace rumo

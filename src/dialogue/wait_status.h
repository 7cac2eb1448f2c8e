// Waiting for the command prompt while reading the host's status line and
// its error lines, for the readers that need the numbers of a listing.
#pragma once

#include "core/program.h"
#include "dialogue/host_wait.h"

namespace rumo {

struct StatusWait {
  bool statusRead = false;  // a status line was read and no error line followed it
  WaitEnd end = WaitEnd::kMatched;
};

// Processes received text until the command prompt stands in currentLine
// (kMatched), or a stop, a lost carrier or the host's silence. firstNumber
// and lastNumber then hold the status line's numbers. Sets bmSeen on a
// "<BM>" mark. A stop stays raised, so that the caller sees it.
[[nodiscard]] StatusWait WaitStatus(Program& program);

}  // namespace rumo

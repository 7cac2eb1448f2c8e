// Waiting for the command prompt while reading the host's status line and
// its error lines, for the readers that need the numbers of a listing.
#pragma once

#include <cstdint>

#include "core/program.h"
#include "dialogue/host_wait.h"

namespace rumo {

struct StatusWait {
  bool statusRead = false;  // a status line was read and no error line followed it
  WaitEnd end = WaitEnd::kMatched;
  // The number of the last message that arrived whole, 0 for none: of the
  // lines that can head a message (HeadsAMessage), the last one when the
  // host's prompt came behind it, else the one before it, since the message
  // the last one began was cut.
  std::uint16_t wholeMessage = 0;
};

// Processes received text until the command prompt stands in currentLine
// (kMatched), or a stop, a lost carrier or the host's silence. firstNumber
// and lastNumber then hold the last status line's numbers, whatever they
// are. Sets bmSeen on a "<BM>" mark. A stop stays raised, so that the caller
// sees it.
[[nodiscard]] StatusWait WaitStatus(Program& program);

}  // namespace rumo

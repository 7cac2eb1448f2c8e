// Sending a command line to the host and waiting for the host's echo of it.
#pragma once

#include "core/program.h"
#include "platform/short_string.h"

namespace rumo {

// Sends text and CR, then WaitEcho. With a STOP pending nothing is sent or
// awaited, and the stop stays.
void SendCommand(Program& program, const String255& text);

// Processes received text up to and including the next LF (the end of the
// echo), a STOP, CS off, a lost carrier or the host's silence. Takes a STOP
// away.
void WaitEcho(Program& program);

}  // namespace rumo

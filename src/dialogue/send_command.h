// Sending a command line to the host and waiting for the host's echo of it.
#pragma once

#include <string_view>

#include "dialogue/host_wait.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// Sends text and CR, then WaitEcho. With a stop raised or the line gone
// nothing is sent or awaited, and the stop stays. A command answers the
// host's next prompt: a secret sent before is no longer looked for.
WaitEnd SendCommand(Program& program, const String255& text);

// A secret (a password) as a command: never sent once the line is gone,
// each byte only while the carrier is up. Its echo stays hidden
// (secret_echo.h) until the next command, or until the caller, whose wait
// has seen the host's next prompt, calls EndSecretEcho.
WaitEnd SendSecret(Program& program, std::string_view secret);

}  // namespace rumo

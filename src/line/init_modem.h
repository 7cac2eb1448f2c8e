// Sending the modem its initialisation command and reading its answer.
#pragma once

#include <string_view>

#include "core/program.h"

namespace rumo {

// True as soon as the modem's "OK" stands in currentLine; false on "ERROR"
// (with a message box), when CS drops, on a STOP, or when the modem stays
// silent as long as a host may.
bool InitModem(Program& program, std::string_view command);

}  // namespace rumo

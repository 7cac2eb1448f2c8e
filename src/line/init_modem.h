// Sending the modem its initialisation command and reading its answer.
#pragma once

#include <string_view>

#include "core/program.h"

namespace rumo {

// True as soon as the modem's "OK" stands in currentLine; false on "ERROR"
// (with a message box), when CS drops, on a STOP, or when no answer came
// within kModemAnswerLimit (a red box names the device and the speed).
bool InitModem(Program& program, std::string_view command);

}  // namespace rumo

// The terminal between runs: typed lines to the host, received bytes to the
// dialogue engine, the function keys' commands and scroll-back browsing.
#pragma once

#include "core/program.h"

namespace rumo {

// Runs until quitRequested. When no key and no received byte is pending it
// waits in the pump, so an idle terminal uses no CPU.
void TerminalLoop(Program& program);

}  // namespace rumo

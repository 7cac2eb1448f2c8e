// Everything the program keeps for a run, owned by subsystem: a test builds
// a fresh Program, the entry point builds one for the process.
#pragma once

#include "config/config_state.h"
#include "dialogue/reception_state.h"
#include "platform/short_string.h"

namespace rumo {

// Run flags of the terminal and the patrol that start-up resets.
struct RunFlags {
  std::uint8_t lastKey = 0;
  bool scrollBackMode = false;
  bool patrolRunning = false;
  bool clubLibraryCapture = false;
};

struct Program {
  ConfigState config;
  ReceptionState reception;
  RunFlags run;
};

}  // namespace rumo

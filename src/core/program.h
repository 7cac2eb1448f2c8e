// Everything the program keeps for a run, owned by subsystem: a test builds
// a fresh Program around a test Machine, the entry point builds one for the
// process.
#pragma once

#include <cstdint>

#include "config/config_state.h"
#include "core/call_state.h"
#include "core/dialogue_state.h"
#include "core/log_sinks.h"
#include "core/patrol_progress.h"
#include "core/reception_state.h"
#include "core/run_ledger.h"
#include "core/run_report.h"
#include "core/scramble_key.h"
#include "core/scroll_back.h"
#include "platform/machine/machine.h"

namespace rumo {

struct Program;
class Spawner;

// Run flags of the terminal and the patrol.
struct RunFlags {
  bool scrollBackMode = false;
  // A window the scroll-back must not draw over is up (the dial window):
  // the scroll keys do nothing meanwhile.
  bool scrollBackHeld = false;
  bool quitRequested = false;
  bool patrolRunning = false;
  bool logoutAfterPatrol = false;
  std::uint16_t latestCount = 0;  // newest messages to read where no pointer is set
  bool writeDigest = true;        // a digest page after each patrol (RUMO_DIGEST=off clears it)
  PatrolProgress progress;        // of the run's patrol, for a resume after a lost line
};

// Where reception reaches up into the terminal: the scroll keys and the F9
// toggle work while text arrives. The terminal installs it; tests may leave
// it empty.
using KeysDuringReceptionHook = void (*)(Program&);

// The PAD step of a patrol. The PAD interpreter sits above the patrol (its
// "#TRAVEL=" is a service visit), so start-up installs it; tests may leave
// it empty, and the step then does nothing.
using PadStepHook = void (*)(Program&);

struct Program {
  explicit Program(Machine& m) : machine(m) {}
  // The pump forgets the logs' held lines, which go out as the logs close.
  ~Program() {
    if (machine.pump.dueWork.owner == this) machine.pump.dueWork = DueWork{};
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Machine& machine;
  ConfigState config;
  ReceptionState reception;
  // Declared before the logs that note their openings in it.
  RunLedger ledger;
  LogSinks logs{ledger};
  DialogueState dialogue;
  CallState call;
  ScrollBack scrollBack;
  RunFlags run;
  // What a run from the command line noted for its summary.
  RunReport report;
  // The key of the stored passwords: start-up sets it from RUMO_PASSWORD_KEY.
  ScrambleKey passwordKey = BuiltInScrambleKey();
  KeysDuringReceptionHook keysDuringReception = nullptr;
  PadStepHook padStep = nullptr;
  // How external programs are started; null starts none.
  Spawner* spawner = nullptr;
};

}  // namespace rumo

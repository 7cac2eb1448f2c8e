#include "startup/keys_during_reception.h"

#include "patrol/run/f9_label.h"
#include "platform/keys/key.h"
#include "platform/machine/key_wait.h"
#include "platform/machine/keyboard.h"
#include "startup/scroll_back_view.h"

namespace rumo {

void KeysDuringReception(Program& program) {
  Machine& machine = program.machine;
  // Runs for every run of received text: with no key waiting it reads
  // neither the clock nor the terminal. Keys that came meanwhile are
  // collected when the reader next waits.
  if (KeyboardIdle(machine)) return;
  // A held ESC leaves the key where it is, for the browsing to end.
  Key key = kNoKey;
  if (!EscHeld(machine)) {
    key = PollKey(machine);
    if (!key.IsProgramKey()) return;
    if (key == ProgramKey::kF9 && program.call.carrierPresent && program.run.patrolRunning) {
      program.run.logoutAfterPatrol = !program.run.logoutAfterPatrol;
      ShowLogoutChoice(machine, program.run.logoutAfterPatrol);
    }
  }
  ScrollBackKeys(program, key);
}

}  // namespace rumo

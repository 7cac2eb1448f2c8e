#include "startup/keys_during_reception.h"

#include "patrol/run/f9_label.h"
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
  if (!EscHeld(machine)) {
    if (PollKey(machine) != kProgramKey) return;
    KeyFlags& flags = machine.keyboard.flags;
    if (flags.f9 && program.call.carrierPresent) {
      if (program.run.patrolRunning) {
        program.run.logoutAfterPatrol = !program.run.logoutAfterPatrol;
        ShowLogoutChoice(machine, program.run.logoutAfterPatrol);
      }
      flags.f9 = false;
    }
  }
  ScrollBackKeys(program);
}

}  // namespace rumo

// The key's flag is taken once; the mark's end moves on while the stop it
// stands for is still raised.
#include "dialogue/stop_mark.h"

#include "widgets/status_row.h"

namespace rumo {

Micros FollowStopMark(Program& program, bool acting) {
  DialogueState& d = program.dialogue;
  const Micros now = program.machine.clock->Now();
  if (gStopKeyTaken.exchange(false)) {
    d.stopKeyPending = gAbortRequested;
    d.stopMarkUntil = now + kStopMarkLinger;
  }
  if (!gAbortRequested) d.stopKeyPending = false;
  if (acting && d.stopKeyPending) d.stopMarkUntil = now + kStopMarkLinger;
  const bool shown = now < d.stopMarkUntil;
  ShowStopMark(program.machine, shown);
  return shown ? d.stopMarkUntil - now : kForever;
}

}  // namespace rumo

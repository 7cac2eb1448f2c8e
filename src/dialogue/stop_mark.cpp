// A STOP newer than the last one seen starts the mark; its end moves on
// while the stop it stands for is still raised.
#include "dialogue/stop_mark.h"

#include "widgets/status_row.h"

namespace rumo {

Micros FollowStopMark(Program& program, bool acting) {
  DialogueState& d = program.dialogue;
  const Micros now = program.machine.clock->Now();
  if (const std::uint32_t stops = gStopsPressed; stops != d.stopsSeen) {
    d.stopsSeen = stops;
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

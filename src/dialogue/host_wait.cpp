// The carrier and silence endings of the host waits, and the pump between
// their bursts.
#include "dialogue/host_wait.h"

#include <algorithm>

namespace rumo {
namespace {

// Bytes were taken since the last look, or wait to be taken.
bool HostSent(const ReceiveRing& ring, HostWatch& watch) {
  const bool sent = ring.readIndex != watch.seenReadIndex || !ring.Empty();
  watch.seenReadIndex = ring.readIndex;
  return sent;
}

}  // namespace

bool CarrierLost(Program& program) {
  return program.call.carrierPresent && !CarrierDetect(program.machine.line);
}

HostWatch StartHostWatch(Program& program) {
  return {program.machine.clock->Now(), program.machine.line.ring.readIndex};
}

bool AwaitHost(Program& program, HostWatch& watch) {
  Machine& machine = program.machine;
  if (HostSent(machine.line.ring, watch)) watch.lastArrival = machine.clock->Now();
  const Micros silent = machine.clock->Now() - watch.lastArrival;
  if (CarrierLost(program) || silent >= kHostSilenceLimit) {
    gAbortRequested = true;
    return false;
  }
  Pump(machine, std::min(kLineSignalCheck, kHostSilenceLimit - silent));
  return true;
}

void ConsumeStop(Program& program) {
  if (gAbortRequested && !CarrierLost(program)) gAbortRequested = false;
}

}  // namespace rumo

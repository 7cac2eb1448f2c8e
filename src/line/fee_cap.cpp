/*
 * Weighs the next fee step of a patrol's call against the access point's cap and passes a reached
 * cap on to the readers as a stop.
 */
#include "line/fee_cap.h"

#include "platform/machine/call_fee.h"
#include "platform/utilities/signal_table.h"

namespace rumo {

bool FeeCapReached(Program& program) {
  CallState& call = program.call;
  if (call.capReached) return true;
  if (!program.run.patrolRunning || !call.carrierPresent) return false;
  const std::uint16_t cap = AccessPointExtra(program.config, call.accessPointIndex).feeCap;
  if (cap == 0) return false;
  const std::uint16_t feePer3Min = AccessPoint(program.config, call.accessPointIndex).feePer3Min;
  // A fee equal to the cap still passes: with a cap of 100, a next fee of 100 goes on and 110 ends
  // it.
  call.capReached = NextCallFee(program.machine.timer.onlineClock, feePer3Min) > cap;
  return call.capReached;
}

bool NoMoreRooms(Program& program) {
  if (gAbortRequested) return true;
  if (!FeeCapReached(program)) return false;
  gAbortRequested = true;
  return true;
}

}  // namespace rumo

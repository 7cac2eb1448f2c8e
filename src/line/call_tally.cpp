/*
 * Gives a call's length and its fee at the access point's rate, from the running clock while the
 * carrier is up and from the kept last length afterwards.
 */
#include "line/call_tally.h"

#include "platform/machine/call_fee.h"

namespace rumo {

CallTally TallyTheCall(Program& program) {
  const bool up = program.call.carrierPresent;
  const OnlineClock& length = up ? program.machine.timer.onlineClock : program.call.lastLength;
  const std::uint16_t feePer3Min = AccessPoint(program.config, program.call.accessPointIndex).feePer3Min;
  return {.length = length, .fee = CallFee(length, feePer3Min), .stillUp = up};
}

}  // namespace rumo

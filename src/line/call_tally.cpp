#include "line/call_tally.h"

#include "platform/machine/call_fee.h"

namespace rumo {

CallTally TallyTheCall(Program& program) {
  const OnlineClock& length = program.machine.timer.onlineClock;
  const std::uint16_t feePer3Min = AccessPoint(program.config, program.call.accessPointIndex).feePer3Min;
  return {.length = length, .fee = CallFee(length, feePer3Min), .stillUp = program.call.carrierPresent};
}

}  // namespace rumo

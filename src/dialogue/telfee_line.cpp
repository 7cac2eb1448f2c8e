/*
 * Takes the state of the call in progress and turns it into one fixed-column text line.
 * CallOnTheLine copies the start, clock, fee rate and speed into a TelfeeCall, and TelfeeLine
 * works from that record alone. The columns must hold, because the digest's ReadCall finds the
 * fields again by byte position.
 */
#include "dialogue/telfee_line.h"

#include <algorithm>

#include "config/config_state.h"
#include "platform/machine/call_fee.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr int kFeeWidth = 5;
constexpr int kSpeedWidth = 9;
// The longest a call's seconds are written as.
constexpr int kMaxSecondsWritten = 55;

}  // namespace

String255 CallStartText(const DosDate& d, const DosTime& t) {
  return std::to_string(d.year) + "/" + ZeroPad2(d.month).Str() + "/" + ZeroPad2(d.day).Str() + " " +
         ZeroPad2(t.hour).Str() + ":" + ZeroPad2(t.minute).Str() + ":" + ZeroPad2(t.second).Str();
}

TelfeeCall CallOnTheLine(Program& program) {
  const CallState& call = program.call;
  TelfeeCall line{.startDate = call.callStartDate,
                  .startTime = call.callStartTime,
                  .length = program.machine.timer.onlineClock,
                  .feePer3Min = AccessPoint(program.config, call.accessPointIndex).feePer3Min,
                  .speed = {}};
  // With the setting off the speed stays empty, and TelfeeLine pads the empty field like any
  // other.
  if (program.config.config.telfeeSpeed != 0) line.speed = call.carrierSpeed;
  return line;
}

std::string TelfeeLine(const TelfeeCall& call, std::string_view marker) {
  const OnlineClock& clock = call.length;
  // The call clock counts the minute when its seconds show 59 and reads -1
  // until the next second: that moment is written as 00.
  const int seconds = std::clamp<int>(clock.seconds, 0, kMaxSecondsWritten);
  // The fee comes from the clock as it stands, not from the clamped seconds, and is limited in 64
  // bits before the cast so that a huge one cannot wrap.
  const auto fee =
      static_cast<std::int32_t>(std::min<std::int64_t>(CallFee(clock, call.feePer3Min), INT32_MAX));
  std::string line = CallStartText(call.startDate, call.startTime).Str() + " " + ZeroPad2(clock.hours).Str() +
                     ":" + ZeroPad2(clock.minutes).Str() + ":" + ZeroPad2(seconds).Str() + " " +
                     RightAlign(fee, kFeeWidth).Str() + "  : PC-VAN " +
                     PadRight(call.speed.View(), kSpeedWidth).Str();
  // ReadCall looks for a marker at the very end of the line, so nothing but CR LF may follow it.
  line += marker;
  return line + "\r\n";
}

}  // namespace rumo

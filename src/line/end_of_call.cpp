// The fee is the call clock's (CallFee); the TELFEE line's fields stand in
// fixed columns, and a call the fee cap ended has the cap's marker behind them.
#include "line/end_of_call.h"

#include <algorithm>
#include <string>

#include "config/config_state.h"
#include "core/log_markers.h"
#include "dialogue/call_logs.h"
#include "dialogue/hang_up_call.h"
#include "dialogue/host_wait.h"
#include "dialogue/line_capture.h"
#include "dialogue/secret_echo.h"
#include "platform/machine/call_fee.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/message_box.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

constexpr int kFeeWidth = 5;
constexpr int kSpeedWidth = 9;
// The longest a call's seconds are written as.
constexpr int kMaxSecondsWritten = 55;

// "1995/03/04 09:05:07"
String255 CallStartText(const CallState& call) {
  const DosDate& d = call.callStartDate;
  const DosTime& t = call.callStartTime;
  return std::to_string(d.year) + "/" + ZeroPad2(d.month).Str() + "/" + ZeroPad2(d.day).Str() + " " +
         ZeroPad2(t.hour).Str() + ":" + ZeroPad2(t.minute).Str() + ":" + ZeroPad2(t.second).Str();
}

CallEnd HowTheCallEnded(const CallState& call) {
  if (call.hostSilent) return CallEnd::kHostSilent;
  if (call.hungUp == HangUpWay::kNone) return CallEnd::kLineLost;
  return call.capReached ? CallEnd::kFeeCap : CallEnd::kHungUp;
}

std::string TelfeeLine(const Program& program, const String255& start, const HostRecord& ap) {
  const OnlineClock& clock = program.machine.timer.onlineClock;
  // The call clock counts the minute when its seconds show 59 and reads -1
  // until the next second: that moment is written as 00.
  const int seconds = std::clamp<int>(clock.seconds, 0, kMaxSecondsWritten);
  const auto fee =
      static_cast<std::int32_t>(std::min<std::int64_t>(CallFee(clock, ap.feePer3Min), INT32_MAX));
  std::string line = start.Str() + " " + ZeroPad2(clock.hours).Str() + ":" + ZeroPad2(clock.minutes).Str() +
                     ":" + ZeroPad2(seconds).Str() + " " + RightAlign(fee, kFeeWidth).Str() + "  : PC-VAN ";
  line += program.config.config.telfeeSpeed != 0
              ? PadRight(program.call.carrierSpeed.View(), kSpeedWidth).Str()
              : std::string(kSpeedWidth, ' ');
  if (HowTheCallEnded(program.call) == CallEnd::kFeeCap) line += Sjis(kFeeCapMarker);
  return line + "\r\n";
}

}  // namespace

void EndOfCall(Program& program) {
  Machine& machine = program.machine;
  CallState& call = program.call;
  HostRecord& ap = AccessPoint(program.config, call.accessPointIndex);
  const String255 start = CallStartText(call);

  LogFile telfee(program.ledger);
  OpenTelfeeLog(program.config.config, telfee);
  telfee.Write(TelfeeLine(program, start, ap));
  telfee.Close();
  ap.lastAccess = start;
  WriteHostRecords(program.config);

  call.lastEnd = HowTheCallEnded(call);
  call.carrierPresent = false;
  call.hostSilent = false;
  call.capReached = false;
  EndSecretEcho(program.reception);
  machine.timer.clockShown = false;
  // A line completed by the call's last byte has had no byte behind it to capture it.
  if (!program.reception.lastLine.Empty()) CapturePendingLine(program, CaptureRule::kGeneral);
  if (call.hungUp != HangUpWay::kNone) CaptureProgramLine(program, HangUpNote(call.hungUp));
  call.hungUp = HangUpWay::kNone;
  EndGlobalCapture(program);
  // The stop a lost carrier raised was for the dialogue that ran; nothing is left to stop.
  gAbortRequested = false;

  static const std::string lineDown = Sjis("回線が切断されました");
  MessageBox(machine, lineDown, kRed);
  PrintLine(machine.console, "");
  ShowTitle(machine);
}

bool CheckLineLoss(Program& program) {
  if (!CarrierLost(program)) return false;
  EndOfCall(program);
  return true;
}

}  // namespace rumo

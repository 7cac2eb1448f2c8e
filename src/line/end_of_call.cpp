// The call's records first (its TELFEE line, then the journal's end), so
// that a way out of the process taken from the message box finds nothing
// left to end. A call the fee cap ended has the cap's marker behind the
// TELFEE line's fields.
#include "line/end_of_call.h"

#include <string>

#include "config/config_state.h"
#include "core/log_markers.h"
#include "dialogue/call_journal.h"
#include "dialogue/call_logs.h"
#include "dialogue/hang_up_call.h"
#include "dialogue/host_wait.h"
#include "dialogue/line_capture.h"
#include "dialogue/secret_echo.h"
#include "dialogue/telfee_line.h"
#include "line/call_way_out.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/message_box.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

CallEnd HowTheCallEnded(const CallState& call) {
  if (call.hostSilent) return CallEnd::kHostSilent;
  if (call.hungUp == HangUpWay::kNone) return CallEnd::kLineLost;
  return call.capReached ? CallEnd::kFeeCap : CallEnd::kHungUp;
}

}  // namespace

void EndOfCall(Program& program) {
  Machine& machine = program.machine;
  CallState& call = program.call;
  ReleaseCallWayOut(program);
  LogFile telfee(program.ledger);
  OpenTelfeeLog(program.config.config, telfee);
  const bool capped = HowTheCallEnded(call) == CallEnd::kFeeCap;
  telfee.Write(TelfeeLine(CallOnTheLine(program), capped ? Sjis(kFeeCapMarker) : std::string()));
  telfee.Close();
  EndCallJournal(program);
  AccessPoint(program.config, call.accessPointIndex).lastAccess =
      CallStartText(call.callStartDate, call.callStartTime);
  WriteHostRecords(program.config);

  call.lastEnd = HowTheCallEnded(call);
  call.lastLength = machine.timer.onlineClock;
  call.carrierPresent = false;
  call.hostSilent = false;
  EndSecretEcho(program);
  call.capReached = false;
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

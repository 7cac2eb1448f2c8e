// "Q" only at the command prompt: sent into a page, a posting's text or a
// half-sent line it would not log out and might be stored as text.
#include "line/call_way_out.h"

#include "dialogue/hang_up_call.h"
#include "dialogue/host_wait.h"
#include "dialogue/prompt_tests.h"
#include "line/end_of_call.h"
#include "line/logout.h"
#include "platform/utilities/way_out.h"

namespace rumo {
namespace {

// Within the deadline: the host's command prompt, then the log-out.
void LogOutBy(Program& program, Micros deadline) {
  const auto atPrompt = [](Program& p) -> std::optional<WaitEnd> {
    const std::string_view line = p.reception.currentLine.View();
    if (AtCommandPrompt(line) || AtCommandOnlyPrompt(line)) return WaitEnd::kMatched;
    return std::nullopt;
  };
  if (WaitHost(program, {.afterBurst = atPrompt, .answerPaging = true, .deadline = deadline}) !=
      WaitEnd::kMatched) {
    return;
  }
  static_cast<void>(Logout(program, deadline));
}

void EndCallOnWayOut(void* owner) {
  Program& program = *static_cast<Program*>(owner);
  if (!program.call.carrierPresent) return;
  Line& line = program.machine.line;
  // A disk write that the exit cut short may have left the host held.
  RtsOn(line);
  program.reception.route = kStartupRoute;
  ClearStop(program);
  if (!CarrierLost(program) && line.outputUnderway == 0) {
    LogOutBy(program, program.machine.clock->Now() + kWayOutLogoutLimit);
  }
  if (!CarrierLost(program)) static_cast<void>(HangUpCall(program));
  EndOfCall(program);
}

}  // namespace

void HoldCallWayOut(Program& program) { SetWayOut(WayOut::kCall, &EndCallOnWayOut, &program); }

void ReleaseCallWayOut(Program& program) { ClearWayOut(WayOut::kCall, &program); }

}  // namespace rumo

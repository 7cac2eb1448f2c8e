#include "patrol/run/run_over_access_point.h"

#include <optional>
#include <string>

#include "dialogue/hang_up_call.h"
#include "dialogue/host_wait.h"
#include "digest/run_digest.h"
#include "line/call_tally.h"
#include "line/dial_access_point.h"
#include "line/end_of_call.h"
#include "line/login.h"
#include "patrol/run/f9_label.h"
#include "patrol/run/mail_step.h"
#include "patrol/run/patrol.h"
#include "patrol/run/resume_pause.h"
#include "platform/screen/screen_draw.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

constexpr int kClockColonsX = 73;

// The dial; true when the call is up.
bool Connect(Program& program, int n) {
  Machine& machine = program.machine;
  WriteText(machine.screen, 0, 0, std::string(kScreenColumns, ' '), kWhite);
  if (!DialAccessPoint(program, n)) {
    ShowTitle(machine);
    return false;
  }
  WriteText(machine.screen, kClockColonsX, 0, ":  :", kWhite);
  return program.call.carrierPresent;
}

void ShowRunLabel(Program& program, RunLabel label) {
  switch (label) {
    case RunLabel::kUnchanged: break;
    case RunLabel::kLogoutChoice: ShowLogoutChoice(program.machine, program.run.logoutAfterPatrol); break;
    case RunLabel::kAuto: ShowAutoRun(program.machine); break;
  }
}

// The patrol's call ended by a lost carrier or a silent host, with steps
// still to run.
bool CutByLostLine(const Program& program) {
  const CallEnd end = program.call.lastEnd;
  return !program.call.carrierPresent && (end == CallEnd::kLineLost || end == CallEnd::kHostSilent) &&
         !program.run.progress.Ended();
}

// A log-in on a resumed call; one refused or cut short ends the resume,
// the call hung up and ended here as nobody else is to end it.
bool LoggedInAgain(Program& program) {
  const WaitEnd login = Login(program);
  StatusRight(program.machine, "TOP");
  if (!program.call.loginFailed && Arrived(login)) return true;
  if (program.call.carrierPresent && !CarrierLost(program)) static_cast<void>(HangUpCall(program));
  static_cast<void>(CheckLineLoss(program));
  ClearStop(program);
  return false;
}

}  // namespace

RunEnd RunOverAccessPoint(Program& program, int n, PatrolPlan* plan, RunLabel label) {
  // A patrol's digest holds the news and mail of its log-in too.
  std::optional<RunDigest> digest;
  if (plan != nullptr) digest.emplace(program);
  if (!Connect(program, n)) return RunEnd::kDialFailed;
  ShowRunLabel(program, label);
  const WaitEnd login = Login(program);
  StatusRight(program.machine, "TOP");
  // A log-in stopped or cut off reached no menu to run from.
  if (program.call.loginFailed || !Arrived(login)) return RunEnd::kLoginEnded;
  ReceiveMailAtLogin(program);
  if (plan == nullptr) return RunEnd::kLoggedIn;
  const bool logout = program.run.logoutAfterPatrol;
  RunPatrol(program, *plan);
  const int calls = AccessPointExtra(program.config, n).resumeCalls;
  for (int call = 1; call <= calls && CutByLostLine(program); ++call) {
    const CallTally cut = TallyTheCall(program);
    if (!WaitToResume(program, AccessPoint(program.config, n).redialInterval, call, calls)) {
      ClearStop(program);
      break;
    }
    if (!Connect(program, n)) continue;
    // A command line run's summary lists the calls before its last.
    if (program.report.active) program.report.cutCalls.push_back(cut);
    ShowRunLabel(program, label);
    if (!LoggedInAgain(program)) break;
    ReceiveMailAtLogin(program);
    // The patrol's own stop cleared the choice made for its end.
    program.run.logoutAfterPatrol = logout;
    ResumePatrol(program, *plan);
  }
  digest->Write();
  return RunEnd::kPatrolled;
}

}  // namespace rumo

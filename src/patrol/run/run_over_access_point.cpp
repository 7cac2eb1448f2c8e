#include "patrol/run/run_over_access_point.h"

#include <optional>
#include <string>

#include "digest/run_digest.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "patrol/run/f9_label.h"
#include "patrol/run/mail_step.h"
#include "patrol/run/patrol.h"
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
  RunPatrol(program, *plan);
  digest->Write();
  return RunEnd::kPatrolled;
}

}  // namespace rumo

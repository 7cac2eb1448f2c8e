/*
 * Turns a numbering made by the user into a one-off plan on the stack and feeds its pattern either
 * to the patrol or to the unread pointer setting.
 */
#include "patrol/run/run_selected.h"

#include "digest/run_digest.h"
#include "patrol/pointers/unread_pointer_setting.h"
#include "patrol/run/choose_stay_or_logout.h"
#include "patrol/run/f9_label.h"
#include "patrol/run/patrol.h"
#include "patrol/run/select_services.h"

namespace rumo {

void RunSelected(Program& program, bool withReading) {
  Machine& machine = program.machine;
  PatrolPlan plan;
  const bool confirmed = SelectServices(program, plan.pattern, withReading);
  if (withReading) {
    // Stored in program.run before the patrol starts, as RunPatrol is handed only the program and
    // the plan.
    program.run.logoutAfterPatrol = ChooseStayOrLogout(machine) != kStayOnLine;
    ShowLogoutChoice(machine, program.run.logoutAfterPatrol);
  }
  if (confirmed) {
    if (withReading) {
      RunDigest digest(program);
      CheckPadBeforeRun(program, plan, false);
      RunPatrol(program, plan);
      digest.Write();
    } else {
      UnreadPointerSetting(program, plan.pattern);
    }
  }
  ShowF9Idle(machine);
}

}  // namespace rumo

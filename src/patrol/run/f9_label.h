// The label of function key 9 while the line is up: whether the patrol
// logs out at its end, and the idle label when no patrol is about to run.
#pragma once

#include "platform/machine/machine.h"

namespace rumo {

// " 切断 " when the patrol will log out, else " 継続 ", reversed in cyan over
// F9's label on the key row.
void ShowLogoutChoice(Machine& machine, bool logoutAfterPatrol);
// " AUTO " reversed in cyan: a reserved start runs unattended.
void ShowAutoRun(Machine& machine);
// " 支援 " in white: F9 writes mail again.
void ShowF9Idle(Machine& machine);

}  // namespace rumo

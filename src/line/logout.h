// Leaving the host: "Q" until it says goodbye, then the hang-up; and the
// question that F10 asks while on line.
#pragma once

#include "core/program.h"
#include "dialogue/wait_end.h"
#include "platform/utilities/clock.h"

namespace rumo {

// Sends "Q" (again when the host was not at a menu that takes it) and hangs
// up once the goodbye line has come. A STOP, a lost carrier, a silent host
// or the deadline end the wait (the result says which); the line then stays
// as it is. The end of the call (EndOfCall) follows the hang-up.
WaitEnd Logout(Program& program, Micros deadline = kForever);

// " ログアウトしますか([Yes]/No) "; Y or Return logs out.
void AskLogout(Program& program);

}  // namespace rumo

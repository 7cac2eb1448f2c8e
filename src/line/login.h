// The automatic log-in: naming the host, answering its ID and password
// prompts, declining the profile update, the notices into the NEWS log, and
// the host's refusals, up to the main menu.
#pragma once

#include "core/program.h"
#include "dialogue/wait_end.h"

namespace rumo {

// Right after the carrier came up. Afterwards loginFailed tells whether the
// host refused the log-in (shown in a message box naming the case) and
// mailArrived whether its main menu announced mail. A STOP, a lost carrier
// or a silent host end it early: the result says which (kMatched when the
// host's menu prompt, or its refusal, has come). The log-in's stop is
// cleared; a lost line's stays.
WaitEnd Login(Program& program);

}  // namespace rumo

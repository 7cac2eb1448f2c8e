// Entering a circle ("J CIRCLE", "2", code) or a club ("J CLUB", "4", code)
// with its password, after capturing the corner's menu when its structure
// file is missing.
#pragma once

#include "core/program.h"
#include "patrol/service/current_service.h"

namespace rumo {

// True when the circle's board is to be read: its interval is not "読まない"
// and the host let the code and password in. A wrong password or a stop
// leaves the circle unread, the stop raised.
[[nodiscard]] bool EnterCircle(Program& program, CurrentService& current);
// The same for a club, whose board or library interval is not 0.
[[nodiscard]] bool EnterClub(Program& program, CurrentService& current);

}  // namespace rumo

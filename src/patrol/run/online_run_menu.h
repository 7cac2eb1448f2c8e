// The run menu of F7 with the line up: a run of chosen services, the unread
// pointer setting, or a run that reads a given number of the newest
// messages where no pointer is set.
#pragma once

#include "core/program.h"

namespace rumo {

void OnlineRunMenu(Program& program);

// The "指定数" text as latestCount: decimal digits only, at most 65535;
// anything else gives 0.
[[nodiscard]] std::uint16_t LatestCountOf(std::string_view text);

}  // namespace rumo

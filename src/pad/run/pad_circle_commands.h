// "#CIRCLE" and "#CLUB": a message written to the board of a circle or a
// club, entered through the host's circle or club menu with its password.
#pragma once

#include <string_view>

#include "pad/run/pad_run.h"

namespace rumo {

// A circle or club other than the current one is entered first; a wrong
// password or a stop while entering clears the stop and ends the whole run
// at once (endedAtOnce). The body does not go to the global log.
void CircleCommand(PadRun& run, std::string_view line);
void ClubCommand(PadRun& run, std::string_view line);

}  // namespace rumo

// "#TRAVEL=": a service of RUMO.SEV visited as the patrol visits it.
#pragma once

#include <string_view>

#include "pad/run/pad_run.h"

namespace rumo {

// The first of records 0..98 whose code is the text behind "#TRAVEL=" is
// visited; no record (record 99 is not searched) or an empty code visits
// nothing.
void TravelCommand(PadRun& run, std::string_view line);

}  // namespace rumo

// The service settings of a circle, club or BBS: the board's reading
// interval and action, and for a club its library's.
#pragma once

#include "config/service_record.h"

namespace rumo {

struct Machine;

// Edits service in memory until ESC, inside the frame and help line the
// caller shows.
void BoardSettingsEditor(Machine& machine, ServiceRecord& service);

}  // namespace rumo

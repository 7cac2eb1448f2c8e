// The service settings of a SIG, VAP or CUG: the reading interval and action
// of every room of its forum, conference rooms, OSL and library, and of its
// OLT plaza.
#pragma once

#include "config/service_record.h"
#include "patrol/structure/service_structure.h"

namespace rumo {

struct Machine;

// Edits service in memory until ESC on a top list, inside the frame and
// help line the caller shows; structure null: the rows carry numbers only.
void ForumSettingsEditor(Machine& machine, ServiceRecord& service, const ServiceStructure* structure);

}  // namespace rumo

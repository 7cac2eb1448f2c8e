// A reader of a service's kind: it works on the current service after the
// visit has entered it, and raises the stop when the service cannot be read
// further.
#pragma once

#include "core/program.h"
#include "patrol/service/current_service.h"

namespace rumo {

using ServiceReader = void (*)(Program& program, CurrentService& current);

}  // namespace rumo

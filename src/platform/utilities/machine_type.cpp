/*
 * The clock family comes from the caller's settings as it stands, unchecked.
 */
#include "platform/utilities/machine_type.h"

namespace rumo {

int ClockType(const MachineSettings& settings) { return settings.clockType; }

}  // namespace rumo

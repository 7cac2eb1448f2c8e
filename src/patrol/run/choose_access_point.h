// Choosing the access point of a run from the names of the ten RUMO.HOS
// records.
#pragma once

#include "core/program.h"

namespace rumo {

// 1..10, also kept as accessPointIndex; 0 when the user pressed ESC. The
// highlight starts on the access point chosen last, or on the first one
// registered when that one is not. One without a telephone number is
// refused with a red box, and the chooser stays.
int ChooseAccessPoint(Program& program);

}  // namespace rumo

// F1: the forced hang-up, asked first.
#pragma once

#include "platform/machine/machine.h"

namespace rumo {

// " 強制切断を行ないますか(Yes/No) "; "Y" or Return hangs up (DTR off for a
// second), "N", Space or ESC leaves the line as it is.
void ForcedHangUp(Machine& machine);

}  // namespace rumo

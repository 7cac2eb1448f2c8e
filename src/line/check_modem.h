// Making sure a modem is attached before a run: its CS signal, or the
// user's wait for it.
#pragma once

#include "platform/machine/machine.h"

namespace rumo {

// True when the modem shows CS, at once or after the user has switched it
// on; false when the user gave up with ESC.
bool CheckModem(Machine& machine);

}  // namespace rumo

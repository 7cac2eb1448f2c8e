// The welcome screen of a first run: a greeting and a waving figure until
// the user presses ESC.
#pragma once

#include "platform/machine/machine.h"

namespace rumo {

void WelcomeScreen(Machine& machine);

}  // namespace rumo

// The quit question of F10 with the line down.
#pragma once

#include "platform/machine/machine.h"

namespace rumo {

// True when the user answers "Y" or Return: the program is to end.
bool QuitDialog(Machine& machine);

}  // namespace rumo

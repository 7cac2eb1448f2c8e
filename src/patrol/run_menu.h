// The run menu of F7 with the line down: the free-space check of the LOG
// directory, the choice of the run, and the run itself.
#pragma once

#include "core/program.h"

namespace rumo {

// Access only dials the chosen access point, logs in and returns at the
// host's main menu with the line up, for the user to go on in the terminal.
// A LOG file system with less than minFreeKb free starts nothing.
void RunMenu(Program& program);

}  // namespace rumo

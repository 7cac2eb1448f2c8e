// The commands of the function keys F1 .. F10 as the terminal starts them,
// with the line down or up.
#pragma once

#include "core/program.h"
#include "platform/keys/key.h"

namespace rumo {

// Runs the command of a function key; any other key starts nothing. F10
// with the line down asks whether to quit and sets quitRequested from the
// answer; with the line up it never quits.
void CommandKeys(Program& program, Key key);

}  // namespace rumo

// F8: the transfer menu. Quick VAN sending and receiving, by the program's
// own routines or by QV.EXE as the settings say, and the slow and fast
// upload of a text file.
#pragma once

#include "core/program.h"
#include "startup/transfer_tools.h"

namespace rumo {

// The host is held (RTS off) while the menu is open. Return runs the row's
// transfer, ESC nothing; the screen and the cursor are as before
// afterwards and the type-ahead is empty.
void TransferMenu(Program& program, const TransferTools& tools);

}  // namespace rumo

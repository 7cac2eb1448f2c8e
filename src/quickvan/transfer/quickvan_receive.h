// QuickVanReceive: a file taken from the host by Quick VAN into the DOWN
// directory, shown in the transfer window and logged in UPDOWN.LOG.
#pragma once

#include "core/program.h"
#include "quickvan/protocol/transfer_result.h"

namespace rumo {

// Receives into a temporary file of the DOWN directory, put under the
// announced name only when the transfer is complete; UPDOWN.LOG is the one
// in the LOG directory. A STOP ends the transfer and is cleared.
TransferResult QuickVanReceive(Program& program);

}  // namespace rumo

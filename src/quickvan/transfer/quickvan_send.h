// QuickVanSend: a file sent to the host by Quick VAN once the host has asked
// for it, shown in the transfer window and logged in UPDOWN.LOG.
#pragma once

#include <string>

#include "core/program.h"
#include "quickvan/protocol/transfer_result.h"

namespace rumo {

// Sends the file at path; UPDOWN.LOG is the one in the LOG directory. A
// file that cannot be opened is reported in a red box, and the host's
// transfer is cancelled. A STOP in the
// data phase ends the transfer and stays raised for the caller.
TransferResult QuickVanSend(Program& program, const std::string& path);

}  // namespace rumo

// The PAD's mail commands: "#TMAIL" sends its body as a text mail, "#BMAIL"
// a file as a binary mail, each to the block's "#ID=" recipients through the
// host's "J SEND", with what was sent in the MAIL log.
#pragma once

#include <string_view>

#include "pad/run/pad_run.h"

namespace rumo {

// When the host takes none of the addresses, subject and body go to the
// MAIL log only and nothing more to the host.
void TmailCommand(PadRun& run, std::string_view line);
// The file named by "#FILE=", from the UP directory when it names none;
// nothing more is sent when the host takes none of the addresses.
void BmailCommand(PadRun& run, std::string_view line);

}  // namespace rumo

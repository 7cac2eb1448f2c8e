// The profile commands of a PAD file: "#PROFSET" replaces the user's own
// profile at "J USERS", "#PROF" reads other users' profiles into the PROF log.
#pragma once

#include <string_view>

#include "pad/run/pad_run.h"

namespace rumo {

// "J USERS", "1", "4", "1", then the block's lines up to exactly "#END" or
// ".." as the profile text (kept out of the global log), ".." and "G".
void ProfSetCommand(PadRun& run, std::string_view line);

// The block's IDs up to exactly "#END" or the end of the file (the first
// kPadRecipients of them, further ones read and dropped); each asked
// for in capitals with "RB" at "J USERS" "2", its PROF header and then the
// host's answer going to the PROF log instead of the global log.
void ProfCommand(PadRun& run, std::string_view line);

}  // namespace rumo

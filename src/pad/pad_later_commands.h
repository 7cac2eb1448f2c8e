// The PAD commands whose dialogues come later: text and binary mail. Each
// reads its own block, so that none of its lines goes to the host as a line
// of its own, and carries out nothing yet.
#pragma once

#include <string_view>

#include "pad/pad_run.h"

namespace rumo {

void TmailCommand(PadRun& run, std::string_view line);
void BmailCommand(PadRun& run, std::string_view line);

}  // namespace rumo

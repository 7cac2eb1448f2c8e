// The PAD commands whose dialogues come later: the user's profile and
// others' profiles, and library downloads. Each reads
// its own block, so that none of its lines goes to the host as a line of
// its own, and carries out nothing yet.
#pragma once

#include <string_view>

#include "pad/pad_run.h"

namespace rumo {

void ProfSetCommand(PadRun& run, std::string_view line);
void ProfCommand(PadRun& run, std::string_view line);
void DownloadCommand(PadRun& run, std::string_view line);

}  // namespace rumo

// The board commands of a PAD file: "#POST" writes a message to a board of
// a service, "#DOWNMES" reads listed messages of a board into a file.
#pragma once

#include <string_view>

#include "pad/run/pad_run.h"
#include "platform/utilities/comma_list.h"

namespace rumo {

// The block's "#JUMP=" service is entered only when it is not the current
// one (its password answering the host's "PASSWORD" prompt); then the menu
// item, the room and "W", the title and the body, "..", "G" and "M". The
// body does not go to the global log.
void PostCommand(PadRun& run, std::string_view line);

// The service is always entered; the room's messages listed behind "#NO="
// are read with "RB" into the "#FILE=" file (in the LOG directory when no
// directory is named) instead of the global log. A file that cannot be
// opened ends the block after "SC".
void DownMesCommand(PadRun& run, std::string_view line);

// The "RB" commands for items 1..count of list, in list order: single
// numbers in groups of at most five joined by commas, an item with "-" (a
// range, judged on its first 10 bytes) alone.
void SendReadRequests(Program& program, const CommaList& list, int count);

}  // namespace rumo

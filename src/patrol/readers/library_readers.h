// The OSL search reader and the SIG library reader: the new entries of the
// due OSL and library entries into the service logs.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/program.h"
#include "patrol/service/current_service.h"

namespace rumo {

void ReadOsl(Program& program, CurrentService& current);
void ReadSigLibrary(Program& program, CurrentService& current);

// Whether the SIG library reader writes a completed listing line to its
// log: not an empty line (one that starts with CR), not one of the host's
// prompts, error or paging lines, and only while the listing stands at a
// file above the entry's old pointer.
[[nodiscard]] bool SigLibraryLineKept(std::string_view line, std::uint16_t currentEntry,
                                      std::uint16_t oldPointer);

}  // namespace rumo

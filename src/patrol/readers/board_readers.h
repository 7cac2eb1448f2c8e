// The board readers of BBS, circles and clubs, and a club's library reader:
// new titles, bodies or library entries into the service logs.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/program.h"
#include "patrol/service/current_service.h"

namespace rumo {

void ReadBbsBoard(Program& program, CurrentService& current);
void ReadCircleBoard(Program& program, CurrentService& current);
void ReadClubBoard(Program& program, CurrentService& current);
// In club_library_reader.cpp.
void ReadClubLibrary(Program& program, CurrentService& current);

// Whether the club library reader writes a completed listing line to its
// log: while it captures, not an empty line (one that starts with CR), not
// the host's prompt or error line ("番号またはコマンド..."), and only once the
// listing has shown a file above the pointer the run began with.
[[nodiscard]] bool ClubLibraryLineKept(std::string_view line, bool capturing, std::uint16_t lastEntry,
                                       std::uint16_t oldPointer);

}  // namespace rumo

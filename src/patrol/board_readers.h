// The board readers of BBS, circles and clubs, and a club's library reader:
// new titles, bodies or library entries into the service logs.
#pragma once

#include "core/program.h"
#include "patrol/current_service.h"

namespace rumo {

void ReadBbsBoard(Program& program, CurrentService& current);
void ReadCircleBoard(Program& program, CurrentService& current);
void ReadClubBoard(Program& program, CurrentService& current);
void ReadClubLibrary(Program& program, CurrentService& current);

}  // namespace rumo

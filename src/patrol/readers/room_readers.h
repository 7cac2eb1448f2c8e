// The room readers: the forum, the electronic conference rooms, and a CUG's
// MF forum, each reading the due rooms' titles or bodies into the service
// logs and moving their unread pointers on.
#pragma once

#include "core/program.h"
#include "patrol/service/current_service.h"

namespace rumo {

void ReadForum(Program& program, CurrentService& current);
void ReadConferenceRooms(Program& program, CurrentService& current);
void ReadMfForum(Program& program, CurrentService& current);

}  // namespace rumo

// The names of the rooms of a digest: what the page and the run's summary
// call a room, and the names a service's structure file gives its title and
// rooms, put into the digest's readings of that service.
#pragma once

#include <string>

#include "digest/digest.h"
#include "patrol/structure/service_structure.h"

namespace rumo {

// Where the room is, in the program's own words (UTF-8): the area, then the
// room's number after its level's ("フォーラム 3-2"); the room's name is
// host text, and left to the caller.
[[nodiscard]] std::string RoomPlace(const DigestRoom& room);

// The title, without its frame and code, when its line names the service's
// code in brackets (a circle's or a club's file names the corner only);
// each forum, conference, OSL or library room its level's name and its own.
void NameFromStructure(DigestService& service, const ServiceStructure& structure);

}  // namespace rumo

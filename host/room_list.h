// A sub-service's top list or a level's list of rooms, numbered two a line:
// a number opens its level, its room or its library entry; in a forum's
// list "SC" + a number selects that room at once, and in a forum's or a
// conference's list "W" + a number writes into that room.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/place.h"
#include "host/room_place.h"
#include "host/service_data.h"

namespace rumo::host {

// entries must outlive the place; title is its first line.
[[nodiscard]] std::unique_ptr<Place> MakeRoomList(RoomKind kind, std::string title,
                                                  const std::vector<Room>& entries);

}  // namespace rumo::host

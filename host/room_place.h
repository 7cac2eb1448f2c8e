// A room of a forum, a conference, an OSL entry or a board, and the commands
// the readers use there: "SC" and its status line "#first/last" (with "<BM>"
// in bytes 19 to 22 while the room's bookmark stands), "TL" title lists,
// "RB" bodies in batches, "RV", and "F" to leave.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/place.h"
#include "host/service_data.h"

namespace rumo::host {

enum class RoomKind { kForum, kConference, kOsl, kLibrary, kBoard };

[[nodiscard]] RoomKind RoomKindOf(CornerKind corner);

// room must outlive the place. selected: the caller came in with "SC" and
// sees the status line, not the room's menu.
[[nodiscard]] std::unique_ptr<Place> MakeRoom(RoomKind kind, const Room& room, bool selected);

// The status line of a room holding messages, as "SC" shows it.
[[nodiscard]] std::string StatusLine(const Room& room, const std::vector<Message>& messages, bool bookmark);

}  // namespace rumo::host

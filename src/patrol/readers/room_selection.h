// Going into a room on the host and out of it again: the selection with its
// status line and bookmark, a conference room's opening by number, and the
// "F"s that lead back to the family's list.
#pragma once

#include <cstdint>

#include "patrol/readers/room_reading.h"

namespace rumo {

enum class Selection : std::uint8_t {
  kSelected,  // in the room; firstNumber and lastNumber are its oldest and newest
  kEmpty,     // a conference room with no data, already left
  kFailed,    // no status line: the level is left and the stop raised
};

// Into the room's level (when not 0) and the room. A bookmark ("<BM>") is
// cleared with "RV" and the room selected again.
[[nodiscard]] Selection SelectRoom(const RoomReading& r);

// Back to the family's list: an "F" for the room, one for a level other
// than 0, and one more for a reading the host has started in the room.
void LeaveRoom(const RoomReading& r, bool readingStarted);

}  // namespace rumo

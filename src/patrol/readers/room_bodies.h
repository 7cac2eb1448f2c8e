// A room's new messages into its body log: "RB" batches from the message
// after the pointer, read with their status lines, the pointer following
// the last message the host showed.
#pragma once

#include <cstdint>

#include "patrol/readers/room_reading.h"

namespace rumo {

enum class BodiesEnd : std::uint8_t {
  kFinished,  // the reading is over; the host is in the room, to be left
  kStopped,   // a stop or a lost line: the reader ends where it is
};

// With the host in the selected room and the pointer below its newest
// message. Batches follow each other in "全て読み取る" until the newest
// message, one per run in "100単位で読み取る", as the family's batches say.
[[nodiscard]] BodiesEnd ReadBodies(const RoomReading& r);

}  // namespace rumo
